#include "core/format_exception.h"
#include "features/update/models/app_version.h"

#include <gtest/gtest.h>

#include <string>

using corvane::AppVersion;
using corvane::FormatException;

namespace {

struct Parsed {
    std::string text;
    std::string printed;
    std::string release;
};

TEST(AppVersionTest, ParsesReleaseAndOptionalBuildNumber)
{
    const Parsed cases[] = {
        {"1.2.3", "1.2.3+0", "1.2.3"},
        {"  1.2.3+7 \t\n", "1.2.3+7", "1.2.3"},
        {"01.002.3+0009", "1.2.3+9", "1.2.3"},
        {"0.0.0", "0.0.0+0", "0.0.0"},
        {"9223372036854775807.0.0+9223372036854775807", "9223372036854775807.0.0+9223372036854775807",
         "9223372036854775807.0.0"},
    };
    for (const auto& [text, printed, release] : cases) {
        const auto version = AppVersion::parse(text);
        EXPECT_EQ(version.toString(), printed) << text;
        EXPECT_EQ(version.releaseVersion(), release) << text;
    }
    const auto version = AppVersion::parse("4.5.6+7");
    EXPECT_EQ(std::tuple(version.major(), version.minor(), version.patch(), version.build()), std::tuple(4, 5, 6, 7));
}

TEST(AppVersionTest, RefusesEveryOtherText)
{
    const std::string cases[] = {
        "", " ", "1.2", "1.2.3.4", "v1.2.3", "1.2.3-beta", "1.2.3+", "1.2.3+b7", "1..3", ".1.2.3", "1.2.3 +4",
        "1.2.3+4+5", "-1.2.3", "1.-2.3", "+1.2.3", "1.2.3+-4", "1,2,3", "1.2.3\n4",
        "\xD9\xA1.2.3",                         // an Arabic-Indic digit one
        "\xEF\xBC\x91.2.3",                     // a full-width digit one
        "9223372036854775808.0.0",              // one above the largest signed 64-bit integer
        "1.2.3+99999999999999999999",
    };
    for (const auto& text : cases) {
        try {
            static_cast<void>(AppVersion::parse(text));
            ADD_FAILURE() << "parsed " << text;
        } catch (const FormatException& error) {
            EXPECT_EQ(error.message(), "Invalid application version.") << text;
        }
    }
}

TEST(AppVersionTest, OrdersByEveryNumberBuildIncluded)
{
    // Each version is older than the next.
    const char* ascending[] = {"0.0.0", "0.0.1", "0.1.0", "1.0.0", "1.2.0", "1.2.0+4", "1.2.0+5", "1.2.0+6",
                               "1.2.1", "1.99.99+999", "2.0.0"};
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        const auto older = AppVersion::parse(ascending[i]);
        const auto newer = AppVersion::parse(ascending[i + 1]);
        EXPECT_LT(older.compareTo(newer), 0) << ascending[i] << " < " << ascending[i + 1];
        EXPECT_GT(newer.compareTo(older), 0) << ascending[i + 1] << " > " << ascending[i];
    }
    EXPECT_EQ(AppVersion::parse("1.2.0").compareTo(AppVersion::parse("1.2.0+0")), 0);
    EXPECT_EQ(AppVersion::parse("01.2.0+5").compareTo(AppVersion::parse("1.2.0+05")), 0);
}

} // namespace
