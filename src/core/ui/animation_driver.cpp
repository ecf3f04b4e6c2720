#include "core/ui/animation_driver.h"

#include "core/ui/animation_controller.h"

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

AnimationDriver::AnimationDriver(QWidget* window) : QObject(window), clock_(steadyNow)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(frameInterval);
    connect(&timer_, &QTimer::timeout, this, &AnimationDriver::tick);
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

void AnimationDriver::add(AnimationController* controller)
{
    if (std::find(running_.begin(), running_.end(), controller) == running_.end())
        running_.push_back(controller);
    if (!timer_.isActive())
        timer_.start();
}

void AnimationDriver::remove(AnimationController* controller)
{
    std::erase(running_, controller);
    if (running_.empty())
        timer_.stop();
}

} // namespace corvane
