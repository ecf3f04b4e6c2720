#include "features/auth/presentation/background_atmosphere.h"

#include "core/theme/theme_palette.h"

#include <QPainter>
#include <QRadialGradient>

namespace corvane {
namespace {

// The layer's strength at the start of its slow breathing.
constexpr qreal layerOpacity = 0.78;

void paintGlow(QPainter& painter, QPointF centre, qreal diameter, const QColor& color, qreal strength)
{
    QRadialGradient glow(centre, diameter / 2);
    glow.setColorAt(0.0, withOpacity(color, strength));
    glow.setColorAt(0.45, withOpacity(color, strength * 0.45));
    glow.setColorAt(1.0, withOpacity(color, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
}

} // namespace

BackgroundAtmosphere::BackgroundAtmosphere(QWidget* parent) : CachedLayer(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BackgroundAtmosphere::paintLayer(QPainter& painter, QSizeF size) const
{
    paintScene(painter, size);
}

void BackgroundAtmosphere::paintScene(QPainter& painter, QSizeF size)
{
    painter.save();
    painter.setOpacity(painter.opacity() * layerOpacity);
    paintGlow(painter, QPointF(70, 30), 560, Theme::steelBlue, 0.26);
    paintGlow(painter, QPointF(size.width() - 250, 130), 300, Theme::gold, 0.16);
    painter.restore();
}

} // namespace corvane
