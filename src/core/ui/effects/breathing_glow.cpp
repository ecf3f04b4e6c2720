#include "core/ui/effects/breathing_glow.h"


#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>
#include <cmath>

namespace corvane {
namespace {

// Five pictures a breath: between two neighbours the blur differs by a quarter of its travel, too
// little for the cross-fade to show.
constexpr int stepsOfABreath = 5;

qreal lerp(qreal from, qreal to, qreal t)
{
    return from + (to - from) * t;
}

// Over this distance a glow that must end by a given place fades out.
constexpr qreal fadeWidth = 12;

// Distance from `point` to the outside of a rounded box; 0 inside.
qreal distanceOutside(QPointF point, const QRectF& box, qreal radius)
{
    const qreal inner = std::max<qreal>(radius, 0);
    const qreal dx = std::max(std::abs(point.x() - box.center().x()) - (box.width() / 2 - inner), 0.0);
    const qreal dy = std::max(std::abs(point.y() - box.center().y()) - (box.height() / 2 - inner), 0.0);
    return std::max(std::hypot(dx, dy) - inner, 0.0);
}

// Fades `image` (premultiplied) out between fadeOut - fadeWidth and fadeOut beyond `box`.
void fadeOutBeyond(QImage& image, const QRectF& box, qreal radius, qreal fadeOut, qreal dpr)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const qreal distance = distanceOutside(QPointF(x + 0.5, y + 0.5) / dpr, box, radius);
            const qreal t = std::clamp((distance - (fadeOut - fadeWidth)) / fadeWidth, 0.0, 1.0);
            const qreal keep = 1 - t * t * (3 - 2 * t);
            if (keep >= 1)
                continue;
            const QRgb pixel = line[x];
            line[x] = qRgba(int(qRed(pixel) * keep), int(qGreen(pixel) * keep), int(qBlue(pixel) * keep),
                            int(qAlpha(pixel) * keep));
        }
    }
}

QPixmap blurredBox(QSizeF box, qreal cornerRadius, const SoftShadow& shadow, qreal margin, qreal dpr, qreal fadeOut)
{
    // At full strength: each drawing sets the opacity.
    QColor opaque = shadow.color;
    opaque.setAlpha(255);
    QImage blurred = blurredShadowPicture(box, cornerRadius, shadow, opaque, margin, dpr);
    if (fadeOut >= 0)
        fadeOutBeyond(blurred, QRectF(QPointF(margin, margin), box), cornerRadius, fadeOut, dpr);
    QPixmap pixmap = QPixmap::fromImage(blurred);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

// Along a straight edge the middle of a glow is the same all the way, so a long box is drawn from
// a picture of a short one: its two ends as they are and its middle repeated, this long each
// (logical pixels). Every piece is copied at its size, never stretched.
constexpr qreal repeatedLength = 32;

// One piece of a picture along one axis, in device pixels: where it is taken from and where it goes.
struct Piece {
    int sourceStart;
    int length;
    int targetStart;
    bool middle;
};

// A picture `source` device pixels long over `target` device pixels: the picture whole when they
// match, else its two ends and between them its middle as often as it takes, the last one cut.
std::vector<Piece> axisPieces(int source, int target, qreal dpr)
{
    if (source >= target)
        return {{0, std::min(source, target), 0, false}};
    const int middle = std::min(source, int(std::ceil(repeatedLength * dpr)));
    const int end = (source - middle) / 2;
    std::vector<Piece> pieces{{0, end, 0, false}};
    for (int at = end; at < target - end; at += middle)
        pieces.push_back({end, std::min(middle, target - end - at), at, true});
    pieces.push_back({source - end, end, target - end, false});
    return pieces;
}

int snapped(qreal value, qreal dpr)
{
    return int(std::lround(value * dpr));
}

} // namespace

BreathingGlow::BreathingGlow(const SoftShadow& at0, const SoftShadow& at1, Middle middle)
    : at0_(at0), at1_(at1), middle_(middle)
{
}

void BreathingGlow::setFadeOut(qreal distance)
{
    fadeOut_ = distance;
    steps_.clear();
}

