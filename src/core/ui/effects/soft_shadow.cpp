#include "core/ui/effects/soft_shadow.h"

#include "core/ui/effects/gaussian_blur.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintDevice>
#include <QPixmapCache>

#include <cmath>

namespace corvane {
namespace {

QPixmap shadowPixmap(QSizeF box, qreal cornerRadius, const SoftShadow& shadow, qreal dpr)
{
    const QString key = QStringLiteral("corvane-soft-shadow:%1x%2:%3:%4:%5:%6:%7")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(cornerRadius)
                            .arg(shadow.color.rgba(), 0, 16)
                            .arg(shadow.blurRadius)
                            .arg(shadow.spread)
                            .arg(dpr);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap::fromImage(blurredShadowPicture(box, cornerRadius, shadow, shadow.color, softShadowReach(shadow), dpr));
    pixmap.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

qreal softShadowReach(const SoftShadow& shadow)
{
    return std::ceil(3 * sigmaForBlurRadius(shadow.blurRadius) + std::max<qreal>(shadow.spread, 0));
}

QImage blurredShadowPicture(QSizeF box, qreal cornerRadius, const SoftShadow& shadow, const QColor& fill, qreal margin,
                            qreal dpr)
{
    const QSizeF logical(box.width() + 2 * margin, box.height() + 2 * margin);
    QImage image((logical * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(dpr, dpr);
        const QRectF shape = QRectF(QPointF(margin, margin), box)
                                 .adjusted(-shadow.spread, -shadow.spread, shadow.spread, shadow.spread);
        const qreal radius = std::max<qreal>(cornerRadius + shadow.spread, 0);
        QPainterPath path;
        path.addRoundedRect(shape, radius, radius);
        painter.fillPath(path, fill);
    }
    return gaussianBlurred(image, sigmaForBlurRadius(shadow.blurRadius) * dpr);
}

void paintSoftShadow(QPainter& painter, const QRectF& box, qreal cornerRadius, const SoftShadow& shadow)
{
    if (shadow.color.alpha() == 0 || box.isEmpty())
        return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal margin = softShadowReach(shadow);
    painter.drawPixmap(box.topLeft() + shadow.offset - QPointF(margin, margin),
                       shadowPixmap(box.size(), cornerRadius, shadow, dpr));
}

} // namespace corvane
