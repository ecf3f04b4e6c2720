#include "core/ui/effects/cached_layer.h"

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
    if (presentation_ == Presentation{}) {
        const QRect dirty = event->rect();
        painter.drawPixmap(dirty, cache_,
                           QRectF(QPointF(dirty.topLeft()) * dpr, QSizeF(dirty.size()) * dpr).toRect());
        return;
    }
    // The painter is clipped to the repainted area, so a moved picture costs only that area.
    painter.setOpacity(std::min<qreal>(presentation_.opacity, 1));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre + presentation_.offset);
    painter.scale(presentation_.scale, presentation_.scale);
    painter.translate(-centre);
    painter.drawPixmap(QPointF(0, 0), cache_);
}

} // namespace corvane
