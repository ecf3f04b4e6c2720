#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace corvane {

class ElidedLabel;
class OfficialLogo;
struct BrandBarStyle;

// The desktop page's top row: the official logo, a hairline, the product name over its line, and
// when the style has room for it the tagline at the right. The logo's glow reaches its glow
// margin beyond its square, to the left as well.
class TopBrandBar : public QWidget {
    Q_OBJECT
public:
    explicit TopBrandBar(const BrandBarStyle& st, QWidget* parent = nullptr);

    void setStyle(const BrandBarStyle& st);

private:
    QHBoxLayout* row_;
    OfficialLogo* logo_;
    ElidedLabel* name_;
    QLabel* tagline_;
};

} // namespace corvane
