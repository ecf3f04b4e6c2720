#pragma once

#include <QWidget>

namespace corvane {

// The brand at the top of the mobile page: the official logo over the product name and its line.
class MobileBrand : public QWidget {
    Q_OBJECT
public:
    explicit MobileBrand(QWidget* parent = nullptr);

    static constexpr int logoEdge = 92;
};

} // namespace corvane
