#include "core/config/api_config.h"
#include "features/company/models/company_connection_policy.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ApiConfig = corvane::ApiConfig;

TEST(ApiConfig, NormalizeTrimsAndEndsWithOneSlash)
{
    EXPECT_EQ(ApiConfig::normalizeBaseUrl("  https://erp.acme.test/api/v1  "), "https://erp.acme.test/api/v1/");
    EXPECT_EQ(ApiConfig::normalizeBaseUrl("https://erp.acme.test/api/v1/"), "https://erp.acme.test/api/v1/");
    EXPECT_EQ(ApiConfig::normalizeBaseUrl("\thttps://erp.acme.test/api/v1/\n"), "https://erp.acme.test/api/v1/");
}

TEST(ApiConfig, NormalizeRefusesBlankText)
{
    for (const auto* text : {"", "   ", "\t\n"}) {
        try {
            (void)ApiConfig::normalizeBaseUrl(text);
            FAIL() << "accepted blank text";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "API base URL cannot be empty.");
        }
    }
}

TEST(ApiConfig, DefaultBaseUrlPassesThePolicy)
{
    EXPECT_NO_THROW(corvane::CompanyConnectionPolicy{ApiConfig::defaultBaseUrl()});
}
