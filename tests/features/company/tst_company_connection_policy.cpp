#include "core/format_exception.h"
#include "features/company/models/company_connection.h"
#include "features/company/models/company_connection_policy.h"

#include <gtest/gtest.h>

#include <string>

using corvane::CompanyConnectionPolicy;
using corvane::FormatException;

namespace {

constexpr auto base = "https://erp.acme.test/api/v1/";
const std::string ticket32(32, 'A');

struct AddressCase {
    std::string text;
    bool accepted;
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.text; }

class BaseAddress : public testing::TestWithParam<AddressCase> {};

TEST_P(BaseAddress, IsJudgedByTheConstructionRules)
{
    const auto& [text, accepted] = GetParam();
    if (accepted) {
        EXPECT_NO_THROW(CompanyConnectionPolicy{text});
        return;
    }
    try {
        CompanyConnectionPolicy policy(text);
        FAIL() << "accepted " << text;
    } catch (const FormatException& error) {
        EXPECT_EQ(error.message(), "Invalid licensed company address.");
    }
}

// Each rejected case breaks one rule alone, in the order the rules are checked.
INSTANTIATE_TEST_SUITE_P(Rules, BaseAddress, testing::Values(
    AddressCase{"https://erp.acme.test/api/v1/", true},
    // 1. scheme
    AddressCase{"http://erp.acme.test/api/v1/", false},
    AddressCase{"ftp://erp.acme.test/api/v1/", false},
    // 2. user information
    AddressCase{"https://user@erp.acme.test/api/v1/", false},
    AddressCase{"https://user:secret@erp.acme.test/api/v1/", false},
    // 3. explicit port, other than the default
    AddressCase{"https://erp.acme.test:8443/api/v1/", false},
    AddressCase{"https://erp.acme.test:443/api/v1/", true},
    // 4. query, even an empty one
    AddressCase{"https://erp.acme.test/api/v1/?", false},
    AddressCase{"https://erp.acme.test/api/v1/?a=1", false},
    // 5. fragment, even an empty one
    AddressCase{"https://erp.acme.test/api/v1/#", false},
    AddressCase{"https://erp.acme.test/api/v1/#top", false},
    // 6. path exactly /api/v1/
    AddressCase{"https://erp.acme.test/api/v1", false},
    AddressCase{"https://erp.acme.test/api/v2/", false},
    AddressCase{"https://erp.acme.test/api/v1/extra/", false},
    AddressCase{"https://erp.acme.test/", false},
    AddressCase{"https://erp.acme.test", false},
    AddressCase{"https://erp.acme.test/prefix/api/v1/", false},
    // 7. at least one dot
    AddressCase{"https://erp/api/v1/", false},
    // 8. no IP literal in brackets, IPv6 or a future form
    AddressCase{"https://[2001:db8::1]/api/v1/", false},
    AddressCase{"https://[vab.acme.test]/api/v1/", false},
    // 9. no IPv4 literal
    AddressCase{"https://192.168.1.10/api/v1/", false},
    AddressCase{"https://10.0.0.1/api/v1/", false},
    // 10. host shape
    AddressCase{"https://erp_acme.test/api/v1/", false},
    AddressCase{"https://-erp.acme.test/api/v1/", false},
    AddressCase{"https://erp.acme.test-/api/v1/", false},
    AddressCase{"https://.erp.acme.test/api/v1/", false},
    AddressCase{"https://erp.acme.test./api/v1/", false},
    AddressCase{"https://erp%41.acme.test/api/v1/", false},
    // 11. label lengths
    AddressCase{"https://erp..acme.test/api/v1/", false},
    AddressCase{"https://" + std::string(63, 'a') + ".acme.test/api/v1/", true},
    AddressCase{"https://" + std::string(64, 'a') + ".acme.test/api/v1/", false},
    // 12. reserved suffixes
    AddressCase{"https://erp.localhost/api/v1/", false},
    AddressCase{"https://erp.local/api/v1/", false},
    AddressCase{"https://erp.internal/api/v1/", false},
    AddressCase{"https://erp.localhost.acme.test/api/v1/", true},
    // the parser lower-cases scheme and host first
    AddressCase{"HTTPS://ERP.Acme.TEST/api/v1/", true},
    AddressCase{"https://erp.acme.test/API/V1/", false}));

TEST(BaseAddress, TextThatIsNoUriFailsWithTheParsersOwnError)
{
    for (const auto* text : {"https://erp acme.test/api/v1/", "https://erp.acme.test:99x/api/v1/", "::"}) {
        try {
            CompanyConnectionPolicy policy(text);
            FAIL() << "accepted " << text;
        } catch (const FormatException& error) {
            EXPECT_NE(error.message(), "Invalid licensed company address.") << text;
        }
    }
}

TEST(BaseAddress, ExplicitDefaultPortIsDroppedFromTheBaseUri)
{
    const CompanyConnectionPolicy policy("HTTPS://ERP.acme.test:443/api/v1/");
    EXPECT_EQ(policy.baseUri().toString(), "https://erp.acme.test/api/v1/");
}

struct RuleCase {
    std::string uri;
    bool navigation;
    bool api;
    bool handoff;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.uri; }

class AddressRules : public testing::TestWithParam<RuleCase> {};

TEST_P(AddressRules, AnswerEachQuestion)
{
    const CompanyConnectionPolicy policy(base);
    const auto& c = GetParam();
    EXPECT_EQ(policy.allowsNavigation(c.uri), c.navigation);
    EXPECT_EQ(policy.allowsApi(c.uri), c.api);
    EXPECT_EQ(policy.allowsHandoff(c.uri), c.handoff);
}

const std::string sso = "https://erp.acme.test/corvane-one/sso/";

INSTANTIATE_TEST_SUITE_P(Uris, AddressRules, testing::Values(
    RuleCase{"https://erp.acme.test/api/v1/company/bootstrap/", true, true, false},
    RuleCase{"https://erp.acme.test/api/v1/dashboard/?period=month", true, true, false},
    RuleCase{"https://erp.acme.test/api/v1/dashboard/#x", true, false, false},
    RuleCase{"https://erp.acme.test/api/v1", true, false, false},
    RuleCase{"https://erp.acme.test/app/sales?x=1#row", true, false, false},
    RuleCase{"https://ERP.ACME.TEST:443/api/v1/x", true, true, false},
    RuleCase{"https://erp.acme.test:8443/api/v1/x", false, false, false},
    RuleCase{"https://user@erp.acme.test/api/v1/x", false, false, false},
    RuleCase{"http://erp.acme.test/api/v1/x", false, false, false},
    RuleCase{"https://sub.erp.acme.test/api/v1/x", false, false, false},
    RuleCase{"https://acme.test/api/v1/x", false, false, false},
    RuleCase{"https://evil.test/api/v1/x", false, false, false},
    RuleCase{"/api/v1/x", false, false, false},
    RuleCase{"not a uri", false, false, false},
    RuleCase{sso + "#ticket=" + ticket32, true, false, true},
    RuleCase{sso + "#ticket=" + std::string(31, 'A'), true, false, false},
    RuleCase{sso + "#ticket=" + std::string(200, 'z'), true, false, true},
    RuleCase{sso + "#ticket=" + std::string(201, 'z'), true, false, false},
    RuleCase{sso + "#ticket=" + std::string(30, 'a') + "_-", true, false, true},
    RuleCase{sso + "#ticket=" + std::string(31, 'a') + "+", true, false, false},
    RuleCase{sso + "#ticket=" + std::string(31, 'a') + "/", true, false, false},
    RuleCase{sso + "#ticket=" + std::string(31, 'a') + "=", true, false, false},
    RuleCase{sso + "#ticket=" + std::string(31, 'a') + "%41", true, false, false},
    RuleCase{sso + "#Ticket=" + ticket32, true, false, false},
    RuleCase{sso + "#ticket=" + ticket32 + "&x=1", true, false, false},
    RuleCase{sso + "?#ticket=" + ticket32, true, false, false},
    RuleCase{sso + "?a=1#ticket=" + ticket32, true, false, false},
    RuleCase{sso, true, false, false},
    RuleCase{"https://erp.acme.test/corvane-one/sso#ticket=" + ticket32, true, false, false},
    RuleCase{"https://erp.acme.test/corvane-one/sso/x#ticket=" + ticket32, true, false, false},
    RuleCase{"https://other.test/corvane-one/sso/#ticket=" + ticket32, false, false, false}));

TEST(CompanyConnection, LaunchModeTextForm)
{
    EXPECT_EQ(corvane::toText(corvane::CompanyLaunchMode::webErp), "web_erp");
    EXPECT_EQ(corvane::companyLaunchModeFromText("web_erp"), corvane::CompanyLaunchMode::webErp);
    EXPECT_EQ(corvane::companyLaunchModeFromText("WEB_ERP"), std::nullopt);
}

TEST(CompanyConnection, CompanyIdMustBeLowerCaseUuidText)
{
    EXPECT_TRUE(corvane::isCompanyIdText("3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b"));
    for (const auto* text : {"3F2B8C1E-9D4A-4E6B-8A1F-2C3D4E5F6A7B", "3f2b8c1e9d4a4e6b8a1f2c3d4e5f6a7b",
                             "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7", "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7bc",
                             "3f2b8c1e-9d4a-4e6b-8a1f_2c3d4e5f6a7b", "3f2b8c1g-9d4a-4e6b-8a1f-2c3d4e5f6a7b", ""})
        EXPECT_FALSE(corvane::isCompanyIdText(text)) << text;
}

} // namespace
