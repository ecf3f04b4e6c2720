#include "core/json/lenient_readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corvane;
using nlohmann::json;

TEST(LenientReaders, MemberTreatsNullAndAbsenceAlike)
{
    const auto object = json::parse(R"({"a": 1, "n": null})");
    EXPECT_EQ(member(object, "a"), 1);
    EXPECT_TRUE(member(object, "n").is_null());
    EXPECT_TRUE(member(object, "missing").is_null());
    EXPECT_TRUE(member(json::array({1}), "a").is_null());
    EXPECT_TRUE(member("text", "a").is_null());
}

TEST(LenientReaders, OnlyTheJsonValueTrueIsTrue)
{
    EXPECT_TRUE(isJsonTrue(true));
    for (const auto& value : {json(false), json("true"), json(1), json(nullptr), json::array({true})})
        EXPECT_FALSE(isJsonTrue(value)) << value.dump();
}

TEST(LenientReaders, JsonIntegerTakesOnlyIntegersThatFit)
{
    EXPECT_EQ(jsonInteger(json::parse("-9223372036854775808")), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(jsonInteger(json::parse("9223372036854775807")), std::numeric_limits<std::int64_t>::max());
    for (const auto* text : {"9223372036854775808", "12.0", "\"12\"", "true", "null"})
        EXPECT_EQ(jsonInteger(json::parse(text)), std::nullopt) << text;
}

TEST(LenientReaders, ParsesWholeIntegers)
{
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"42", 42},
        {" \t42\n", 42},
        {"\u00A042\u3000", 42},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {"0x1F", 31},
        {"0XfF", 255},
        {"-0x10", -16},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"0x7FFFFFFFFFFFFFFF", std::numeric_limits<std::int64_t>::max()},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"0x8000000000000000", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"0x", std::nullopt},
        {"9.0", std::nullopt},
        {"9.5", std::nullopt},
        {"1e3", std::nullopt},
        {"nine", std::nullopt},
        {"4 2", std::nullopt},
        {"+-4", std::nullopt},
        {"1,000", std::nullopt},
        {"0x1G", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseWholeInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(LenientReaders, ParsesFloatingPointNumbers)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1234567.50", 1234567.5},
        {" -1.5 ", -1.5},
        {"+2", 2.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1.2345", 1.2345},
        {"2.5e3", 2500.0},
        {"2.5E-3", 0.0025},
        {"1e+2", 100.0},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {"-Infinity", -std::numeric_limits<double>::infinity()},
        {"1e400", std::numeric_limits<double>::infinity()},
        {"-1e400", -std::numeric_limits<double>::infinity()},
        {"1e-400", 0.0},
        {"0.0000e99999999999999999999", 0.0},
        {"", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"n/a", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1 000", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseFloatingPoint(c.text), c.value) << '"' << c.text << '"';
    const auto nan = parseFloatingPoint("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
}
