#include "features/auth/presentation/backdrop/background_atmosphere.h"

#include "core/theme/theme_palette.h"

#include <QPainter>
#include <QRadialGradient>

namespace corvane::BackgroundAtmosphere {
namespace {

struct Glow {
    QPointF centre;
    qreal diameter;
};

Glow blueGlow(QSizeF)
{
    return {{70, 30}, 560};
}

Glow goldGlow(QSizeF size)
{
    return {{size.width() - 250, 130}, 300};
}

void paintGlow(QPainter& painter, const Glow& glow, const QColor& color, qreal strength)
{
    const qreal radius = glow.diameter / 2;
    QRadialGradient gradient(glow.centre, radius);
    gradient.setColorAt(0.0, withOpacity(color, strength));
    gradient.setColorAt(0.45, withOpacity(color, strength * 0.45));
    gradient.setColorAt(1.0, withOpacity(color, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(glow.centre, radius, radius);
}

QRect bounds(const Glow& glow)
{
    const qreal radius = glow.diameter / 2;
    return QRectF(glow.centre - QPointF(radius, radius), QSizeF(glow.diameter, glow.diameter)).toAlignedRect();
}

} // namespace

void paintGlows(QPainter& painter, QSizeF size)
{
    paintGlow(painter, blueGlow(size), Theme::steelBlue, 0.26);
    paintGlow(painter, goldGlow(size), Theme::gold, 0.16);
}

void paintScene(QPainter& painter, QSizeF size)
{
    painter.save();
    painter.setOpacity(painter.opacity() * restingOpacity);
    paintGlows(painter, size);
    painter.restore();
}

QRegion area(QSizeF size)
{
    return QRegion(bounds(blueGlow(size))) + QRegion(bounds(goldGlow(size)));
}

} // namespace corvane::BackgroundAtmosphere
