#include "features/navigation/presentation/tile_painting.h"

#include "core/theme/corvane_theme.h"
#include "core/theme/theme_palette.h"

#include <QAbstractButton>
#include <QPainter>

namespace corvane {
namespace {
constexpr qreal radius = 12;
constexpr qreal focusRingWidth = 1.5;
} // namespace

void paintTileGround(QPainter& painter, const QAbstractButton& tile, bool selected, bool hovered)
{
    const QRectF box = QRectF(tile.rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (selected) {
        painter.setPen(QPen(Theme::tileBorder, 1.0));
        painter.setBrush(Theme::selectedFill);
        painter.drawRoundedRect(box, radius, radius);
    } else if (hovered || tile.isDown()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::hoverWash);
        painter.drawRoundedRect(box, radius, radius);
    }
    if (tile.hasFocus()) {
        painter.setPen(QPen(CorvaneTheme::dark.colorScheme.primary, focusRingWidth));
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
