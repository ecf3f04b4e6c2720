#include "core/ui/animation/implicit_transition.h"

namespace corvane {

ImplicitTransition::ImplicitTransition(QWidget* owner, double value, std::chrono::milliseconds duration,
                                       const CubicCurve& curve)
    : from_(value), target_(value), curve_(curve), progress_(owner, duration)
{
}

void ImplicitTransition::setTarget(double target)
{
    if (target == target_)
        return;
    from_ = value();
    target_ = target;
    progress_.forward();
}

void ImplicitTransition::setTarget(double target, std::chrono::milliseconds duration)
{
    if (target == target_)
        return;
    progress_.setDuration(duration);
    setTarget(target);
}

void ImplicitTransition::jumpTo(double value)
{
    progress_.stop();
    from_ = value;
    target_ = value;
}

double ImplicitTransition::value() const
{
    // Exactly the target once there, so that a look at rest compares equal to one.
    if (progress_.value() >= 1)
        return target_;
    return from_ + (target_ - from_) * curve_(progress_.value());
}

} // namespace corvane
