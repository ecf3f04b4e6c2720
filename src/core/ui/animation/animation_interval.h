#pragma once

#include "core/ui/animation/animation_curve.h"

#include <algorithm>

namespace corvane {

// A stretch of a controller's run: the controller's value mapped so that this part of the motion
// happens between begin and end (both 0..1), shaped by its curve; 0 before, 1 after.
struct Interval {
    double begin;
    double end;
    CubicCurve curve = Curves::linear;

    [[nodiscard]] double at(double controllerValue) const
    {
        if (end <= begin)
            return controllerValue < begin ? 0.0 : 1.0;
        return curve(std::clamp((controllerValue - begin) / (end - begin), 0.0, 1.0));
    }
};

} // namespace corvane
