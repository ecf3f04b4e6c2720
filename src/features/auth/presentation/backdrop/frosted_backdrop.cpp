#include "features/auth/presentation/backdrop/frosted_backdrop.h"

#include "core/ui/effects/gaussian_blur.h"
#include "features/auth/presentation/backdrop/background_atmosphere.h"
#include "features/auth/presentation/backdrop/luxury_background.h"
#include "features/auth/presentation/login_style.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {
namespace {

// A blur this wide hides every detail finer than a few pixels, so a quarter of the resolution
// loses nothing visible and costs a sixteenth.
constexpr qreal downscale = 0.25;

} // namespace

FrostedBackdrop::FrostedBackdrop(QWidget* body, const LoginStyle& st) : body_(body), st_(st) {}

const QImage& FrostedBackdrop::snapshot()
{
    const QSize size = body_->size();
    if (snapshotFor_ == size && !snapshot_.isNull())
        return snapshot_;
    QImage small((QSizeF(size) * downscale).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // Rounding up can leave a column or row that the scene only half covers; it must not blend
    // with whatever the new image's memory held.
    small.fill(Qt::transparent);
    {
        QPainter painter(&small);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(downscale, downscale);
        LuxuryBackground::paintScene(painter, size);
        BackgroundAtmosphere::paintScene(painter, size, st_.atmosphere);
    }
    snapshot_ = gaussianBlurred(small, st_.frostSigma * downscale);
    snapshotFor_ = size;
    return snapshot_;
}

FrostedBackdrop::Stamp FrostedBackdrop::stamp(const QWidget* onto) const
{
    if (!body_)
        return {};
    return {onto->mapTo(body_, QPoint(0, 0)), body_->size()};
}

void FrostedBackdrop::paint(QPainter& painter, const QWidget* onto, const QPainterPath& shape)
{
    if (!body_ || body_->size().isEmpty())
        return;
    const QImage& blurred = snapshot();
    const QRectF area = shape.boundingRect();
    const QPointF inBody = QPointF(onto->mapTo(body_, QPoint(0, 0))) + area.topLeft();
    const QRectF source(inBody * downscale, area.size() * downscale);
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, blurred, source);
    painter.restore();
}

} // namespace corvane
