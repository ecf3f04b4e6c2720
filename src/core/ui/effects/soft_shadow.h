#pragma once

#include <QColor>
#include <QImage>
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

// How far beyond its box a shadow reaches, offset aside: beyond three sigmas a Gaussian has given
// away all but a fraction of a percent.
[[nodiscard]] qreal softShadowReach(const SoftShadow& shadow);

// The picture of a shadow before it is placed: the box grown by the shadow's spread, filled with
// `fill`, blurred by its blur radius, with `margin` left around `box`; `dpr` device pixels to the
// logical one, premultiplied.
[[nodiscard]] QImage blurredShadowPicture(QSizeF box, qreal cornerRadius, const SoftShadow& shadow, const QColor& fill,
                                          qreal margin, qreal dpr);

// Draws `shadow` around `box` (corner radius `cornerRadius`). The blurred picture is made once per
// size, shape, colour and device pixel ratio and then taken from the pixmap cache.
void paintSoftShadow(QPainter& painter, const QRectF& box, qreal cornerRadius, const SoftShadow& shadow);

} // namespace corvane
