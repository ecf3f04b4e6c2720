#pragma once

#include "core/ui/animation/animation_controller.h"

#include <QColor>
#include <QWidget>

namespace corvane {

// An indeterminate circular progress indicator: an arc that turns clockwise once every 1.1 s,
// only while it is visible.
class Spinner : public QWidget {
    Q_OBJECT
public:
    struct Look {
        qreal stroke;
        // The arc's length from its turning head, in Qt's sense: positive runs counter-clockwise.
        int arcDegrees;
        // The full ring under the arc, in the arc's colour at this opacity; 0 draws none.
        qreal trackOpacity = 0;
        // Clear space between the stroke and the widget's edge.
        qreal padding = 0;
    };

    // A faint full ring with a short arc running round it, the stroke scaled to the diameter.
    Spinner(int diameter, const QColor& color, QWidget* parent = nullptr);
    Spinner(int diameter, const QColor& color, const Look& look, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    [[nodiscard]] bool isTurning() const { return turn_.isAnimating(); }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int diameter_;
    QColor color_;
    Look look_;
    AnimationController turn_;
};

} // namespace corvane
