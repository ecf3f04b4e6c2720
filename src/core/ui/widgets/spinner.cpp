/*
 * Draws an arc that turns over an optional faint ring. The controller repeats from show to hide,
 * so a hidden spinner asks for no repaints. Each tick only schedules a paint, and paintEvent reads
 * the controller's value to place the arc.
 */
#include "core/ui/widgets/spinner.h"

#include "core/theme/theme_palette.h"

#include <QPainter>

#include <algorithm>

namespace corvane {
namespace {
constexpr std::chrono::milliseconds turnDuration{1100};

Spinner::Look ringLook(int diameter)
{
    // The stroke never goes below 2: a diameter of 36 gives 4, one of 9 still gives 2.
    return {.stroke = std::max(2.0, diameter / 9.0), .arcDegrees = -100, .trackOpacity = 0.2};
}
} // namespace

Spinner::Spinner(int diameter, const QColor& color, QWidget* parent)
    : Spinner(diameter, color, ringLook(diameter), parent)
{
}

Spinner::Spinner(int diameter, const QColor& color, const Look& look, QWidget* parent)
    : QWidget(parent), diameter_(diameter), color_(color), look_(look), turn_(this, turnDuration)
{
    setFixedSize(diameter, diameter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&turn_, &AnimationController::ticked, this, [this] { update(); });
}

void Spinner::setColor(const QColor& color)
{
    color_ = color;
    update();
}

QSize Spinner::sizeHint() const
{
    return {diameter_, diameter_};
}

void Spinner::showEvent(QShowEvent* event)
{
    turn_.repeat();
    QWidget::showEvent(event);
}

void Spinner::hideEvent(QHideEvent* event)
{
    turn_.stop();
    QWidget::hideEvent(event);
}

void Spinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen straddles its path, so half the stroke is kept inside the widget; a stroke of 4
    // without padding insets the ring by 2.
    const qreal inset = look_.stroke / 2 + look_.padding;
    const QRectF ring = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (look_.trackOpacity > 0) {
        painter.setPen(QPen(withOpacity(color_, look_.trackOpacity), look_.stroke));
        painter.drawEllipse(ring);
    }
    // A value of 0.25 gives a start of -1440 sixteenths, a quarter turn clockwise from three
    // o'clock.
    painter.setPen(QPen(color_, look_.stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles in sixteenths of a degree, counter-clockwise; the head turns clockwise.
    painter.drawArc(ring, -qRound(turn_.value() * 360 * 16), look_.arcDegrees * 16);
}

} // namespace corvane
