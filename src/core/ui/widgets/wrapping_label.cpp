/*
 * Measures and paints wrapped text through one routine, layOut, so the height promised to the
 * parent layout matches the lines drawn. Both build a fresh QTextLayout from the current text,
 * font and alignment. No line breaks are kept between calls.
 */
#include "core/ui/widgets/wrapping_label.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace corvane {

WrappingLabel::WrappingLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Lets parent layouts ask heightForWidth for the height instead of relying on the size hint
    // alone.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

qreal WrappingLabel::layOut(QTextLayout& layout, qreal width) const
{
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font());
    qreal height = 0;
    layout.beginLayout();
    // An invalid line means the text is used up. Each line is placed at the sum of the heights
    // before it.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

int WrappingLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    QTextLayout layout(text());
    // Margins wider than the label would give a negative line width, so it stops at 1.
    const qreal height = layOut(layout, std::max(1, width - margins.left() - margins.right()));
    // Rounded up, as 40.2 cut to 40 would clip the last line.
    return static_cast<int>(std::ceil(height)) + margins.top() + margins.bottom();
}

QSize WrappingLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // The spare pixel covers a fractional text width, which could otherwise wrap at the label's
    // own hint.
    const int width = fontMetrics().horizontalAdvance(text()) + 1 + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize WrappingLabel::minimumSizeHint() const
{
    // One character a line is the narrowest it can go.
    const QMargins margins = contentsMargins();
    return {fontMetrics().maxWidth() + margins.left() + margins.right(), fontMetrics().height()};
}

void WrappingLabel::paintEvent(QPaintEvent*)
{
    const QRect box = contentsRect();
    QTextLayout layout(text());
    layOut(layout, box.width());
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    layout.draw(&painter, box.topLeft());
}

} // namespace corvane
