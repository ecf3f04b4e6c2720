#include "features/navigation/presentation/entry_button.h"

#include "features/navigation/presentation/tile_painting.h"

#include <QPainter>

#include <utility>

namespace corvane {
namespace {
constexpr int trailingInset = 12;
constexpr int trailingSize = 20;
constexpr int gap = 12;
} // namespace

EntryButton::EntryButton(const QString& title, Look look, QWidget* parent) : HoverButton(parent), look_(std::move(look))
{
    setText(title);
    setAccessibleName(title);
    setFont(look_.titleFont);
    setCursor(Qt::PointingHandCursor);
    // Keyboard users reach it with Tab; a click leaves the focus (and its ring) where it was.
    setFocusPolicy(Qt::TabFocus);
    setMinimumHeight(look_.height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void EntryButton::setTrailing(std::optional<Icon> trailing)
{
    trailing_ = trailing;
    update();
}

QSize EntryButton::sizeHint() const
{
    return {look_.leadingInset + look_.glyphSize + gap + fontMetrics().horizontalAdvance(text()) + gap + trailingSize
                + trailingInset,
            look_.height};
}

QSize EntryButton::minimumSizeHint() const
{
    return {look_.leadingInset + look_.glyphSize + trailingInset, look_.height};
}

void EntryButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const bool hovered = isHovered();
    paintTileGround(painter, *this, look_.selected, hovered);

    const QColor ink = mutedInk(hovered);
    const QRectF glyphBox(look_.leadingInset, (height() - look_.glyphSize) / 2.0, look_.glyphSize, look_.glyphSize);
    Icons::paint(painter, glyphBox, look_.glyph, look_.glyphColor.value_or(ink), look_.glyphSize);

    int titleEnd = width() - trailingInset;
    if (trailing_) {
        const QRectF trailingBox(width() - trailingInset - trailingSize, (height() - trailingSize) / 2.0, trailingSize,
                                 trailingSize);
        Icons::paint(painter, trailingBox, Glyph{*trailing_}, ink, trailingSize);
        titleEnd = static_cast<int>(trailingBox.left()) - gap;
    }
    const int titleStart = static_cast<int>(glyphBox.right()) + gap;
    const QRect titleBox(titleStart, 0, std::max(0, titleEnd - titleStart), height());
    // Leading is the right end for a title laid out right to left.
    const int flags = Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine
                      | (look_.titleRightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    painter.setFont(font());
    painter.setPen(look_.titleColor.value_or(ink));
    painter.drawText(titleBox, flags, fontMetrics().elidedText(text(), Qt::ElideRight, titleBox.width()));
}

} // namespace corvane
