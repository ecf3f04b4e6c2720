#pragma once

#include "core/ui/animation/animation_controller.h"
#include "core/ui/animation/animation_curve.h"

#include <chrono>

class QWidget;

namespace corvane {

// One value that glides to each new target over a duration and curve. A new target during a
// glide starts the next one from wherever the value is, so the motion never jumps.
// Hold it as a member of `owner`: its controller is a child of `owner` and must not outlive it.
class ImplicitTransition {
public:
    ImplicitTransition(QWidget* owner, double value, std::chrono::milliseconds duration, const CubicCurve& curve);

    void setTarget(double target);
    // As above, gliding over `duration` from now on: the duration that holds after a change is the
    // one its glide takes.
    void setTarget(double target, std::chrono::milliseconds duration);

    // Takes `value` at once, with no glide: for the first value a new widget shows.
    void jumpTo(double value);

    [[nodiscard]] double value() const;
    [[nodiscard]] double target() const { return target_; }
    [[nodiscard]] bool isAnimating() const { return progress_.isAnimating(); }
    // Its ticked() signal says when to repaint.
    [[nodiscard]] const AnimationController& progress() const { return progress_; }

private:
    double from_;
    double target_;
    CubicCurve curve_;
    AnimationController progress_;
};

} // namespace corvane