SoftShadow BreathingGlow::at(qreal t) const
{
    t = std::clamp(t, 0.0, 1.0);
    QColor color = at0_.color;
    color.setAlphaF(float(lerp(at0_.color.alphaF(), at1_.color.alphaF(), t)));
    return {color, lerp(at0_.blurRadius, at1_.blurRadius, t), lerp(at0_.spread, at1_.spread, t),
            at0_.offset + (at1_.offset - at0_.offset) * t};
}

qreal BreathingGlow::reach() const
{
    qreal reach = 0;
    for (const SoftShadow& end : {at0_, at1_})
        reach = std::max(reach, softShadowReach(end) + std::max(std::abs(end.offset.x()), std::abs(end.offset.y())));
    return reach;
}

void BreathingGlow::prepare(QSizeF box, qreal cornerRadius, qreal dpr)
{
    // A box longer than its corners and their blur is drawn from one just long enough for them.
    const qreal corner = 2 * (cornerRadius + std::max({at0_.spread, at1_.spread, 0.0}) + reach()) + 4;
    const QSizeF source(std::min(box.width(), corner + repeatedLength), std::min(box.height(), corner + repeatedLength));
    if (!steps_.empty() && preparedRadius_ == cornerRadius && preparedDpr_ == dpr && preparedBox_ == source)
        return;
    steps_.clear();
    const bool steady = at0_.blurRadius == at1_.blurRadius && at0_.spread == at1_.spread;
    const int count = steady ? 1 : stepsOfABreath;
    for (int index = 0; index < count; ++index) {
        const qreal t = count == 1 ? 0 : qreal(index) / (count - 1);
        const SoftShadow shadow = at(t);
        const qreal margin = softShadowReach(shadow);
        steps_.push_back({t, blurredBox(source, cornerRadius, shadow, margin, dpr, fadeOut_), margin});
    }
    preparedRadius_ = cornerRadius;
    preparedDpr_ = dpr;
    preparedBox_ = source;
}

void BreathingGlow::paint(QPainter& painter, const QRectF& box, qreal cornerRadius, qreal t, qreal strength)
{
    if (box.isEmpty() || strength <= 0)
        return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    prepare(box.size(), cornerRadius, dpr);
    t = std::clamp(t, 0.0, 1.0);
    const qreal opacity = at(t).color.alphaF() * strength;
    if (opacity <= 0)
        return;
    if (steps_.size() == 1) {
        paintStep(painter, steps_.front(), box, t, opacity);
        return;
    }
    const qreal position = t * qreal(steps_.size() - 1);
    const auto below = std::min<std::size_t>(std::size_t(position), steps_.size() - 2);
    const qreal share = position - qreal(below);
    paintStep(painter, steps_[below], box, t, opacity * (1 - share));
    if (share > 0)
        paintStep(painter, steps_[below + 1], box, t, opacity * share);
}

void BreathingGlow::paintStep(QPainter& painter, const Step& step, const QRectF& box, qreal t, qreal opacity) const
{
    const qreal dpr = step.picture.devicePixelRatio();
    const QRectF outer = box.translated(at(t).offset).adjusted(-step.margin, -step.margin, step.margin, step.margin);
    const QPoint topLeft(snapped(outer.left(), dpr), snapped(outer.top(), dpr));
    const QSize target(snapped(outer.right(), dpr) - topLeft.x(), snapped(outer.bottom(), dpr) - topLeft.y());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Copied at its size onto whole pixels it needs no smoothing, which would take the raster
    // engine off its plain copy; a scaled or turned painter (a widget in motion) still smooths.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, painter.transform().type() > QTransform::TxTranslate);
    painter.setOpacity(painter.opacity() * opacity);
    const QSize source = step.picture.size();
    const std::vector<Piece> columns = axisPieces(source.width(), target.width(), dpr);
    const std::vector<Piece> rows = axisPieces(source.height(), target.height(), dpr);
    for (const Piece& column : columns) {
        for (const Piece& row : rows) {
            if (middle_ == Middle::hiddenByTheBox && column.middle && row.middle)
                continue;
            painter.drawPixmap(QPointF(topLeft + QPoint(column.targetStart, row.targetStart)) / dpr, step.picture,
                               QRectF(column.sourceStart, row.sourceStart, column.length, row.length));
        }
    }
    painter.restore();
}

} // namespace corvane
