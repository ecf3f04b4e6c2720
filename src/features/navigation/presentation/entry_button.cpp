#include "features/navigation/presentation/entry_button.h"

#include "features/navigation/presentation/tile_painting.h"

#include <QPainter>

namespace corvane {

EntryButton::EntryButton(const QString& title, Glyph glyph, const EntryStyle& style, Options options, QWidget* parent)
    : HoverButton(parent), style_(style), glyph_(glyph), options_(options)
{
    setText(title);
    setAccessibleName(title);
    setFont(style.title.font());
    setCursor(Qt::PointingHandCursor);
    // Keyboard users reach it with Tab; a click leaves the focus (and its ring) where it was.
    setFocusPolicy(Qt::TabFocus);
    setMinimumHeight(style.height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void EntryButton::setTrailing(std::optional<Icon> trailing)
{
    trailing_ = trailing;
    update();
}

QSize EntryButton::sizeHint() const
{
    return {style_.leadingInset + style_.glyphSize + style_.gap + fontMetrics().horizontalAdvance(text()) + style_.gap
                + style_.trailingSize + style_.trailingInset,
            style_.height};
}

QSize EntryButton::minimumSizeHint() const
{
    return {style_.leadingInset + style_.glyphSize + style_.trailingInset, style_.height};
}

QRectF EntryButton::glyphBox() const
{
    return {static_cast<qreal>(style_.leadingInset), (height() - style_.glyphSize) / 2.0,
            static_cast<qreal>(style_.glyphSize), static_cast<qreal>(style_.glyphSize)};
}

std::optional<QRectF> EntryButton::trailingBox() const
{
    if (!trailing_)
        return std::nullopt;
    const qreal size = style_.trailingSize;
    return QRectF(width() - style_.trailingInset - size, (height() - size) / 2.0, size, size);
}

QList<PaintedText> EntryButton::paintedTexts() const
{
    const int titleStart = static_cast<int>(glyphBox().right()) + style_.gap;
    const std::optional<QRectF> trailing = trailingBox();
    const int titleEnd = trailing ? static_cast<int>(trailing->left()) - style_.gap : width() - style_.trailingInset;
    const QRect titleBox(titleStart, 0, std::max(0, titleEnd - titleStart), height());
    return {{text(), titleBox, style_.titleColor.value_or(mutedInk(isHovered())), font()}};
}

void EntryButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const bool hovered = isHovered();
    paintTileGround(painter, *this, options_.selected, hovered);

    const QColor ink = mutedInk(hovered);
    Icons::paint(painter, glyphBox(), glyph_, style_.glyphColor.value_or(ink), style_.glyphSize);
    if (const std::optional<QRectF> trailing = trailingBox())
        Icons::paint(painter, *trailing, Glyph{*trailing_}, ink, style_.trailingSize);
    const PaintedText title = paintedTexts().constFirst();
    // Leading is the right end for a title laid out right to left.
    const int flags = Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine
                      | (options_.titleRightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    painter.setFont(title.font);
    painter.setPen(title.color);
    painter.drawText(title.box, flags,
                     fontMetrics().elidedText(title.text, Qt::ElideRight, static_cast<int>(title.box.width())));
}

} // namespace corvane
