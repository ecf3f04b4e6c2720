#include "core/ui/widgets/action_button.h"

#include "core/theme/corvane_theme.h"

#include <QPainter>
#include <QPainterPath>

namespace corvane {
namespace {
constexpr int buttonHeight = 48;
constexpr qreal radius = 14;
constexpr int labelPixelSize = 15;
constexpr int iconPixelSize = 20;
constexpr int iconGap = 8;
constexpr qreal focusRingWidth = 2;
constexpr qreal focusRingInset = 3;
} // namespace

ActionButton::ActionButton(const QString& label, Style style, QWidget* parent) : HoverButton(parent), style_(style)
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    QFont font = CorvaneTheme::font();
    font.setPixelSize(labelPixelSize);
    font.setWeight(QFont::DemiBold);
    setFont(font);
    setMinimumHeight(buttonHeight);
}

void ActionButton::setLeadingIcon(Icon icon)
{
    leadingIcon_ = icon;
    updateGeometry();
    update();
}

int ActionButton::contentWidth() const
{
    const int label = fontMetrics().horizontalAdvance(text());
    return leadingIcon_ ? iconPixelSize + iconGap + label : label;
}

QSize ActionButton::sizeHint() const
{
    return {contentWidth() + 48, buttonHeight};
}

QColor ActionButton::labelColor() const
{
    const ColorScheme& scheme = CorvaneTheme::dark.colorScheme;
    if (style_ == Style::filled)
        return isEnabled() ? scheme.onPrimary : scheme.outline;
    return isEnabled() ? scheme.secondary : scheme.outline;
}

QRectF ActionButton::labelBox() const
{
    QRectF content((width() - contentWidth()) / 2.0, 0, contentWidth(), height());
    if (leadingIcon_)
        content.setLeft(content.left() + iconPixelSize + iconGap);
    return content;
}

QList<PaintedText> ActionButton::paintedTexts() const
{
    return {{text(), labelBox(), labelColor(), font()}};
}

void ActionButton::paintEvent(QPaintEvent*)
{
    const ColorScheme& scheme = CorvaneTheme::dark.colorScheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);

    const QColor ink = labelColor();
    if (style_ == Style::filled) {
        QColor fill = isEnabled() ? scheme.primary : scheme.outlineVariant;
        if (isEnabled() && (isHovered() || isDown()))
            fill = isDown() ? scheme.primary.darker(115) : scheme.secondary;
        painter.fillPath(shape, fill);
    } else if (isEnabled() && (isHovered() || isDown())) {
        QColor wash = scheme.primary;
        wash.setAlphaF(isDown() ? 0.2 : 0.1);
        painter.fillPath(shape, wash);
    }
    if (hasFocus() && style_ == Style::filled) {
        // A ring in the label's ink inside the edge: a light one would vanish into the gold.
        painter.setPen(QPen(ink, focusRingWidth));
        painter.drawRoundedRect(box.adjusted(focusRingInset, focusRingInset, -focusRingInset, -focusRingInset),
                                radius - focusRingInset, radius - focusRingInset);
    } else if (hasFocus()) {
        painter.setPen(QPen(scheme.secondary, 1.5));
        painter.drawPath(shape);
    }
    const QRectF words = labelBox();
    if (leadingIcon_) {
        Icons::paint(painter, QRectF(words.left() - iconGap - iconPixelSize, 0, iconPixelSize, height()),
                     Glyph{*leadingIcon_}, ink, iconPixelSize);
    }
    painter.setPen(ink);
    painter.setFont(font());
    painter.drawText(words, Qt::AlignCenter, text());
}

} // namespace corvane
