#pragma once

#include <QWidget>

namespace corvane {

struct MobileBrandStyle;

// The brand at the top of the mobile page: the official logo over the product name and its line.
class MobileBrand : public QWidget {
    Q_OBJECT
public:
    explicit MobileBrand(const MobileBrandStyle& st, QWidget* parent = nullptr);
};

} // namespace corvane
