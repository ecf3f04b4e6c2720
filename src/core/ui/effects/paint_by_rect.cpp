#include "core/ui/effects/paint_by_rect.h"

#include <QPainter>

namespace corvane {

void paintByRect(QPainter& painter, const QRegion& region, const std::function<void(const QRect&)>& paint)
{
    for (const QRect& rect : region) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        paint(rect);
        painter.restore();
    }
}

} // namespace corvane
