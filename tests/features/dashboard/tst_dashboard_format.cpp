#include "features/dashboard/models/dashboard_format.h"

#include <gtest/gtest.h>

#include <limits>

using corvane::DashboardNumber;

TEST(DashboardFormat, MoneyRoundsTheExactValueAndGroupsThousands)
{
    const struct {
        DashboardNumber value;
        const char* text;
    } cases[] = {
        {1234567.5, "1,234,567.50 AFN"},
        {-1234.5, "-1,234.50 AFN"},
        {999.999, "1,000.00 AFN"},
        {std::int64_t{12}, "12.00 AFN"},
        {std::int64_t{0}, "0.00 AFN"},
        {std::int64_t{-999}, "-999.00 AFN"},
        {std::int64_t{100000}, "100,000.00 AFN"},
        {std::int64_t{-1000000}, "-1,000,000.00 AFN"},
        {0.125, "0.13 AFN"},    // an exact tie goes away from zero
        {-0.125, "-0.13 AFN"},
        {2.675, "2.67 AFN"},    // 2.67499999999999982236431605997495353221893310546875
        {1.005, "1.00 AFN"},    // 1.00499999999999989341858963598497211933135986328125
        {0.045, "0.04 AFN"},    // 0.04499999999999999833466546306226518936455249786376953125
        {0.0050000000000000001, "0.01 AFN"}, // 0.005000000000000000104083408558608425664715468883514404296875
        {999999.995, "999,999.99 AFN"}, // 999999.994999999995343387126922607421875
        {999999.996, "1,000,000.00 AFN"},
        {0.015, "0.01 AFN"},    // 0.01499999999999999944488848768742172978818416595458984375
        {0.025, "0.03 AFN"},    // 0.025000000000000001387778780781445675529539585113525390625
        {-0.001, "0.00 AFN"},
        {-0.0, "0.00 AFN"},
        {5e-324, "0.00 AFN"},
        {1e21, "1,000,000,000,000,000,000,000.00 AFN"},
        {std::int64_t{9007199254740993}, "9,007,199,254,740,992.00 AFN"}, // converted to the nearest double
        {std::numeric_limits<double>::quiet_NaN(), "NaN AFN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity AFN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(corvane::money(c.value, "AFN"), c.text) << c.text;
    EXPECT_EQ(corvane::money(1.5, "USD"), "1.50 USD");
}

TEST(DashboardFormat, MoneyWritesTheLargestDoubleInFull)
{
    const auto text = corvane::money(std::numeric_limits<double>::max(), "AFN");
    EXPECT_TRUE(text.starts_with("179,769,313,486,231,570,814,527,423,731,704,356,798,070,567,525,844,996,598,917,476,"))
        << text;
    EXPECT_TRUE(text.ends_with(",858,368.00 AFN")) << text;
}

TEST(DashboardFormat, CountShowsWholeValuesPlainAndOthersWithOneDecimal)
{
    const struct {
        DashboardNumber value;
        const char* text;
    } cases[] = {
        {std::int64_t{1500}, "1500"},
        {std::int64_t{-42}, "-42"},
        {12.0, "12"},
        {-3.0, "-3"},
        {-0.0, "0"},
        {1e20, "100000000000000000000"},
        {12.25, "12.3"},  // an exact tie goes away from zero
        {-12.25, "-12.3"},
        {0.05, "0.1"},    // 0.05000000000000000277555756156289135105907917022705078125
        {0.04, "0.0"},
        {-0.04, "0.0"},
        {9.96, "10.0"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(corvane::count(c.value), c.text) << c.text;
}
