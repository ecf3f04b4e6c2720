#include "features/dashboard/models/dashboard_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using corvane::DashboardData;
using corvane::DashboardNumber;
using nlohmann::json;

namespace {

using Figure = DashboardNumber (DashboardData::*)() const;

std::string describe(const DashboardNumber& number)
{
    return std::visit([](auto value) { return testing::PrintToString(value); }, number);
}

} // namespace

TEST(DashboardData, AnEmptyAnswerFallsBackEverywhere)
{
    const auto data = DashboardData::fromJson(json::object());
    EXPECT_EQ(data.companyName(), "CORVANE ONE");
    EXPECT_EQ(data.currency(), "AFN");
    EXPECT_EQ(data.company(), json::object());
    for (const Figure figure : {&DashboardData::sales, &DashboardData::profit, &DashboardData::purchases,
                                &DashboardData::forecast, &DashboardData::customers, &DashboardData::products,
                                &DashboardData::warehouses})
        EXPECT_EQ((data.*figure)(), DashboardNumber{std::int64_t{0}});
    EXPECT_EQ(DashboardData::fromJson(json::array({1})).sales(), DashboardNumber{std::int64_t{0}});
}

// The first candidate that is present and not null decides, even when its value is unusable.
TEST(DashboardData, FiguresComeFromTheFirstPresentCandidate)
{
    const struct {
        const char* body;
        Figure figure;
        DashboardNumber expected;
    } cases[] = {
        {R"({"sales": 10, "sales_total": 20})", &DashboardData::sales, std::int64_t{10}},
        {R"({"sales": null, "sales_total": 20, "total_sales": 30})", &DashboardData::sales, std::int64_t{20}},
        {R"({"total_sales": 30.5, "financials": {"sales": 40}})", &DashboardData::sales, 30.5},
        {R"({"financials": {"sales": 900}})", &DashboardData::sales, std::int64_t{900}},
        {R"({"sales": "n/a", "sales_total": 20, "financials": {"sales": 900}})", &DashboardData::sales, std::int64_t{0}},
        {R"({"sales": "", "sales_total": 20})", &DashboardData::sales, std::int64_t{0}},
        {R"({"financials": [{"sales": 900}]})", &DashboardData::sales, std::int64_t{0}},
        {R"({"operational_profit": 5, "net_profit": 6})", &DashboardData::profit, std::int64_t{5}},
        {R"({"net_profit": -6, "financials": {"profit": 7}})", &DashboardData::profit, std::int64_t{-6}},
        {R"({"financials": {"profit": 7}})", &DashboardData::profit, std::int64_t{7}},
        {R"({"purchase_total": "1,500", "total_purchases": 2})", &DashboardData::purchases, std::int64_t{1500}},
        {R"({"financials": {"purchases": 3.25}})", &DashboardData::purchases, 3.25},
        {R"({"sales_forecast": 8, "financials": {"forecast": 9}})", &DashboardData::forecast, std::int64_t{8}},
        {R"({"financials": {"forecast": 9}})", &DashboardData::forecast, std::int64_t{9}},
        {R"({"customer_count": 4, "customers_count": 5})", &DashboardData::customers, std::int64_t{4}},
        {R"({"counts": {"customers": 1500}})", &DashboardData::customers, std::int64_t{1500}},
        {R"({"products_count": 6, "counts": {"products": 7}})", &DashboardData::products, std::int64_t{6}},
        {R"({"counts": {"products": "12.0"}})", &DashboardData::products, 12.0},
        {R"({"warehouse_count": 2, "counts": {"warehouses": 3}})", &DashboardData::warehouses, std::int64_t{2}},
        {R"({"counts": {"warehouses": 3}, "financials": {"warehouses": 4}})", &DashboardData::warehouses,
         std::int64_t{3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ((DashboardData::fromJson(json::parse(c.body)).*c.figure)(), c.expected) << c.body;
}

TEST(DashboardData, CompanyNameAndCurrencyComeFromTheFirstPresentCandidate)
{
    const struct {
        const char* body;
        const char* name;
        const char* currency;
    } cases[] = {
        {R"({"company": {"name": "Acme"}})", "Acme", "AFN"},
        {R"({"company": " Acme "})", "Acme", "AFN"},
        {R"({"company": {"name": "   "}, "company_name": "Other"})", "CORVANE ONE", "AFN"},
        {R"({"company": {"currency": "USD"}})", "CORVANE ONE", "USD"},
        {R"({"company": {"currency": "USD"}, "company_name": "Beta", "currency": "EUR"})", "Beta", "USD"},
        {R"({"company": {"name": null}, "company_name": "Beta", "currency": " EUR "})", "Beta", "EUR"},
        {R"({"company": ["Acme"], "currency": ""})", "CORVANE ONE", "AFN"},
        {R"({"company": 42})", "42", "AFN"},
        {R"({"company": null, "company_name": null, "currency": null})", "CORVANE ONE", "AFN"},
        {R"({"company": {"name": 7, "currency": true}})", "7", "true"},
    };
    for (const auto& c : cases) {
        const auto data = DashboardData::fromJson(json::parse(c.body));
        EXPECT_EQ(data.companyName(), c.name) << c.body;
        EXPECT_EQ(data.currency(), c.currency) << c.body;
    }
}

TEST(DashboardData, NumberReadsNumbersAsTheyAreAndTextsLeniently)
{
    const struct {
        json value;
        DashboardNumber expected;
    } cases[] = {
        {12, std::int64_t{12}},
        {json::parse("12.0"), 12.0},
        {-1234.5, -1234.5},
        {json::parse("18446744073709551615"), 18446744073709551615.0},
        {"1,234,567.50", 1234567.5},
        {"1.234,50", 1.2345},
        {" 1,500 ", std::int64_t{1500}},
        {"-7", std::int64_t{-7}},
        {"0x10", std::int64_t{16}},
        {"12.0", 12.0},
        {"2.5e3", 2500.0},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {"n/a", std::int64_t{0}},
        {"", std::int64_t{0}},
        {",", std::int64_t{0}},
        {nullptr, std::int64_t{0}},
        {true, std::int64_t{0}},
        {json::object({{"value", 5}}), std::int64_t{0}},
        {json::array({5}), std::int64_t{0}},
    };
    for (const auto& c : cases) {
        const auto read = DashboardData::number(c.value);
        EXPECT_EQ(read, c.expected) << c.value.dump() << " read as " << describe(read);
    }
    const auto nan = DashboardData::number("NaN");
    ASSERT_TRUE(std::holds_alternative<double>(nan));
    EXPECT_TRUE(std::isnan(std::get<double>(nan)));
}

TEST(DashboardData, TextAndMapReaders)
{
    EXPECT_EQ(DashboardData::text(nullptr, "fallback"), "fallback");
    EXPECT_EQ(DashboardData::text(" \u00A0", "fallback"), "fallback");
    EXPECT_EQ(DashboardData::text(" Acme ", "fallback"), "Acme");
    EXPECT_EQ(DashboardData::text(2.0, "fallback"), "2.0");
    EXPECT_EQ(DashboardData::text(false, "fallback"), "false");

    const auto object = json::parse(R"({"name": "Acme"})");
    EXPECT_EQ(&DashboardData::map(object), &object);
    for (const auto& value : {json(nullptr), json("Acme"), json::array({object})})
        EXPECT_EQ(DashboardData::map(value), json::object()) << value.dump();
}
