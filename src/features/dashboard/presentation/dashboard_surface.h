#pragma once

#include "core/ui/widgets/icons.h"

class QPainter;
class QRectF;

namespace corvane {

inline constexpr qreal dashboardCardRadius = 18;

// The rounded navy card with a faint gold edge that every panel of the dashboard stands on.
void paintDashboardSurface(QPainter& painter, const QRectF& box, qreal radius = dashboardCardRadius);
// A gold symbol in a small rounded tile.
void paintGlyphTile(QPainter& painter, const QRectF& box, const Glyph& glyph, int glyphSize);

} // namespace corvane
