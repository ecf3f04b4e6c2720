/*
 * Measures idle time by comparing a clock with the time of the last input. The event filter
 * records that time, and a single-shot timer calls evaluate(), which warns, expires or simply arms
 * the timer again. Input does not touch the timer, so a stream of mouse moves costs little.
 */
#include "features/policy/presentation/idle_watch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <ctime>

namespace corvane {
namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
        return true;
    default:
        return false;
    }
}

// Counts on while the computer sleeps, so that a desk left over a suspend is left all the same.
std::chrono::nanoseconds monotonicNow()
{
#ifdef CLOCK_BOOTTIME
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0)
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
#endif
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace

IdleWatch::IdleWatch(QWidget* window, std::chrono::minutes limit, Clock clock, QObject* parent)
    : QObject(parent), window_(window), limit_(limit), clock_(clock ? std::move(clock) : Clock(&monotonicNow))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::VeryCoarseTimer);
    connect(&timer_, &QTimer::timeout, this, &IdleWatch::evaluate);
    // Installed on the application because input events go to the child widgets, not to the window
    // itself.
    qApp->installEventFilter(this);
    restart();
}

IdleWatch::~IdleWatch()
{
    qApp->removeEventFilter(this);
}

void IdleWatch::restart()
{
    lastInput_ = clock_();
    endWarning();
    arm();
}

void IdleWatch::evaluate()
{
    const auto idle = clock_() - lastInput_;
    // Tested before the warning: a wake-up past the limit, as after a suspend, expires without
    // warning first.
    if (idle >= limit_) {
        // Restarted before the signal, so a slot finds a fresh count and warningEnded() comes
        // ahead of expired().
        restart();
        emit expired();
        return;
    }
    if (idle >= limit_ - warningAhead && !warning_) {
        warning_ = true;
        emit warningStarted();
    }
    arm();
}

void IdleWatch::arm()
{
    // With a limit of 15 minutes and input at minute 0, the timer wakes at 14. Had input come at
    // minute 10, evaluate() would find 4 idle minutes and arm for 24.
    const auto next = lastInput_ + (warning_ ? limit_ : limit_ - warningAhead);
    // Rounded up, since a wait cut short would wake just before the moment and arm again.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::max(next - clock_(), std::chrono::nanoseconds(0)));
    timer_.start(wait);
}

void IdleWatch::endWarning()
{
    if (!warning_)
        return;
    warning_ = false;
    emit warningEnded();
}

bool IdleWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Only the time of the input is noted; the timer keeps its moment and looks again then.
    if (isUserInput(event->type()) && watched->isWidgetType() && window_ &&
        static_cast<QWidget*>(watched)->window() == window_->window()) {
        lastInput_ = clock_();
        endWarning();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace corvane
