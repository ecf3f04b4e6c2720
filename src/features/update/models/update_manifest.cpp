#include "features/update/models/update_manifest.h"

#include "core/format_exception.h"
#include "core/json/strict_json.h"
#include "core/text/hex_text.h"
#include "core/text/trim.h"
#include "core/text/utf8_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace corvane {
namespace {

[[noreturn]] void fail(std::string_view message)
{
    throw FormatException(std::string(message));
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The number written by the `count` ASCII digits at text[at], or none.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!isAsciiDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// The ISO 8601 extended form YYYY-MM-DDTHH:MM:SS with an optional fraction of a second after ".",
// ending in "Z": a real calendar date and time of day in UTC.
bool isUtcDateTime(std::string_view text)
{
    constexpr std::string_view pattern = "0000-00-00T00:00:00";
    if (text.size() < pattern.size() + 1 || !text.ends_with('Z'))
        return false;
    for (const std::size_t at : {4u, 7u})
        if (text[at] != '-')
            return false;
    if (text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return false;
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    const auto hour = digitsAt(text, 11, 2);
    const auto minute = digitsAt(text, 14, 2);
    const auto second = digitsAt(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return false;
    if (*month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) || *hour > 23 || *minute > 59
        || *second > 59)
        return false;
    auto fraction = text.substr(pattern.size(), text.size() - pattern.size() - 1);
    if (fraction.empty())
        return true;
    return fraction.size() >= 2 && fraction.front() == '.' && std::ranges::all_of(fraction.substr(1), isAsciiDigit);
}

std::optional<Uri> secureInstallerUrl(std::string_view text)
{
    try {
        auto url = Uri::parse(text);
        if (url.scheme() == "https" && !url.host().empty() && !url.hasUserInfo() && !url.hasPort()
            && !url.hasFragment())
            return url;
    } catch (const FormatException&) {
    }
    return std::nullopt;
}

} // namespace

UpdateManifest::UpdateManifest(std::string channel, std::string platform, AppVersion version,
                               AppVersion minimumSupportedVersion, bool mandatory, Uri installerUrl,
                               std::string installerSha256, std::int64_t installerSizeBytes, std::string releaseNotes)
    : channel_(std::move(channel)), platform_(std::move(platform)), version_(version),
      minimumSupportedVersion_(minimumSupportedVersion), mandatory_(mandatory), installerUrl_(std::move(installerUrl)),
      installerSha256_(std::move(installerSha256)), installerSizeBytes_(installerSizeBytes),
      releaseNotes_(std::move(releaseNotes))
{
}

UpdateManifest UpdateManifest::fromJson(const nlohmann::json& object)
{
    if (!hasExactKeys(object, {"schema_version", "channel", "platform", "published_at", "version",
                               "minimum_supported_version", "mandatory", "installer_url", "installer_sha256",
                               "installer_size_bytes", "release_notes"}))
        fail("Unexpected update manifest schema.");
    const auto text = [&object](const char* key) -> std::string_view {
        return object.at(key).get_ref<const std::string&>();
    };
    const bool typesMatch = isInt64(object.at("schema_version")) && isInt64(object.at("installer_size_bytes"))
        && object.at("mandatory").is_boolean()
        && std::ranges::all_of(std::array{"channel", "platform", "published_at", "version", "minimum_supported_version",
                                          "installer_url", "installer_sha256", "release_notes"},
                               [&object](const char* key) { return object.at(key).is_string(); });
    if (!typesMatch)
        fail("Invalid update manifest.");
    if (object.at("schema_version").get<std::int64_t>() != 1)
        fail("Unsupported update manifest schema.");

    const auto publishedAt = trim(text("published_at"));
    if (!publishedAt.ends_with('Z'))
        fail("Update publication time must use UTC.");
    if (!isUtcDateTime(publishedAt))
        fail("Invalid update publication time.");

    const auto version = AppVersion::parse(text("version"));
    const auto minimumSupportedVersion = AppVersion::parse(text("minimum_supported_version"));

    auto installerUrl = secureInstallerUrl(trim(text("installer_url")));
    if (!installerUrl)
        fail("Invalid secure installer URL.");

    const auto releaseNotes = trim(text("release_notes"));
    if (utf16Length(releaseNotes) > maxReleaseNotesUtf16Units)
        fail("Update release notes are too large.");

    std::string installerSha256(trim(text("installer_sha256")));
    std::ranges::transform(installerSha256, installerSha256.begin(), asciiLower);
    if (installerSha256.size() != 64 || !isLowerHex(installerSha256))
        fail("Invalid installer SHA-256.");

    const auto installerSizeBytes = object.at("installer_size_bytes").get<std::int64_t>();
    if (installerSizeBytes < 1)
        fail("Invalid installer size.");

    if (minimumSupportedVersion > version)
        fail("Invalid update version policy.");

    return UpdateManifest(std::string(trim(text("channel"))), std::string(trim(text("platform"))), version,
                          minimumSupportedVersion, object.at("mandatory").get<bool>(), std::move(*installerUrl),
                          std::move(installerSha256), installerSizeBytes, std::string(releaseNotes));
}

bool UpdateManifest::requiresUpdateFor(const AppVersion& installed) const
{
    return mandatory_ || installed < minimumSupportedVersion_;
}

bool UpdateManifest::isUpdateAvailableFor(const AppVersion& installed) const
{
    return version_ > installed;
}

} // namespace corvane
