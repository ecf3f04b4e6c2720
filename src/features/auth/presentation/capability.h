#pragma once

#include "core/ui/icons.h"

#include <QWidget>

namespace corvane {

// One capability of the product on the hero panel: a tile with its symbol over a title and a
// subtitle, in a column 92 wide.
class Capability : public QWidget {
    Q_OBJECT
public:
    Capability(Icon icon, const QString& title, const QString& subtitle, QWidget* parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

    static constexpr int width = 92;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Icon icon_;
};

} // namespace corvane
