#pragma once

#include "core/ui/widgets/icons.h"

#include <optional>

class QPainter;
class QRectF;

namespace corvane {

// The rounded navy card with a faint gold edge that every panel of the dashboard stands on (the
// style's surface), with the corners of its cards unless `radius` says otherwise.
void paintDashboardSurface(QPainter& painter, const QRectF& box, std::optional<qreal> radius = std::nullopt);
// A gold symbol in a small rounded tile.
void paintGlyphTile(QPainter& painter, const QRectF& box, const Glyph& glyph, int glyphSize);

} // namespace corvane
