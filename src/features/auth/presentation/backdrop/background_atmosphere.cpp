/*
 * Paints two round glows and reports the region they cover. Painting and area() place them through
 * the same two helpers, so the region follows the circles drawn. paintGlows draws at the painter's
 * own opacity, while paintScene first applies the resting one.
 */
#include "features/auth/presentation/backdrop/background_atmosphere.h"

#include "features/auth/presentation/login_style.h"

#include <QPainter>
#include <QRadialGradient>

namespace corvane::BackgroundAtmosphere {
namespace {

struct Glow {
    QPointF centre;
    qreal diameter;
};

Glow blueGlow(QSizeF, const AtmosphereStyle& st)
{
    return {st.blue.centre, st.blue.diameter};
}

// The style's x counts from the right edge: 100 in a width of 1000 puts the centre at 900.
Glow goldGlow(QSizeF size, const AtmosphereStyle& st)
{
    return {{size.width() - st.gold.centre.x(), st.gold.centre.y()}, st.gold.diameter};
}

void paintGlow(QPainter& painter, const Glow& glow, const AtmosphereGlowStyle& look, const AtmosphereStyle& st)
{
    const QColor& color = look.color;
    const qreal strength = look.strength;
    const qreal radius = glow.diameter / 2;
    QRadialGradient gradient(glow.centre, radius);
    gradient.setColorAt(0.0, withOpacity(color, strength));
    // The middle strength is a share of the glow's own: 0.4 with a share of 0.5 gives 0.2.
    gradient.setColorAt(st.middleStop, withOpacity(color, strength * st.middleStrength));
    gradient.setColorAt(1.0, withOpacity(color, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(glow.centre, radius, radius);
}

QRect bounds(const Glow& glow)
{
    const qreal radius = glow.diameter / 2;
    // Rounds outwards, so a circle from 10.5 to 20.5 is covered from 10 to 21.
    return QRectF(glow.centre - QPointF(radius, radius), QSizeF(glow.diameter, glow.diameter)).toAlignedRect();
}

} // namespace

void paintGlows(QPainter& painter, QSizeF size, const AtmosphereStyle& st)
{
    paintGlow(painter, blueGlow(size, st), st.blue, st);
    paintGlow(painter, goldGlow(size, st), st.gold, st);
}

void paintScene(QPainter& painter, QSizeF size, const AtmosphereStyle& st)
{
    painter.save();
    // Multiplied, so an opacity the caller has already set still counts: 0.5 with a resting 0.8
    // gives 0.4.
    painter.setOpacity(painter.opacity() * st.restingOpacity);
    paintGlows(painter, size, st);
    painter.restore();
}

QRegion area(QSizeF size, const AtmosphereStyle& st)
{
    return QRegion(bounds(blueGlow(size, st))) + QRegion(bounds(goldGlow(size, st)));
}

} // namespace corvane::BackgroundAtmosphere
