#pragma once

namespace corvane {

// A timing curve: a cubic Bezier from (0,0) to (1,1) through two control points. It maps the
// share of time gone (x) to the share of the way travelled (y), which may overshoot 1.
class CubicCurve {
public:
    constexpr CubicCurve(double x1, double y1, double x2, double y2) : x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}

    // The value at time share x, clamped to 0..1 first.
    [[nodiscard]] double operator()(double x) const;

private:
    [[nodiscard]] double parameterAt(double x) const;

    double x1_;
    double y1_;
    double x2_;
    double y2_;
};

namespace Curves {
// Control points a third and two thirds along the diagonal make x(t) = t, so y = x.
inline constexpr CubicCurve linear{1.0 / 3, 1.0 / 3, 2.0 / 3, 2.0 / 3};
inline constexpr CubicCurve easeOutCubic{0.215, 0.61, 0.355, 1.0};
inline constexpr CubicCurve easeOut{0.0, 0.0, 0.58, 1.0};
inline constexpr CubicCurve easeInOut{0.42, 0.0, 0.58, 1.0};
inline constexpr CubicCurve easeOutBack{0.175, 0.885, 0.32, 1.275};
} // namespace Curves

} // namespace corvane
