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

QRectF EntryButton::glyphBox() const
{
    return {static_cast<qreal>(look_.leadingInset), (height() - look_.glyphSize) / 2.0,
            static_cast<qreal>(look_.glyphSize), static_cast<qreal>(look_.glyphSize)};
}

std::optional<QRectF> EntryButton::trailingBox() const
{
    if (!trailing_)
        return std::nullopt;
    return QRectF(width() - trailingInset - trailingSize, (height() - trailingSize) / 2.0, trailingSize, trailingSize);
}

QList<PaintedText> EntryButton::paintedTexts() const
{
    const int titleStart = static_cast<int>(glyphBox().right()) + gap;
    const std::optional<QRectF> trailing = trailingBox();
    const int titleEnd = trailing ? static_cast<int>(trailing->left()) - gap : width() - trailingInset;
    const QRect titleBox(titleStart, 0, std::max(0, titleEnd - titleStart), height());
    return {{text(), titleBox, look_.titleColor.value_or(mutedInk(isHovered())), font()}};
}

void EntryButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const bool hovered = isHovered();
    paintTileGround(painter, *this, look_.selected, hovered);

    const QColor ink = mutedInk(hovered);
    Icons::paint(painter, glyphBox(), look_.glyph, look_.glyphColor.value_or(ink), look_.glyphSize);
    if (const std::optional<QRectF> trailing = trailingBox())
        Icons::paint(painter, *trailing, Glyph{*trailing_}, ink, trailingSize);
    const PaintedText title = paintedTexts().constFirst();
    // Leading is the right end for a title laid out right to left.
    const int flags = Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine
                      | (look_.titleRightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    painter.setFont(title.font);
    painter.setPen(title.color);
    painter.drawText(title.box, flags,
                     fontMetrics().elidedText(title.text, Qt::ElideRight, static_cast<int>(title.box.width())));
}

} // namespace corvane
