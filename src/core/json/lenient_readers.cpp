#include "core/json/lenient_readers.h"

#include "core/text/trim.h"

#include <charconv>
#include <limits>

namespace corvane {

namespace {

[[nodiscard]] bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[nodiscard]] int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Removes a leading sign and tells whether it was a minus.
[[nodiscard]] bool takeSign(std::string_view& text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const bool negative = text.front() == '-';
        text.remove_prefix(1);
        return negative;
    }
    return false;
}

[[nodiscard]] std::size_t digitRun(std::string_view text, std::size_t from)
{
    std::size_t end = from;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - from;
}

// Order of magnitude of a decimal number in the checked form digits[.digits][e[sign]digits]:
// the power of ten of its first non-zero digit, saturated far beyond the double range.
[[nodiscard]] long long decimalOrder(std::string_view number)
{
    const auto e = number.find_first_of("eE");
    const auto mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        auto exponentText = number.substr(e + 1);
        const bool negative = takeSign(exponentText);
        for (const char c : exponentText)
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        if (negative)
            exponent = -exponent;
    }
    const auto point = std::min(mantissa.find('.'), mantissa.size());
    const auto first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return std::numeric_limits<long long>::min();
    const auto place = first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    return place + exponent;
}

} // namespace

const nlohmann::json& member(const nlohmann::json& object, std::string_view key)
{
    static const nlohmann::json absent;
    if (!object.is_object())
        return absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

bool isJsonTrue(const nlohmann::json& value)
{
    return value.is_boolean() && value.get<bool>();
}

std::optional<std::int64_t> jsonInteger(const nlohmann::json& value)
{
    if (!value.is_number_integer())
        return std::nullopt;
    if (value.is_number_unsigned()
        && value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return value.get<std::int64_t>();
}

std::optional<std::int64_t> parseWholeInteger(std::string_view text)
{
    text = trim(text);
    const bool negative = takeSign(text);
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;

    constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        const int digit = base == 16 ? hexDigitValue(c) : (isDigit(c) ? c - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        if (magnitude > (limit - static_cast<std::uint64_t>(digit)) / static_cast<std::uint64_t>(base))
            return std::nullopt;
        magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    if (negative)
        return static_cast<std::int64_t>(~magnitude + 1);
    if (magnitude == limit)
        return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

std::optional<double> parseFloatingPoint(std::string_view text)
{
    text = trim(text);
    const bool negative = takeSign(text);
    const double sign = negative ? -1.0 : 1.0;
    if (text == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity")
        return sign * std::numeric_limits<double>::infinity();

    // digits[.digits] or .digits, then an optional exponent; nothing else.
    const auto integerDigits = digitRun(text, 0);
    std::size_t end = integerDigits;
    std::size_t fractionDigits = 0;
    if (end < text.size() && text[end] == '.') {
        fractionDigits = digitRun(text, end + 1);
        end += 1 + fractionDigits;
    }
    if (integerDigits + fractionDigits == 0)
        return std::nullopt;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        auto exponent = text.substr(end + 1);
        (void)takeSign(exponent);
        const auto exponentDigits = digitRun(exponent, 0);
        if (exponentDigits == 0)
            return std::nullopt;
        end = text.size() - exponent.size() + exponentDigits;
    }
    if (end != text.size())
        return std::nullopt;

    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = decimalOrder(text) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (result.ec != std::errc{} || result.ptr != text.data() + text.size())
        return std::nullopt;
    return sign * value;
}

} // namespace corvane
