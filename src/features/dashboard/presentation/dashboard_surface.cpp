#include "features/dashboard/presentation/dashboard_surface.h"

#include "core/theme/theme_palette.h"

#include <QLinearGradient>
#include <QPainter>

namespace corvane {
namespace {
constexpr qreal tileRadius = 12;
} // namespace

void paintDashboardSurface(QPainter& painter, const QRectF& box, qreal radius)
{
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, Theme::cardFill);
    fill.setColorAt(1, Theme::cardFillDeep);
    // Half a pixel in, so that the one-pixel edge lands on whole pixels.
    const QRectF edge = box.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Theme::cardBorder, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(edge, radius, radius);
}

void paintGlyphTile(QPainter& painter, const QRectF& box, const Glyph& glyph, int glyphSize)
{
    painter.setPen(QPen(Theme::tileBorder, 1));
    painter.setBrush(Theme::cardGlow);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), tileRadius, tileRadius);
    Icons::paint(painter, box, glyph, Theme::gold, glyphSize);
}

} // namespace corvane
