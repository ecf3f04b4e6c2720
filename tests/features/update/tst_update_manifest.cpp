#include "core/format_exception.h"
#include "features/update/models/update_manifest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

using corvane::AppVersion;
using corvane::FormatException;
using corvane::UpdateManifest;
using nlohmann::json;

namespace {

const std::string digest = "3f79bb7b435b05321651daefd374cdc681dc06faa65e374e38337b88ca046dea";
const std::string installer =
    "https://updates.corvane.one/v1/windows-x64/releases/CORVANE-ONE-1.4.2-build37-windows-x64.exe";
const std::string grinning = "\xF0\x9F\x98\x80"; // U+1F600, two UTF-16 code units

json validManifest()
{
    return {{"schema_version", 1},
            {"channel", "stable"},
            {"platform", "windows-x64"},
            {"published_at", "2026-01-15T09:30:00Z"},
            {"version", "1.4.2+37"},
            {"minimum_supported_version", "1.2.0"},
            {"mandatory", false},
            {"installer_url", installer},
            {"installer_sha256", digest},
            {"installer_size_bytes", 73400320},
            {"release_notes", "Faster sign-in."}};
}

std::string fromJsonMessage(const json& object)
{
    try {
        static_cast<void>(UpdateManifest::fromJson(object));
    } catch (const FormatException& error) {
        return error.message();
    }
    return "(accepted)";
}

std::string repeated(const std::string& text, std::size_t times)
{
    std::string result;
    for (std::size_t i = 0; i < times; ++i)
        result += text;
    return result;
}

TEST(UpdateManifestTest, ReadsEveryFieldTrimmed)
{
    auto object = validManifest();
    object["channel"] = " stable\n";
    object["platform"] = "\twindows-x64 ";
    object["version"] = " 1.4.2+37 ";
    object["mandatory"] = true;
    object["installer_url"] = "  https://updates.corvane.one:443/v1/windows-x64/releases/CORVANE-ONE-1.4.2-build37-windows-x64.exe ";
    object["installer_sha256"] = " 3F79BB7B435B05321651DAEFD374CDC681DC06FAA65E374E38337B88CA046DEA ";
    object["release_notes"] = "\n  Faster sign-in.\n\n";

    const auto manifest = UpdateManifest::fromJson(object);
    EXPECT_EQ(manifest.channel(), "stable");
    EXPECT_EQ(manifest.platform(), "windows-x64");
    EXPECT_EQ(manifest.version().toString(), "1.4.2+37");
    EXPECT_EQ(manifest.minimumSupportedVersion().toString(), "1.2.0+0");
    EXPECT_TRUE(manifest.mandatory());
    EXPECT_EQ(manifest.installerUrl().toString(), installer);
    EXPECT_EQ(manifest.installerSha256(), digest);
    EXPECT_EQ(manifest.installerSizeBytes(), 73400320);
    EXPECT_EQ(manifest.releaseNotes(), "Faster sign-in.");
}

struct ManifestCase {
    std::string name;
    std::function<void(json&)> change;
    std::string message; // empty: accepted
};

void PrintTo(const ManifestCase& c, std::ostream* os)
{
    *os << c.name;
}

class ManifestRule : public testing::TestWithParam<ManifestCase> {};

TEST_P(ManifestRule, DecidesWithItsOwnMessage)
{
    auto object = validManifest();
    GetParam().change(object);
    EXPECT_EQ(fromJsonMessage(object), GetParam().message.empty() ? "(accepted)" : GetParam().message);
}

std::function<void(json&)> with(const char* key, json value)
{
    return [key, value](json& object) { object[key] = value; };
}

const std::string schema = "Unexpected update manifest schema.";
const std::string invalid = "Invalid update manifest.";
const std::string notUtc = "Update publication time must use UTC.";
const std::string badTime = "Invalid update publication time.";
const std::string badVersion = "Invalid application version.";
const std::string badUrl = "Invalid secure installer URL.";
const std::string notesTooLarge = "Update release notes are too large.";
const std::string badDigest = "Invalid installer SHA-256.";

INSTANTIATE_TEST_SUITE_P(Schema, ManifestRule, testing::Values(
    ManifestCase{"a twelfth key", with("signature", "x"), schema},
    ManifestCase{"a twelfth key beside a wrong type", [](json& o) { o["extra"] = 1; o["mandatory"] = "true"; }, schema},
    ManifestCase{"release_notes missing", [](json& o) { o.erase("release_notes"); }, schema},
    ManifestCase{"a key in another case", [](json& o) { o["Channel"] = o["channel"]; o.erase("channel"); }, schema},
    ManifestCase{"not an object", [](json& o) { o = json::array(); }, schema}));

INSTANTIATE_TEST_SUITE_P(Types, ManifestRule, testing::Values(
    ManifestCase{"release_notes null", with("release_notes", nullptr), invalid},
    ManifestCase{"mandatory the string true", with("mandatory", "true"), invalid},
    ManifestCase{"mandatory the number 1", with("mandatory", 1), invalid},
    ManifestCase{"schema_version 1.0", with("schema_version", 1.0), invalid},
    ManifestCase{"schema_version the string 1", with("schema_version", "1"), invalid},
    ManifestCase{"installer_size_bytes a fraction", with("installer_size_bytes", 10.5), invalid},
    ManifestCase{"installer_size_bytes above the signed 64-bit range",
                 with("installer_size_bytes", 18446744073709551615ull), invalid},
    ManifestCase{"version a number", with("version", 1), invalid},
    ManifestCase{"installer_url an object", with("installer_url", json::object()), invalid},
    ManifestCase{"a wrong type before a wrong schema version",
                 [](json& o) { o["schema_version"] = 2; o["platform"] = false; }, invalid}));

INSTANTIATE_TEST_SUITE_P(Fields, ManifestRule, testing::Values(
    ManifestCase{"schema_version 2", with("schema_version", 2), "Unsupported update manifest schema."},
    // published_at
    ManifestCase{"an offset instead of Z", with("published_at", "2026-01-15T09:30:00+00:00"), notUtc},
    ManifestCase{"a lower-case z", with("published_at", "2026-01-15T09:30:00z"), notUtc},
    ManifestCase{"empty publication time", with("published_at", ""), notUtc},
    ManifestCase{"a date without time of day", with("published_at", "2026-01-15Z"), badTime},
    ManifestCase{"a word", with("published_at", "yesterdayZ"), badTime},
    ManifestCase{"a lone Z", with("published_at", "Z"), badTime},
    ManifestCase{"February 30th", with("published_at", "2026-02-30T09:30:00Z"), badTime},
    ManifestCase{"February 29th of a common year", with("published_at", "2026-02-29T09:30:00Z"), badTime},
    ManifestCase{"February 29th of a leap year", with("published_at", "2028-02-29T09:30:00Z"), ""},
    ManifestCase{"hour 24", with("published_at", "2026-01-15T24:00:00Z"), badTime},
    ManifestCase{"month 13", with("published_at", "2026-13-15T09:30:00Z"), badTime},
    ManifestCase{"no seconds", with("published_at", "2026-01-15T09:30Z"), badTime},
    ManifestCase{"a dot without fraction digits", with("published_at", "2026-01-15T09:30:00.Z"), badTime},
    ManifestCase{"a fraction of a second", with("published_at", "2026-01-15T09:30:00.123456Z"), ""},
    ManifestCase{"surrounding spaces", with("published_at", "  2026-01-15T09:30:00Z \n"), ""},
    ManifestCase{"a space instead of T", with("published_at", "2026-01-15 09:30:00Z"), badTime},
    ManifestCase{"an offset followed by Z", with("published_at", "2026-01-15T09:30:00+01:00Z"), badTime},
    // versions
    ManifestCase{"version with a v", with("version", "v1.4.2"), badVersion},
    ManifestCase{"minimum version of two numbers", with("minimum_supported_version", "1.2"), badVersion},
    ManifestCase{"a bad version before a bad URL",
                 [](json& o) { o["version"] = "x"; o["installer_url"] = "http://a/"; }, badVersion},
    // installer_url
    ManifestCase{"http", with("installer_url", "http://updates.corvane.one/v1/windows-x64/releases/a.exe"), badUrl},
    ManifestCase{"user information", with("installer_url", "https://user@updates.corvane.one/a.exe"), badUrl},
    ManifestCase{"empty user information", with("installer_url", "https://@updates.corvane.one/a.exe"), badUrl},
    ManifestCase{"port 8443", with("installer_url", "https://updates.corvane.one:8443/a.exe"), badUrl},
    ManifestCase{"port 443", with("installer_url", "https://updates.corvane.one:443/a.exe"), ""},
    ManifestCase{"a fragment", with("installer_url", "https://updates.corvane.one/a.exe#x"), badUrl},
    ManifestCase{"an empty fragment", with("installer_url", "https://updates.corvane.one/a.exe#"), badUrl},
    ManifestCase{"no host", with("installer_url", "https:///a.exe"), badUrl},
    ManifestCase{"no authority", with("installer_url", "https:a.exe"), badUrl},
    ManifestCase{"a relative reference", with("installer_url", "/v1/windows-x64/releases/a.exe"), badUrl},
    ManifestCase{"no URL at all", with("installer_url", "https://exa mple.com/"), badUrl},
    ManifestCase{"HTTPS in upper case, another host (judged later)", with("installer_url", "HTTPS://Other.Example/a.exe"), ""},
    // release_notes: counted in UTF-16 code units after trimming
    ManifestCase{"8000 ASCII characters", with("release_notes", std::string(8000, 'n')), ""},
    ManifestCase{"8001 ASCII characters", with("release_notes", std::string(8001, 'n')), notesTooLarge},
    ManifestCase{"4000 characters outside the BMP (8000 units)", with("release_notes", repeated(grinning, 4000)), ""},
    ManifestCase{"4000 characters outside the BMP and one more unit",
                 with("release_notes", repeated(grinning, 4000) + "."), notesTooLarge},
    ManifestCase{"7999 units ending in a character outside the BMP",
                 with("release_notes", std::string(7997, 'n') + grinning), ""},
    ManifestCase{"8001 units with a character outside the BMP last",
                 with("release_notes", std::string(7999, 'n') + grinning), notesTooLarge},
    ManifestCase{"8000 units of accented text (two UTF-8 bytes each)",
                 with("release_notes", repeated("\xC3\xA9", 8000)), ""},
    ManifestCase{"8000 units with surrounding white space",
                 with("release_notes", "  \n" + repeated(grinning, 4000) + "\t \n"), ""},
    ManifestCase{"empty release notes", with("release_notes", "   "), ""},
    ManifestCase{"too large notes before a bad digest",
                 [](json& o) { o["release_notes"] = std::string(8001, 'n'); o["installer_sha256"] = ""; }, notesTooLarge},
    // installer_sha256
    ManifestCase{"63 digits", with("installer_sha256", digest.substr(1)), badDigest},
    ManifestCase{"65 digits", with("installer_sha256", digest + "0"), badDigest},
    ManifestCase{"a non-hexadecimal letter", with("installer_sha256", "g" + digest.substr(1)), badDigest},
    ManifestCase{"upper-case digits", with("installer_sha256", "ABCDEF" + digest.substr(6)), ""},
    // installer_size_bytes
    ManifestCase{"size 0", with("installer_size_bytes", 0), "Invalid installer size."},
    ManifestCase{"size -1", with("installer_size_bytes", -1), "Invalid installer size."},
    ManifestCase{"size 1", with("installer_size_bytes", 1), ""},
    ManifestCase{"the largest size", with("installer_size_bytes", 9223372036854775807ll), ""},
    // version policy
    ManifestCase{"minimum equal to the version", with("minimum_supported_version", "1.4.2+37"), ""},
    ManifestCase{"minimum one build newer",
                 [](json& o) { o["version"] = "1.2.0"; o["minimum_supported_version"] = "1.2.0+1"; },
                 "Invalid update version policy."},
    ManifestCase{"a bad size before a bad version policy",
                 [](json& o) { o["installer_size_bytes"] = 0; o["minimum_supported_version"] = "9.0.0"; },
                 "Invalid installer size."}));

TEST(UpdateManifestTest, KeepsTheDigestInLowerCase)
{
    auto object = validManifest();
    object["installer_sha256"] = "ABCDEF" + digest.substr(6);
    EXPECT_EQ(UpdateManifest::fromJson(object).installerSha256(), "abcdef" + digest.substr(6));
}

struct UpdateNeed {
    bool mandatory;
    std::string installed;
    bool required;
    bool available;
};

TEST(UpdateManifestTest, TellsWhetherAnInstallationMayAndMustUpdate)
{
    // The manifest offers 1.4.2+37 and supports installations from 1.2.0 on.
    const UpdateNeed cases[] = {
        {false, "1.1.9+99", true, true},
        {false, "1.2.0", false, true},
        {false, "1.4.2+36", false, true},
        {false, "1.4.2+37", false, false},
        {false, "1.5.0", false, false},
        {true, "1.4.2+36", true, true},
        {true, "1.4.2+37", true, false},
        {true, "9.0.0", true, false},
    };
    for (const auto& [mandatory, installed, required, available] : cases) {
        auto object = validManifest();
        object["mandatory"] = mandatory;
        const auto manifest = UpdateManifest::fromJson(object);
        const auto version = AppVersion::parse(installed);
        EXPECT_EQ(manifest.requiresUpdateFor(version), required) << installed << " mandatory " << mandatory;
        EXPECT_EQ(manifest.isUpdateAvailableFor(version), available) << installed;
    }
}

} // namespace
