#pragma once

#include <QRegion>
#include <QSizeF>

class QPainter;

namespace corvane {

struct AtmosphereStyle;

// Two soft round glows over the background: a large faint steel-blue one partly beyond the top-left
// corner and a smaller warm-gold one near the top right.
namespace BackgroundAtmosphere {

// The glows at full strength.
void paintGlows(QPainter& painter, QSizeF size, const AtmosphereStyle& st);
// The glows as they look at rest, for pictures of the scene behind glass.
void paintScene(QPainter& painter, QSizeF size, const AtmosphereStyle& st);
// Where the glows lie on a body of `size`; nothing else of the layer is ever drawn.
[[nodiscard]] QRegion area(QSizeF size, const AtmosphereStyle& st);

} // namespace BackgroundAtmosphere

} // namespace corvane
