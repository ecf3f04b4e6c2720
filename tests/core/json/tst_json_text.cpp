#include "core/json/json_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>

using corvane::textForm;
using nlohmann::json;

TEST(JsonText, WritesEachKindOfValue)
{
    const struct {
        json value;
        const char* text;
    } cases[] = {
        {"  padded text ", "  padded text "},
        {42, "42"},
        {-7, "-7"},
        {json::parse("18446744073709551615"), "18446744073709551615"},
        {json::parse("2.0"), "2.0"},
        {json::parse("-0.0"), "-0.0"},
        {json::parse("9.0"), "9.0"},
        {json::parse("4.5"), "4.5"},
        {json::parse("0.1"), "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {json::parse("123.456e1"), "1234.56"},
        {json::parse("1e20"), "100000000000000000000.0"},
        {json::parse("1e21"), "1e+21"},
        {json::parse("1.5e300"), "1.5e+300"},
        {json::parse("0.000001"), "0.000001"},
        {json::parse("1.5e-7"), "1.5e-7"},
        {json::parse("5e-324"), "5e-324"},
        {json::parse("1.7976931348623157e308"), "1.7976931348623157e+308"},
        {true, "true"},
        {false, "false"},
        {nullptr, ""},
        {json::parse(R"({"b": [1, "x", null], "a": 2.0})"), R"({"a":2.0,"b":[1,"x",null]})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textForm(c.value), c.text) << c.value.dump();
}

TEST(JsonText, NumbersReadBackToTheSameDouble)
{
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 20000; ++i) {
        const auto value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        const auto text = textForm(value);
        double back = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(result.ec, std::errc{}) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text;
    }
}

TEST(JsonText, NamesTheValuesJsonCannotCarry)
{
    EXPECT_EQ(textForm(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(textForm(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(textForm(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(JsonText, PrintsAbsurdlyDeepStructuresCutOff)
{
    constexpr int depth = 200000;
    const auto deep = json::parse(std::string(depth, '[') + "1" + std::string(depth, ']'));
    const auto text = textForm(deep);
    EXPECT_EQ(text, std::string(64, '[') + "[...]" + std::string(64, ']'));
    EXPECT_EQ(textForm(json::parse(R"({"a": {"b": [{}]}})")), R"({"a":{"b":[{}]}})");
}
