#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace corvane {

class ElidedLabel;
class OfficialLogo;
struct LoginSizes;

// The desktop page's top row: the official logo, a hairline, the product name over its line, and
// when the sizes have room for it the tagline at the right. The logo's glow reaches
// `OfficialLogo::glowMargin` beyond its square, to the left as well.
class TopBrandBar : public QWidget {
    Q_OBJECT
public:
    explicit TopBrandBar(const LoginSizes& sizes, QWidget* parent = nullptr);

    void setSizes(const LoginSizes& sizes);

private:
    QHBoxLayout* row_;
    OfficialLogo* logo_;
    ElidedLabel* name_;
    QLabel* tagline_;
};

} // namespace corvane
