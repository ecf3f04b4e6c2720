#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace corvane {

class ElidedLabel;
class OfficialLogo;

// The desktop page's top row: the official logo, a hairline, the product name over its line, and
// when not compact the tagline at the right. The logo's glow reaches `OfficialLogo::glowMargin`
// beyond its square, to the left as well.
class TopBrandBar : public QWidget {
    Q_OBJECT
public:
    explicit TopBrandBar(bool compact, QWidget* parent = nullptr);

    void setCompact(bool compact);

private:
    QHBoxLayout* row_;
    OfficialLogo* logo_;
    ElidedLabel* name_;
    QLabel* tagline_;
};

} // namespace corvane
