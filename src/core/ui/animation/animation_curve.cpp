#include "core/ui/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace corvane {
namespace {
constexpr double tolerance = 1e-9;
constexpr int newtonSteps = 8;
constexpr int bisectionSteps = 64;

// One coordinate of the curve at parameter t, the end points being 0 and 1.
double coordinate(double p1, double p2, double t)
{
    const double u = 1 - t;
    return 3 * p1 * t * u * u + 3 * p2 * t * t * u + t * t * t;
}

double slope(double p1, double p2, double t)
{
    const double u = 1 - t;
    return 3 * p1 * u * u + 6 * (p2 - p1) * t * u + 3 * (1 - p2) * t * t;
}
} // namespace

double CubicCurve::operator()(double x) const
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    return coordinate(y1_, y2_, parameterAt(x));
}

// Solves x(t) = x. Newton's method converges in a few steps where the curve is steep enough;
// where x(t) is nearly flat it can stray, so bisection (x(t) rises on 0..1) takes over.
double CubicCurve::parameterAt(double x) const
{
    double t = x;
    for (int step = 0; step < newtonSteps; ++step) {
        const double error = coordinate(x1_, x2_, t) - x;
        if (std::abs(error) < tolerance)
            return t;
        const double rise = slope(x1_, x2_, t);
        if (std::abs(rise) < 1e-6)
            break;
        t -= error / rise;
        if (t < 0 || t > 1)
            break;
    }
    double low = 0;
    double high = 1;
    for (int step = 0; step < bisectionSteps && high - low > tolerance; ++step) {
        t = (low + high) / 2;
        (coordinate(x1_, x2_, t) < x ? low : high) = t;
    }
    return (low + high) / 2;
}

} // namespace corvane
