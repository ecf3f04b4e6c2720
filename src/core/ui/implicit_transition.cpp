#include "core/ui/implicit_transition.h"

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

double ImplicitTransition::value() const
{
    return from_ + (target_ - from_) * curve_(progress_.value());
}

} // namespace corvane
