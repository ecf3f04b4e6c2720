/*
 * Checks the cubic easing curves and the intervals that map a stretch of a controller's run onto
 * them. The curves are tested against their control points, against heights worked out elsewhere
 * and at their ends, and the interval rows reuse some of those heights. The tables are turned into
 * tests named after their rows, so a name must be unique in its table and consist of letters,
 * digits and underscores.
 */
#include "core/ui/animation/animation_curve.h"
#include "core/ui/animation/animation_interval.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using corvane::CubicCurve;
using corvane::Interval;
namespace Curves = corvane::Curves;

namespace {

// A named curve with the control points it must have.
struct NamedCurve {
    std::string name;
    CubicCurve curve;
    double x1, y1, x2, y2;
};

const NamedCurve namedCurves[] = {
    {"linear", Curves::linear, 0.0, 0.0, 1.0, 1.0},
    {"easeOutCubic", Curves::easeOutCubic, 0.215, 0.61, 0.355, 1.0},
    {"easeOut", Curves::easeOut, 0.0, 0.0, 0.58, 1.0},
    {"easeInOut", Curves::easeInOut, 0.42, 0.0, 0.58, 1.0},
    {"easeOutBack", Curves::easeOutBack, 0.175, 0.885, 0.32, 1.275},
};

// One coordinate of a cubic Bézier whose ends are fixed at 0 and 1: the first end's term vanishes
// and the last is t cubed. For p1 = 0, p2 = 1 and t = 0.5 it gives 0.375 + 0.125 = 0.5.
double bezier(double p1, double p2, double t)
{
    const double u = 1 - t;
    return 3 * p1 * t * u * u + 3 * p2 * t * t * u + t * t * t;
}

// Failure messages show a case by its name.
void PrintTo(const NamedCurve& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class CurveTest : public testing::TestWithParam<NamedCurve> {};

// Walks the curve by its parameter: wherever it is, the value at its x is its y. This covers the
// flat stretches where a bare Newton solve strays.
TEST_P(CurveTest, ValueAtEveryPointOfTheCurveIsItsHeight)
{
    const NamedCurve& named = GetParam();
    for (int step = 0; step <= 1000; ++step) {
        const double t = step / 1000.0;
        // Going from t to x needs no solving, while the curve has to find t from x, so the
        // expected height does not rest on the solver under test. ASSERT stops at the first bad
        // point instead of reporting up to 1,001 of them.
        const double x = bezier(named.x1, named.x2, t);
        ASSERT_NEAR(named.curve(x), bezier(named.y1, named.y2, t), 1e-6) << "t = " << t;
    }
}

TEST_P(CurveTest, EndsAtZeroAndOneAndClampsOutside)
{
    const CubicCurve& curve = GetParam().curve;
    // Compared without a tolerance, since an animation must land exactly on its target. The clamp
    // applies to the input: between 0 and 1 easeOutBack may rise above 1.
    EXPECT_EQ(curve(0), 0);
    EXPECT_EQ(curve(1), 1);
    EXPECT_EQ(curve(-0.5), 0);
    EXPECT_EQ(curve(1.5), 1);
}

INSTANTIATE_TEST_SUITE_P(Named, CurveTest, testing::ValuesIn(namedCurves),
                         [](const testing::TestParamInfo<NamedCurve>& row) { return row.param.name; });

struct KnownPoint {
    std::string name;
    CubicCurve curve;
    double x;
    double y;
};

void PrintTo(const KnownPoint& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class KnownPointTest : public testing::TestWithParam<KnownPoint> {};

// Heights found apart from this code, by bisecting x(t) in exact fractions.
TEST_P(KnownPointTest, MatchesTheReference)
{
    EXPECT_NEAR(GetParam().curve(GetParam().x), GetParam().y, 1e-6);
}

// easeInOut's control points mirror each other (0.42 and 0.58, 0 and 1), so its height half way is
// exactly 0.5. The easeOutBack rows go above 1, which must not be cut off.
INSTANTIATE_TEST_SUITE_P(Curves, KnownPointTest,
                         testing::Values(KnownPoint{"linearThird", Curves::linear, 0.3, 0.3},
                                         KnownPoint{"easeOutCubicTenth", Curves::easeOutCubic, 0.1, 0.2756868722},
                                         KnownPoint{"easeOutCubicHalf", Curves::easeOutCubic, 0.5, 0.8750941163},
                                         KnownPoint{"easeOutQuarter", Curves::easeOut, 0.25, 0.3781381308},
                                         KnownPoint{"easeOutNinetenths", Curves::easeOut, 0.9, 0.9829733903},
                                         KnownPoint{"easeInOutQuarter", Curves::easeInOut, 0.25, 0.1291619310},
                                         KnownPoint{"easeInOutHalf", Curves::easeInOut, 0.5, 0.5},
                                         KnownPoint{"easeOutBackQuarter", Curves::easeOutBack, 0.25, 0.8466805122},
                                         KnownPoint{"easeOutBackHalf", Curves::easeOutBack, 0.5, 1.0675526851},
                                         KnownPoint{"easeOutBackNinetenths", Curves::easeOutBack, 0.9, 1.0369283110}),
                         [](const testing::TestParamInfo<KnownPoint>& row) { return row.param.name; });

TEST(EaseOutBackTest, OvershootsToAbout1087ThenSettlesAtOne)
{
    double highest = 0;
    double highestAt = 0;
    for (int step = 0; step <= 10000; ++step) {
        const double x = step / 10000.0;
        // A strict comparison keeps the first of equal heights. The curve is nearly flat around
        // its peak, so the place is checked more loosely than the height.
        if (Curves::easeOutBack(x) > highest) {
            highest = Curves::easeOutBack(x);
            highestAt = x;
        }
    }
    EXPECT_NEAR(highest, 1.087, 0.001);
    EXPECT_NEAR(highestAt, 0.633, 0.005);
    EXPECT_EQ(Curves::easeOutBack(1), 1);
}

// The controller's value is placed within the interval first and then put through the curve, if
// there is one.
struct IntervalCase {
    std::string name;
    Interval interval;
    double controllerValue;
    double expected;
};

void PrintTo(const IntervalCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class IntervalTest : public testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalTest, MapsTheControllerValue)
{
    EXPECT_NEAR(GetParam().interval.at(GetParam().controllerValue), GetParam().expected, 1e-6);
}

// For {0.2, 0.6} the value 0.4 is (0.4 - 0.2) / 0.4 = 0.5 of the way, and 0.3 is a quarter, where
// easeInOut stands at 0.1291619310. Past the end the result is 1 even for a curve that overshoots.
// An interval of no length would divide by zero, so it acts as a step: 0 before 0.5, 1 from there
// on.
INSTANTIATE_TEST_SUITE_P(
    Stretches, IntervalTest,
    testing::Values(IntervalCase{"before", {0.2, 0.6}, 0.1, 0.0}, IntervalCase{"atBegin", {0.2, 0.6}, 0.2, 0.0},
                    IntervalCase{"inside", {0.2, 0.6}, 0.4, 0.5}, IntervalCase{"atEnd", {0.2, 0.6}, 0.6, 1.0},
                    IntervalCase{"after", {0.2, 0.6}, 0.9, 1.0},
                    IntervalCase{"curveInside", {0.2, 0.6, Curves::easeInOut}, 0.3, 0.1291619310},
                    IntervalCase{"overshootInside", {0.0, 0.5, Curves::easeOutBack}, 0.25, 1.0675526851},
                    IntervalCase{"overshootSettledAfter", {0.0, 0.5, Curves::easeOutBack}, 0.75, 1.0},
                    IntervalCase{"instantBefore", {0.5, 0.5}, 0.4, 0.0},
                    IntervalCase{"instantAt", {0.5, 0.5}, 0.5, 1.0}),
    [](const testing::TestParamInfo<IntervalCase>& row) { return row.param.name; });

} // namespace
