/*
 * Paints a round button in layers, from the bottom up: a translucent wash, a focus ring, then the
 * symbol. Hover comes from HoverButton and the other states from Qt; all are read at paint time,
 * so a change needs only a repaint.
 */
#include "core/ui/widgets/icon_button.h"

#include "core/theme/corvane_theme.h"

#include <QPainter>

namespace corvane {
namespace {
constexpr int edge = 40;
constexpr int glyphSize = 22;
} // namespace

IconButton::IconButton(Icon icon, const QString& tooltip, QWidget* parent) : HoverButton(parent), icon_(icon)
{
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(edge, edge);
}

void IconButton::setIconSymbol(Icon icon)
{
    icon_ = icon;
    update();
}

QSize IconButton::sizeHint() const
{
    return {edge, edge};
}

void IconButton::paintEvent(QPaintEvent*)
{
    const ColorScheme& scheme = CorvaneTheme::dark.colorScheme;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isEnabled() && (isHovered() || isDown() || hasFocus())) {
        QColor wash = scheme.primary;
        // Being pressed outranks hover and focus, which share the fainter wash.
        wash.setAlphaF(isDown() ? 0.22 : 0.12);
        painter.setPen(Qt::NoPen);
        painter.setBrush(wash);
        painter.drawEllipse(rect().adjusted(1, 1, -1, -1));
    }
    if (hasFocus()) {
        painter.setPen(QPen(scheme.primary, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Half of the 1.5 stroke, 0.75, lies outside the path, so the inset of 1 keeps it from
        // being clipped.
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    Icons::paint(painter, rect(), Glyph{icon_}, isEnabled() ? scheme.onSurface : scheme.outline, glyphSize);
}

} // namespace corvane
