#include "features/dashboard/models/dashboard_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace corvane {

namespace {

// The exact decimal expansion of a finite, non-negative double: all its digits, the last
// `fractionDigits` of them after the point. Binary fractions always end in decimal, so this is
// the value itself, not an approximation of it.
struct ExactDecimal {
    std::string digits;
    std::size_t fractionDigits = 0;
};

ExactDecimal exactDecimal(double magnitude)
{
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int power = exponent - 53; // magnitude = significand * 2^power

    // Little-endian limbs of nine decimal digits each.
    constexpr std::uint64_t limbBase = 1'000'000'000;
    std::vector<std::uint64_t> limbs{significand % limbBase, significand / limbBase % limbBase,
                                     significand / limbBase / limbBase};
    const auto multiply = [&limbs](std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            const auto product = limb * factor + carry;
            limb = product % limbBase;
            carry = product / limbBase;
        }
        for (; carry != 0; carry /= limbBase)
            limbs.push_back(carry % limbBase);
    };

    ExactDecimal exact;
    // significand * 2^-k = significand * 5^k / 10^k, so a negative power becomes fraction digits.
    if (power < 0)
        exact.fractionDigits = static_cast<std::size_t>(-power);
    const std::uint64_t factorBase = power < 0 ? 5 : 2;
    const int chunk = power < 0 ? 13 : 30; // largest powers whose product with a limb fits 64 bits
    for (int left = std::abs(power); left > 0; left -= chunk) {
        std::uint64_t factor = 1;
        for (int i = std::min(left, chunk); i > 0; --i)
            factor *= factorBase;
        multiply(factor);
    }

    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        const auto part = std::to_string(*limb);
        exact.digits += exact.digits.empty() ? part : std::string(9 - part.size(), '0') + part;
    }
    return exact;
}

// The value with exactly `decimals` decimals, rounded from its exact value, ties away from zero.
// A result that rounds to zero carries no minus sign.
std::string fixed(double value, std::size_t decimals)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    auto [digits, fractionDigits] = exactDecimal(std::fabs(value));
    if (digits.size() <= fractionDigits)
        digits.insert(0, fractionDigits + 1 - digits.size(), '0');
    bool roundUp = false;
    if (fractionDigits > decimals) {
        // The first dropped digit decides: 5 or more is at least half a unit, so the magnitude grows.
        roundUp = digits[digits.size() - fractionDigits + decimals] >= '5';
        digits.resize(digits.size() - (fractionDigits - decimals));
    } else {
        digits.append(decimals - fractionDigits, '0');
    }
    if (roundUp) {
        auto position = digits.size();
        while (position > 0 && digits[position - 1] == '9')
            digits[--position] = '0';
        if (position == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[position - 1];
    }

    auto integerDigits = digits.size() - decimals;
    const auto leadingZeros = std::min(digits.find_first_not_of('0'), integerDigits - 1);
    digits.erase(0, leadingZeros);
    integerDigits -= leadingZeros;

    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string text = value < 0 && !zero ? "-" : "";
    text += digits.substr(0, integerDigits);
    if (decimals > 0)
        text += '.' + digits.substr(integerDigits);
    return text;
}

// Commas between groups of three digits of the integer part, counted from its last digit.
std::string grouped(const std::string& number)
{
    const auto firstDigit = number.find_first_of("0123456789");
    if (firstDigit == std::string::npos)
        return number;
    const auto endOfDigits = std::min(number.find_first_not_of("0123456789", firstDigit), number.size());
    std::string text = number.substr(0, firstDigit);
    for (auto i = firstDigit; i < endOfDigits; ++i) {
        if (i > firstDigit && (endOfDigits - i) % 3 == 0)
            text += ',';
        text += number[i];
    }
    return text + number.substr(endOfDigits);
}

double toDouble(const DashboardNumber& value)
{
    return std::visit([](auto number) { return static_cast<double>(number); }, value);
}

} // namespace

std::string money(const DashboardNumber& value, std::string_view currency)
{
    return grouped(fixed(toDouble(value), 2)) + ' ' + std::string(currency);
}

std::string count(const DashboardNumber& value)
{
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return std::to_string(*whole);
    const double number = std::get<double>(value);
    return fixed(number, std::fmod(number, 1.0) == 0 ? 0 : 1);
}

} // namespace corvane
