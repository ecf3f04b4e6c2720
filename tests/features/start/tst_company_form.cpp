#include "features/start/models/company_form.h"

#include <gtest/gtest.h>

#include <string>

namespace CompanyForm = corvane::CompanyForm;
using corvane::CompanyConnection;
using corvane::CompanyFormErrors;

namespace {

constexpr auto address = "https://erp.acme.test/api/v1/";
constexpr auto id = "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b";

struct FormCase {
    const char* title;
    corvane::CompanyFormInput input;
    CompanyFormErrors errors;
};

void PrintTo(const FormCase& c, std::ostream* os) { *os << c.title; }

class CompanyFormErrorsTest : public testing::TestWithParam<FormCase> {};

TEST_P(CompanyFormErrorsTest, NamesEveryWrongField)
{
    const auto checked = CompanyForm::check(GetParam().input);
    ASSERT_TRUE(std::holds_alternative<CompanyFormErrors>(checked));
    EXPECT_EQ(std::get<CompanyFormErrors>(checked), GetParam().errors);
}

const std::string noError;

INSTANTIATE_TEST_SUITE_P(Inputs, CompanyFormErrorsTest, testing::Values(
    FormCase{"all empty", {"", "", ""},
             {std::string(CompanyForm::addressRequired), std::string(CompanyForm::idRequired),
              std::string(CompanyForm::nameRequired)}},
    FormCase{"blank", {"   ", " \t", "  "},
             {std::string(CompanyForm::addressRequired), std::string(CompanyForm::idRequired),
              std::string(CompanyForm::nameRequired)}},
    FormCase{"rule broken", {"http://erp.acme.test/api/v1/", id, "Acme"},
             {"Invalid licensed company address.", noError, noError}},
    FormCase{"no slash", {"https://erp.acme.test/api/v1", id, "Acme"},
             {"Invalid licensed company address.", noError, noError}},
    FormCase{"not a uri", {"erp acme test", id, "Acme"},
             {std::string(CompanyForm::addressNotAUri), noError, noError}},
    FormCase{"id short", {address, "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7", "Acme"},
             {noError, std::string(CompanyForm::idNotAUuid), noError}},
    FormCase{"id without dashes", {address, "3f2b8c1e9d4a4e6b8a1f2c3d4e5f6a7b", "Acme"},
             {noError, std::string(CompanyForm::idNotAUuid), noError}},
    FormCase{"id with a tab for a dash", {address, "3f2b8c1e\t9d4a-4e6b-8a1f-2c3d4e5f6a7b", "Acme"},
             {noError, std::string(CompanyForm::idNotAUuid), noError}},
    FormCase{"id ending in a control character", {address, "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b\x01", "Acme"},
             {noError, std::string(CompanyForm::idNotAUuid), noError}},
    FormCase{"id ending in delete", {address, "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b\x7f", "Acme"},
             {noError, std::string(CompanyForm::idNotAUuid), noError}},
    FormCase{"name too long", {address, id, std::string(121, 'n')},
             {noError, noError, std::string(CompanyForm::nameTooLong)}}));

TEST(CompanyForm, AcceptsTrimmedInputAndLowerCasesTheId)
{
    const auto checked = CompanyForm::check({"  https://ERP.acme.test/api/v1/ ", " 3F2B8C1E-9D4A-4E6B-8A1F-2C3D4E5F6A7B\t",
                                             "  Acme Trading  "});
    ASSERT_TRUE(std::holds_alternative<CompanyConnection>(checked));
    const auto& connection = std::get<CompanyConnection>(checked);
    EXPECT_EQ(connection.apiBaseUrl, "https://ERP.acme.test/api/v1/");
    EXPECT_EQ(connection.companyId, id);
    EXPECT_EQ(connection.companyName, "Acme Trading");
    EXPECT_EQ(connection.launchMode, corvane::CompanyLaunchMode::webErp);
}

TEST(CompanyForm, NameLengthCountsCharactersNotBytes)
{
    std::string name;
    for (int i = 0; i < 120; ++i)
        name += "\xC3\xA9"; // é
    EXPECT_TRUE(std::holds_alternative<CompanyConnection>(CompanyForm::check({address, id, name})));
}

TEST(CompanyForm, StoredConnectionIsUsableOnlyAsATypedOneWouldBe)
{
    EXPECT_TRUE(CompanyForm::isUsable({address, corvane::CompanyLaunchMode::webErp, id, "Acme"}));
    EXPECT_FALSE(CompanyForm::isUsable({"https://erp.acme.test:8443/api/v1/", corvane::CompanyLaunchMode::webErp, id, "Acme"}));
    EXPECT_FALSE(CompanyForm::isUsable({address, corvane::CompanyLaunchMode::webErp, "3F2B8C1E-9D4A-4E6B-8A1F-2C3D4E5F6A7B", "Acme"}));
    EXPECT_FALSE(CompanyForm::isUsable({address, corvane::CompanyLaunchMode::webErp, id, " Acme"}));
}

} // namespace
