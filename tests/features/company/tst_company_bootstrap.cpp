#include "core/format_exception.h"
#include "features/company/models/company_bootstrap.h"

#include <gtest/gtest.h>

using corvane::CompanyBootstrap;
using corvane::FormatException;
using nlohmann::json;

namespace {

json validBody()
{
    return json::parse(R"({"api_version": "1", "configured": true,
                           "company": {"id": 7, "name": "Acme", "currency": "AFN"}})");
}

} // namespace

TEST(CompanyBootstrap, ReadsAConfiguredServerWithTrimmedTexts)
{
    const auto bootstrap = CompanyBootstrap::fromJson(json::parse(
        R"({"api_version": " 2.1 ", "configured": true, "extra": 1,
            "company": {"id": 12, "name": "  Acme Trading\u00A0", "currency": " USD ", "other": "x"}})"));
    EXPECT_EQ(bootstrap.apiVersion(), "2.1");
    EXPECT_TRUE(bootstrap.configured());
    ASSERT_TRUE(bootstrap.company().has_value());
    EXPECT_EQ(bootstrap.company()->id(), 12);
    EXPECT_EQ(bootstrap.company()->name(), "Acme Trading");
    EXPECT_EQ(bootstrap.company()->currency(), "USD");
    EXPECT_EQ(bootstrap.company()->logo(), std::nullopt);
}

TEST(CompanyBootstrap, TakesALogoOnlyFromNonBlankText)
{
    const struct {
        json logo;
        std::optional<std::string> expected;
    } cases[] = {
        {" https://erp.acme.test/media/logo.png ", "https://erp.acme.test/media/logo.png"},
        {"   ", std::nullopt},
        {"", std::nullopt},
        {42, std::nullopt},
        {nullptr, std::nullopt},
        {json::object({{"url", "https://erp.acme.test/logo.png"}}), std::nullopt},
    };
    for (const auto& c : cases) {
        auto body = validBody();
        body["company"]["logo"] = c.logo;
        EXPECT_EQ(CompanyBootstrap::fromJson(body).company()->logo(), c.expected) << c.logo.dump();
    }
}

TEST(CompanyBootstrap, AnUnconfiguredServerMayNameACompanyOrNone)
{
    const auto none = CompanyBootstrap::fromJson(json::parse(R"({"api_version": "1", "configured": false})"));
    EXPECT_FALSE(none.configured());
    EXPECT_FALSE(none.company().has_value());

    const auto nullCompany =
        CompanyBootstrap::fromJson(json::parse(R"({"api_version": "1", "configured": false, "company": null})"));
    EXPECT_FALSE(nullCompany.company().has_value());

    auto body = validBody();
    body["configured"] = false;
    const auto kept = CompanyBootstrap::fromJson(body);
    EXPECT_FALSE(kept.configured());
    ASSERT_TRUE(kept.company().has_value());
    EXPECT_EQ(kept.company()->name(), "Acme");
}

// Each body breaks one rule, sometimes more; the first rule in reading order names the failure.
TEST(CompanyBootstrap, ReportsTheFirstBrokenRule)
{
    const struct {
        const char* body;
        const char* message;
    } cases[] = {
        {R"({})", "Invalid API version."},
        {R"({"api_version": "   ", "configured": "true"})", "Invalid API version."},
        {R"({"api_version": 1, "configured": true})", "Invalid API version."},
        {R"({"api_version": null, "configured": true})", "Invalid API version."},
        {R"({"api_version": "1", "configured": "true"})", "Invalid configured state."},
        {R"({"api_version": "1", "configured": 1})", "Invalid configured state."},
        {R"({"api_version": "1"})", "Invalid configured state."},
        {R"({"api_version": "1", "configured": true, "company": []})", "Invalid company payload."},
        {R"({"api_version": "1", "configured": false, "company": "Acme"})", "Invalid company payload."},
        {R"({"api_version": "1", "configured": true, "company": {"id": "12", "name": "A", "currency": "AFN"}})",
         "Invalid company id."},
        {R"({"api_version": "1", "configured": true, "company": {"id": 12.0, "name": "A", "currency": "AFN"}})",
         "Invalid company id."},
        {R"({"api_version": "1", "configured": true, "company": {"id": 1.5, "name": "A", "currency": "AFN"}})",
         "Invalid company id."},
        {R"({"api_version": "1", "configured": true, "company": {"id": 18446744073709551615, "name": "A", "currency": "AFN"}})",
         "Invalid company id."},
        {R"({"api_version": "1", "configured": true, "company": {"name": "", "currency": ""}})", "Invalid company id."},
        {R"({"api_version": "1", "configured": true, "company": {"id": 1, "name": " \t", "currency": ""}})",
         "Invalid company name."},
        {R"({"api_version": "1", "configured": true, "company": {"id": 1, "name": 5, "currency": "AFN"}})",
         "Invalid company name."},
        {R"({"api_version": "1", "configured": true, "company": {"id": 1, "name": "A"}})", "Invalid company currency."},
        {R"({"api_version": "1", "configured": false, "company": {"id": 1, "name": "A", "currency": " "}})",
         "Invalid company currency."},
        {R"({"api_version": "1", "configured": true})", "Configured server must provide company identity."},
        {R"({"api_version": "1", "configured": true, "company": null})",
         "Configured server must provide company identity."},
    };
    for (const auto& c : cases) {
        try {
            (void)CompanyBootstrap::fromJson(json::parse(c.body));
            ADD_FAILURE() << "accepted " << c.body;
        } catch (const FormatException& error) {
            EXPECT_EQ(error.message(), c.message) << c.body;
        }
    }
}
