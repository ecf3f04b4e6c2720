#pragma once

#include <QGraphicsEffect>
#include <QMargins>
#include <QPointF>

class QWidget;

namespace corvane {

// How a widget is shown while it moves: faded, shifted (in pixels), scaled and turned about its
// centre. Only the picture moves; the layout, the hit area and what the widget does stay put.
struct MotionLook {
    qreal opacity = 1;
    QPointF offset{};
    qreal scale = 1;
    // Whole turns; positive is clockwise on screen.
    qreal turns = 0;

    [[nodiscard]] bool isAtRest() const { return opacity >= 1 && offset.isNull() && scale == 1 && turns == 0; }
    friend bool operator==(const MotionLook&, const MotionLook&) = default;
};

// Paints a widget and everything in it with a MotionLook. The picture may reach `reach` beyond the
// widget (its parent still clips it); the reach is fixed while the look changes, so that a moving
// picture repaints only its own area, never the whole parent.
class MotionEffect : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit MotionEffect(QMargins reach = {}, QObject* parent = nullptr);

    void setLook(const MotionLook& look);
    [[nodiscard]] const MotionLook& look() const { return look_; }
    void setReach(QMargins reach);
    [[nodiscard]] QMargins reach() const { return reach_; }

    [[nodiscard]] QRectF boundingRectFor(const QRectF& rect) const override;

protected:
    void draw(QPainter* painter) override;

private:
    MotionLook look_;
    QMargins reach_;
    bool warmedUp_ = false;
};

// Shows `widget` with `look`, its picture reaching up to `reach` beyond it: a look at rest takes the
// effect away, so that a widget that has stopped moving paints as cheaply as any other.
void applyMotion(QWidget* widget, const MotionLook& look, QMargins reach);
// The look `widget` is shown with now (at rest without a MotionEffect).
[[nodiscard]] MotionLook motionOf(const QWidget* widget);

} // namespace corvane
