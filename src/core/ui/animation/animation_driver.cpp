#include "core/ui/animation/animation_driver.h"

#include "core/ui/animation/animation_controller.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace corvane {
namespace {
constexpr std::chrono::milliseconds frameInterval{16};

std::chrono::nanoseconds steadyNow()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}
} // namespace

AnimationDriver::AnimationDriver(QWidget* window) : QObject(window), window_(window), clock_(steadyNow)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(frameInterval);
    connect(&timer_, &QTimer::timeout, this, &AnimationDriver::frame);
    window->installEventFilter(this);
}

// Dies with its window: what still runs here stops; a later start finds the driver of the window
// its widget is in by then.
AnimationDriver::~AnimationDriver()
{
    for (AnimationController* controller : running_)
        controller->driver_ = nullptr;
}

AnimationDriver& AnimationDriver::of(QWidget* widget)
{
    QWidget* window = widget->window();
    if (auto* driver = window->findChild<AnimationDriver*>(QString(), Qt::FindDirectChildrenOnly))
        return *driver;
    return *new AnimationDriver(window);
}

void AnimationDriver::setClock(Clock clock)
{
    clock_ = std::move(clock);
}

std::chrono::nanoseconds AnimationDriver::now() const
{
    return clock_();
}

void AnimationDriver::tick()
{
    const std::chrono::nanoseconds time = now();
    // A listener may stop, start or delete controllers, so walk a copy and skip those that left.
    const std::vector<QPointer<AnimationController>> frame(running_.begin(), running_.end());
    for (const QPointer<AnimationController>& controller : frame) {
        if (controller && controller->driver_ == this)
            controller->advance(time);
    }
}

// Paints what the tick moved at once: left to the window's own turn, the repaint drifts against
// the timer and every few frames waits out a whole extra interval.
void AnimationDriver::frame()
{
    tick();
    QCoreApplication::sendPostedEvents(window_, QEvent::UpdateRequest);
}

void AnimationDriver::add(AnimationController* controller)
{
    if (std::find(running_.begin(), running_.end(), controller) == running_.end())
        running_.push_back(controller);
    updateTimer();
}

void AnimationDriver::remove(AnimationController* controller)
{
    std::erase(running_, controller);
    updateTimer();
}

bool AnimationDriver::isOnScreen() const
{
    return window_->isVisible() && !window_->isMinimized();
}

void AnimationDriver::updateTimer()
{
    const bool wanted = !running_.empty() && isOnScreen();
    if (wanted == timer_.isActive())
        return;
    if (wanted)
        timer_.start();
    else
        timer_.stop();
}

bool AnimationDriver::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        if (!window_->isWindow())
            handOver();
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange: {
        const bool wasTicking = timer_.isActive();
        updateTimer();
        // Back on screen: show where everything is by now rather than where it stopped.
        if (!wasTicking && timer_.isActive())
            tick();
        break;
    }
    default:
        break;
    }
    return false;
}

void AnimationDriver::handOver()
{
    window_->removeEventFilter(this);
    timer_.stop();
    AnimationDriver& next = of(window_);
    const std::chrono::nanoseconds arrival = next.now();
    for (AnimationController* controller : std::exchange(running_, {})) {
        // Time counts from the arrival: the moments of building the tree were never seen.
        controller->startedAt_ = arrival;
        controller->driver_ = &next;
        next.running_.push_back(controller);
    }
    next.updateTimer();
    // Called from inside a reparenting; the window may still send events here on the way.
    deleteLater();
}

} // namespace corvane
