#include "features/navigation/presentation/rail_button.h"

#include "core/theme/theme_palette.h"
#include "features/navigation/presentation/tile_painting.h"

#include <QPainter>

namespace corvane {

RailButton::RailButton(const RailButtonStyle& style, Glyph glyph, const QString& tooltip, bool selected,
                       QWidget* parent)
    : HoverButton(parent), style_(style), glyph_(glyph), selected_(selected)
{
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(style.edge, style.edge);
}

QSize RailButton::sizeHint() const
{
    return {style_.edge, style_.edge};
}

void RailButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool hovered = isHovered();
    paintTileGround(painter, *this, selected_, hovered);
    Icons::paint(painter, rect(), glyph_, selected_ ? Theme::gold : mutedInk(hovered), style_.glyphSize);
}

CompactUpdateCenterButton::CompactUpdateCenterButton(const RailButtonStyle& style, QWidget* parent)
    : RailButton(style, {Icon::systemUpdate}, QStringLiteral("System Update"), false, parent)
{
}

} // namespace corvane
