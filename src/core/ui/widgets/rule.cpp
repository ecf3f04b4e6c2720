/*
 * Fills a strip of one colour that is fixed in thickness and stretches along its orientation.
 */
#include "core/ui/widgets/rule.h"

#include <QPainter>

#include <cmath>

namespace corvane {

Rule::Rule(Qt::Orientation orientation, const QColor& color, qreal thickness, QWidget* parent)
    : QWidget(parent), orientation_(orientation), color_(color), thickness_(thickness)
{
    // Widgets have whole-pixel sizes, so a fraction is rounded up: 0.5 takes 1 pixel and would
    // otherwise vanish at 0. Painting fills the whole rounded strip.
    const int across = static_cast<int>(std::ceil(thickness));
    if (orientation == Qt::Horizontal) {
        setFixedHeight(across);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    } else {
        setFixedWidth(across);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize Rule::sizeHint() const
{
    const int across = static_cast<int>(std::ceil(thickness_));
    return orientation_ == Qt::Horizontal ? QSize(24, across) : QSize(across, 24);
}

void Rule::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}

} // namespace corvane
