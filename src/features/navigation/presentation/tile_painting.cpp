#include "features/navigation/presentation/tile_painting.h"

#include "features/navigation/presentation/navigation_style.h"

#include "core/theme/corvane_theme.h"
#include "core/theme/theme_palette.h"

#include <QAbstractButton>
#include <QPainter>

namespace corvane {

void paintTileGround(QPainter& painter, const QAbstractButton& tile, bool selected, bool hovered)
{
    const EntryGroundStyle& style = navigationStyle().ground;
    const qreal radius = style.radius;
    const QRectF box = QRectF(tile.rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (selected) {
        painter.setPen(QPen(Theme::tileBorder, 1.0));
        painter.setBrush(style.selectedFill);
        painter.drawRoundedRect(box, radius, radius);
    } else if (hovered || tile.isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.hoverWash);
        painter.drawRoundedRect(box, radius, radius);
    }
    if (tile.hasFocus()) {
        painter.setPen(QPen(CorvaneTheme::dark.colorScheme.primary, style.focusRingWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(box, radius, radius);
    }
    painter.restore();
}

QColor mutedInk(bool hovered)
{
    return hovered ? CorvaneTheme::dark.colorScheme.onSurfaceVariant : Theme::coolGrey;
}

} // namespace corvane
