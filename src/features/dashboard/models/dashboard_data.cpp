#include "features/dashboard/models/dashboard_data.h"

#include "core/json/json_text.h"
#include "core/json/lenient_readers.h"
#include "core/text/trim.h"

#include <algorithm>
#include <utility>

namespace corvane {

namespace {

const nlohmann::json& absent()
{
    static const nlohmann::json value;
    return value;
}

// The first candidate that is present and not null, whatever it holds.
const nlohmann::json& firstPresent(std::initializer_list<const nlohmann::json*> candidates)
{
    for (const auto* candidate : candidates)
        if (!candidate->is_null())
            return *candidate;
    return absent();
}

} // namespace

DashboardData DashboardData::fromJson(nlohmann::json object)
{
    if (!object.is_object())
        object = nlohmann::json::object();
    return DashboardData(std::make_shared<const nlohmann::json>(std::move(object)));
}

const nlohmann::json& DashboardData::map(const nlohmann::json& value)
{
    static const nlohmann::json empty = nlohmann::json::object();
    return value.is_object() ? value : empty;
}

std::string DashboardData::text(const nlohmann::json& value, const std::string& fallback)
{
    const auto form = textForm(value);
    const auto trimmed = trim(form);
    return trimmed.empty() ? fallback : std::string(trimmed);
}

DashboardNumber DashboardData::number(const nlohmann::json& value)
{
    if (const auto integer = jsonInteger(value))
        return *integer;
    if (value.is_number())
        return value.get<double>();
    auto form = textForm(value);
    // Commas are thousands separators, whatever the locale of the server.
    std::erase(form, ',');
    if (const auto integer = parseWholeInteger(form))
        return *integer;
    if (const auto fraction = parseFloatingPoint(form))
        return *fraction;
    return std::int64_t{0};
}

const nlohmann::json& DashboardData::top(const char* key) const
{
    return member(*root_, key);
}

const nlohmann::json& DashboardData::inGroup(const char* group, const char* key) const
{
    return member(map(top(group)), key);
}

const nlohmann::json& DashboardData::company() const
{
    return map(top("company"));
}

std::string DashboardData::companyName() const
{
    // "company" may also be the name itself, but not when it is an object or a list.
    const auto& plain = top("company");
    const auto& companyAsName = plain.is_object() || plain.is_array() ? absent() : plain;
    return text(firstPresent({&inGroup("company", "name"), &top("company_name"), &companyAsName}), "CORVANE ONE");
}

std::string DashboardData::currency() const
{
    return text(firstPresent({&inGroup("company", "currency"), &top("currency")}), "AFN");
}

DashboardNumber DashboardData::sales() const
{
    return number(firstPresent({&top("sales"), &top("sales_total"), &top("total_sales"), &inGroup("financials", "sales")}));
}

DashboardNumber DashboardData::profit() const
{
    return number(firstPresent(
        {&top("profit"), &top("operational_profit"), &top("net_profit"), &inGroup("financials", "profit")}));
}

DashboardNumber DashboardData::purchases() const
{
    return number(firstPresent(
        {&top("purchases"), &top("purchase_total"), &top("total_purchases"), &inGroup("financials", "purchases")}));
}

DashboardNumber DashboardData::forecast() const
{
    return number(firstPresent({&top("forecast"), &top("sales_forecast"), &inGroup("financials", "forecast")}));
}

DashboardNumber DashboardData::customers() const
{
    return number(firstPresent(
        {&top("customers"), &top("customer_count"), &top("customers_count"), &inGroup("counts", "customers")}));
}

DashboardNumber DashboardData::products() const
{
    return number(firstPresent(
        {&top("products"), &top("product_count"), &top("products_count"), &inGroup("counts", "products")}));
}

DashboardNumber DashboardData::warehouses() const
{
    return number(firstPresent(
        {&top("warehouses"), &top("warehouse_count"), &top("warehouses_count"), &inGroup("counts", "warehouses")}));
}

} // namespace corvane
