#pragma once

#include <QColor>

class QAbstractButton;
class QPainter;

namespace corvane {

// The ground of an entry of a navigation panel: framed and filled when selected, a wash under
// the pointer or while pressed, and a ring while it has the keyboard focus.
void paintTileGround(QPainter& painter, const QAbstractButton& tile, bool selected, bool hovered);

// The colour of an entry's text and glyph when it is not selected.
[[nodiscard]] QColor mutedInk(bool hovered);

} // namespace corvane
