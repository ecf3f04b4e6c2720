#include "core/ui/animation/animation_controller.h"

#include "core/ui/animation/animation_driver.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvane {

AnimationController::AnimationController(QWidget* owner, std::chrono::milliseconds duration)
    : QObject(owner), owner_(owner), duration_(duration)
{
    Q_ASSERT(duration.count() > 0);
}

AnimationController::~AnimationController()
{
    stop();
}

void AnimationController::setDuration(std::chrono::milliseconds duration)
{
    Q_ASSERT(duration.count() > 0);
    duration_ = duration;
}

void AnimationController::forward()
{
    start(Mode::forward);
}

void AnimationController::repeat()
{
    start(Mode::repeat);
}

void AnimationController::repeatWithReverse()
{
    start(Mode::repeatWithReverse);
}

void AnimationController::stop()
{
    if (driver_)
        std::exchange(driver_, nullptr)->remove(this);
}

void AnimationController::start(Mode mode)
{
    stop();
    AnimationDriver& driver = AnimationDriver::of(owner_);
    mode_ = mode;
    startedAt_ = driver.now();
    value_ = 0;
    driver_ = &driver;
    driver.add(this);
}

void AnimationController::advance(std::chrono::nanoseconds now)
{
    const double periods = std::max(0.0, std::chrono::duration<double>(now - startedAt_) / duration_);
    switch (mode_) {
    case Mode::forward:
        value_ = std::min(periods, 1.0);
        if (periods >= 1)
            stop();
        break;
    case Mode::repeat:
        value_ = periods - std::floor(periods);
        break;
    case Mode::repeatWithReverse: {
        const double leg = std::fmod(periods, 2.0);
        value_ = leg <= 1 ? leg : 2 - leg;
        break;
    }
    }
    emit ticked();
}

} // namespace corvane
