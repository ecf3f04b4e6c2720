#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace corvane {

// A soft shadow or glow around a rounded box: the box grown by `spread`, blurred by `blurRadius`,
// moved by `offset`.
struct SoftShadow {
    QColor color;
    qreal blurRadius = 0;
    qreal spread = 0;
    QPointF offset;
};

// Draws `shadow` around `box` (corner radius `cornerRadius`). The blurred picture is made once per
// size, shape, colour and device pixel ratio and then taken from the pixmap cache.
void paintSoftShadow(QPainter& painter, const QRectF& box, qreal cornerRadius, const SoftShadow& shadow);

} // namespace corvane
