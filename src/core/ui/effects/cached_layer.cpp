#include "core/ui/effects/cached_layer.h"

#include "core/ui/effects/paint_by_rect.h"

#include <QPaintEvent>
#include <QPainter>

namespace corvane {

CachedLayer::CachedLayer(QWidget* parent) : QWidget(parent) {}

void CachedLayer::paintEvent(QPaintEvent* event)
{
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (cache_.size() != pixels || cache_.devicePixelRatio() != dpr) {
        cache_ = QPixmap(pixels);
        cache_.setDevicePixelRatio(dpr);
        cache_.fill(Qt::transparent);
        QPainter painter(&cache_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paintLayer(painter, size());
    }
    if (presentation_.opacity <= 0)
        return;
    QPainter painter(this);
    painter.setOpacity(std::min<qreal>(presentation_.opacity, 1));
    if (presentation_.scale == 1) {
        // Shifted by whole device pixels and copied as it is: a shift of a fraction would resample
        // the picture on every frame, and a soft layer moving by under a pixel shows no difference.
        const QPointF shift = QPointF((presentation_.offset * dpr).toPoint()) / dpr;
        paintByRect(painter, event->region(), [&](const QRect&) { painter.drawPixmap(shift, cache_); });
        return;
    }
    // The painter is clipped to the repainted area, so a moved picture costs only that area.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre + presentation_.offset);
    painter.scale(presentation_.scale, presentation_.scale);
    painter.translate(-centre);
    painter.drawPixmap(QPointF(0, 0), cache_);
}

} // namespace corvane
