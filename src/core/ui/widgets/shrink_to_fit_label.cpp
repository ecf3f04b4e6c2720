#include "core/ui/widgets/shrink_to_fit_label.h"

#include <QPainter>

#include <algorithm>

namespace corvane {

QSize ShrinkToFitLabel::minimumSizeHint() const
{
    // Any width will do: the text shrinks to it.
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), QLabel::minimumSizeHint().height()};
}

qreal ShrinkToFitLabel::textScale() const
{
    const qreal natural = fontMetrics().horizontalAdvance(text());
    const qreal room = contentsRect().width();
    if (natural <= room || natural <= 0)
        return 1.0;
    return std::max<qreal>(room, 0) / natural;
}

void ShrinkToFitLabel::paintEvent(QPaintEvent*)
{
    const QRectF box = contentsRect();
    const qreal scale = textScale();
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    // Scaled about the vertical centre, so a shrunken value stays on the line of a full one.
    const int flags = static_cast<int>(alignment()) | Qt::TextSingleLine;
    if (scale >= 1.0) {
        painter.drawText(box, flags, text());
        return;
    }
    painter.translate(box.left(), box.center().y());
    painter.scale(scale, scale);
    const QRectF scaledBox(0, -box.height() / (2 * scale), box.width() / scale, box.height() / scale);
    painter.drawText(scaledBox, flags, text());
}

} // namespace corvane
