#include "core/json/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace corvane {

namespace {

// Shortest round-trip digits of a finite, non-negative value and the place of its decimal
// point: value = 0.<digits> x 10^point.
struct ShortestDigits {
    std::string digits;
    int point = 0;
};

ShortestDigits shortestDigits(double magnitude)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view text(buffer, result.ptr);
    const auto e = text.find('e');
    ShortestDigits out;
    for (const char c : text.substr(0, e))
        if (c != '.')
            out.digits += c;
    int exponent = 0;
    const auto exponentText = text.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    out.point = exponent + 1;
    return out;
}

// Compact JSON of a value; structures nested deeper than this print as "[...]" or "{...}", so a
// hostile answer cannot run the printer out of stack.
constexpr int printDepth = 64;

void appendPrintout(std::string& out, const nlohmann::json& value, int depth)
{
    const auto scalar = [&out](const nlohmann::json& v) {
        out += v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    if (value.is_object()) {
        if (depth >= printDepth) {
            out += "{...}";
            return;
        }
        out += '{';
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it != value.begin())
                out += ',';
            scalar(it.key());
            out += ':';
            appendPrintout(out, it.value(), depth + 1);
        }
        out += '}';
    } else if (value.is_array()) {
        if (depth >= printDepth) {
            out += "[...]";
            return;
        }
        out += '[';
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it != value.begin())
                out += ',';
            appendPrintout(out, *it, depth + 1);
        }
        out += ']';
    } else {
        scalar(value);
    }
}

} // namespace

std::string textForm(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    std::string text = std::signbit(value) ? "-" : "";
    const auto [digits, point] = shortestDigits(std::fabs(value));
    const int count = static_cast<int>(digits.size());
    if (count <= point && point <= 21) {
        text += digits + std::string(static_cast<std::size_t>(point - count), '0') + ".0";
    } else if (0 < point && point <= 21) {
        text += digits.substr(0, static_cast<std::size_t>(point)) + '.' + digits.substr(static_cast<std::size_t>(point));
    } else if (-6 < point && point <= 0) {
        text += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else {
        text += digits.substr(0, 1);
        if (count > 1)
            text += '.' + digits.substr(1);
        const int exponent = point - 1;
        text += (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
    }
    return text;
}

std::string textForm(const nlohmann::json& value)
{
    switch (value.type()) {
    case nlohmann::json::value_t::string:
        return value.get_ref<const std::string&>();
    case nlohmann::json::value_t::number_integer:
        return std::to_string(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
        return std::to_string(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float:
        return textForm(value.get<double>());
    case nlohmann::json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
        return {};
    case nlohmann::json::value_t::object:
    case nlohmann::json::value_t::array:
    case nlohmann::json::value_t::binary:
        break;
    }
    std::string printout;
    appendPrintout(printout, value, 0);
    return printout;
}

} // namespace corvane
