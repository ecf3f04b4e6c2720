#include "features/dashboard/presentation/dashboard_surface.h"

#include "core/theme/theme_palette.h"
#include "features/dashboard/presentation/dashboard_style.h"

#include <QLinearGradient>
#include <QPainter>

namespace corvane {

void paintDashboardSurface(QPainter& painter, const QRectF& box, std::optional<qreal> radius)
{
    const DashboardSurfaceStyle& style = dashboardStyle().surface;
    const qreal corner = radius.value_or(style.cardRadius);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, style.fillTop);
    fill.setColorAt(1, style.fillBottom);
    // Half a pixel in, so that the one-pixel edge lands on whole pixels.
    const QRectF edge = box.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Theme::cardBorder, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(edge, corner, corner);
}

void paintGlyphTile(QPainter& painter, const QRectF& box, const Glyph& glyph, int glyphSize)
{
    const DashboardSurfaceStyle& style = dashboardStyle().surface;
    painter.setPen(QPen(Theme::tileBorder, 1));
    painter.setBrush(style.glow);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), style.tileRadius, style.tileRadius);
    Icons::paint(painter, box, glyph, Theme::gold, glyphSize);
}

} // namespace corvane
