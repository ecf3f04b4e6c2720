#include "features/navigation/presentation/rail_button.h"

#include "core/theme/theme_palette.h"
#include "features/navigation/presentation/tile_painting.h"

#include <QPainter>

namespace corvane {
namespace {
constexpr int glyphSize = 24;
} // namespace

RailButton::RailButton(Glyph glyph, const QString& tooltip, bool selected, QWidget* parent)
    : HoverButton(parent), glyph_(glyph), selected_(selected)
{
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(edge, edge);
}

QSize RailButton::sizeHint() const
{
    return {edge, edge};
}

void RailButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool hovered = isHovered();
    paintTileGround(painter, *this, selected_, hovered);
    Icons::paint(painter, rect(), glyph_, selected_ ? Theme::gold : mutedInk(hovered), glyphSize);
}

CompactUpdateCenterButton::CompactUpdateCenterButton(QWidget* parent)
    : RailButton({Icon::systemUpdate}, QStringLiteral("System Update"), false, parent)
{
}

} // namespace corvane
