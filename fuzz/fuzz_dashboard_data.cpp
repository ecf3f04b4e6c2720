// The dashboard answer and the formatting of its figures on any document, and the formatters on
// any double spelled by the input's first eight bytes. Reading never fails and the names fall
// back when blank; an amount is grouped with two decimals, lies within half a cent of the
// figure, and never carries a minus sign when it shows zero; a count likewise. Every input is read
// as it is and deepened around the nesting bound.
#include "features/dashboard/models/dashboard_data.h"
#include "features/dashboard/models/dashboard_format.h"
#include "fuzz_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

using corvane::DashboardNumber;
using corvane::fuzz::require;

namespace {

double toDouble(const DashboardNumber& number)
{
    return std::visit([](auto value) { return static_cast<double>(value); }, number);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// -?(0|[1-9][0-9]*) with `decimals` digits after a point when there are any, the integer digits in
// groups of three joined by commas when `grouped`; or a word for a value that is not finite.
bool hasShape(std::string_view text, bool grouped, std::size_t decimals)
{
    if (text == "NaN" || text == "Infinity" || text == "-Infinity")
        return true;
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const auto point = decimals > 0 ? text.find('.') : text.size();
    if (point == std::string_view::npos)
        return false;
    const auto fraction = text.substr(std::min(point + 1, text.size()));
    const auto integer = text.substr(0, point);
    if (fraction.size() != decimals || !std::ranges::all_of(fraction, isDigit) || integer.empty()
        || !isDigit(integer.front()) || (integer.size() > 1 && integer.front() == '0'))
        return false;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        const bool commaHere = grouped && (integer.size() - i) % 4 == 0;
        if (commaHere ? integer[i] != ',' : !isDigit(integer[i]))
            return false;
    }
    return true;
}

// A formatted figure against the value it shows: the same non-finite word, or digits within
// `tolerance` of the value, signed only when they are not all zero.
void checkFigure(std::string digits, double value, double tolerance)
{
    if (!std::isfinite(value)) {
        require(digits == (std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity"));
        return;
    }
    std::erase(digits, ',');
    const bool negative = digits.starts_with('-');
    const bool zero = digits.find_first_of("123456789") == std::string::npos;
    require(!(negative && zero) && negative == (value < 0 && !zero));
    const double shown = std::strtod(digits.c_str(), nullptr);
    require(std::fabs(shown - value) <= tolerance * (1 + 1e-9) + std::fabs(value) * 0x1p-52);
}

void checkMoney(const DashboardNumber& number, const std::string& currency)
{
    const auto text = corvane::money(number, currency);
    const auto suffix = ' ' + currency;
    require(text.size() > suffix.size() && text.ends_with(suffix));
    const auto figure = text.substr(0, text.size() - suffix.size());
    require(hasShape(figure, true, 2));
    checkFigure(figure, toDouble(number), 0.005);
}

void checkCount(const DashboardNumber& number)
{
    const auto text = corvane::count(number);
    require(hasShape(text, false, text.find('.') == std::string::npos ? 0 : 1));
    if (const auto* whole = std::get_if<std::int64_t>(&number)) {
        require(text == std::to_string(*whole));
        return;
    }
    const double value = std::get<double>(number);
    const bool integral = std::isfinite(value) && std::trunc(value) == value;
    require(integral == (std::isfinite(value) && text.find('.') == std::string::npos));
    checkFigure(text, value, integral ? 0 : 0.05);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkMoney(raw, "AFN");
        checkCount(raw);
    }

    corvane::fuzz::forEachDocument(data, size, [](nlohmann::json document) {
        const auto dashboard = corvane::DashboardData::fromJson(std::move(document));
        const auto name = dashboard.companyName();
        const auto currency = dashboard.currency();
        require(!name.empty() && !currency.empty());
        for (const auto& figure : {dashboard.sales(), dashboard.profit(), dashboard.purchases(), dashboard.forecast()})
            checkMoney(figure, currency);
        for (const auto& figure : {dashboard.customers(), dashboard.products(), dashboard.warehouses()})
            checkCount(figure);
    });
    return 0;
}
