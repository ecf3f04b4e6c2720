#include "features/auth/presentation/spinner.h"

#include "features/auth/presentation/login_look.h"

#include <QPainter>

namespace corvane {
namespace {
constexpr int turnMilliseconds = 1100;
constexpr int arcSixteenths = 100 * 16;
} // namespace

Spinner::Spinner(int diameter, const QColor& color, QWidget* parent)
    : QWidget(parent), diameter_(diameter), color_(color)
{
    setFixedSize(diameter, diameter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    turn_.setStartValue(0.0);
    turn_.setEndValue(360.0);
    turn_.setDuration(turnMilliseconds);
    turn_.setLoopCount(-1);
    connect(&turn_, &QVariantAnimation::valueChanged, this, [this] { update(); });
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
    turn_.start();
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
    const qreal stroke = std::max(2.0, diameter_ / 9.0);
    const QRectF ring = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter.setPen(QPen(withOpacity(color_, 0.2), stroke));
    painter.drawEllipse(ring);
    painter.setPen(QPen(color_, stroke, Qt::SolidLine, Qt::RoundCap));
    const int start = -qRound(turn_.currentValue().toReal() * 16);
    painter.drawArc(ring, start, -arcSixteenths);
}

} // namespace corvane
