/*
 * Draws the text itself on one line in the palette's colour, measuring the cut afresh at each
 * paint.
 */
#include "core/ui/widgets/elided_label.h"

#include <QPainter>

namespace corvane {

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize natural = QLabel::minimumSizeHint();
    // Room for the ellipsis and margins is enough; QLabel's own width would stop a layout from
    // squeezing the label below its text.
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + contentsMargins().left()
                + contentsMargins().right(),
            natural.height()};
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, shownText());
}

} // namespace corvane
