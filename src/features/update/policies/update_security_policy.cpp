#include "features/update/policies/update_security_policy.h"

#include <algorithm>

namespace corvane::UpdateSecurityPolicy {
namespace {

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Removes prefix from the front of text; false when text does not begin with it.
bool takePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Removes one or more ASCII digits from the front of text; false when there is none.
bool takeDigits(std::string_view& text)
{
    const auto count = std::ranges::find_if_not(text, isAsciiDigit) - text.begin();
    text.remove_prefix(static_cast<std::size_t>(count));
    return count > 0;
}

// ^CORVANE-ONE-\d+\.\d+\.\d+-build\d+-windows-x64\.exe$
bool isInstallerFileName(std::string_view name)
{
    return takePrefix(name, "CORVANE-ONE-") && takeDigits(name) && takePrefix(name, ".") && takeDigits(name)
        && takePrefix(name, ".") && takeDigits(name) && takePrefix(name, "-build") && takeDigits(name)
        && name == "-windows-x64.exe";
}

bool isControlCharacter(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code < 32 || code == 127;
}

} // namespace

const std::string& updateServerHost()
{
    static const std::string host = CORVANE_UPDATE_HOST;
    return host;
}

const Uri& manifestUri()
{
    static const Uri uri = Uri::parse("https://" + updateServerHost() + std::string(manifestPath));
    return uri;
}

bool isTrustedUpdateUri(const Uri& url)
{
    return url.scheme() == "https" && url.host() == updateServerHost() && !url.hasPort()
        && url.userInfo().value_or("").empty() && !url.hasFragment();
}

bool isTrustedManifestUri(const Uri& url)
{
    return isTrustedUpdateUri(url) && url.path() == manifestPath && !url.hasQuery();
}

bool isTrustedInstallerUri(const Uri& url)
{
    if (!isTrustedUpdateUri(url) || url.hasQuery())
        return false;
    std::string_view fileName = url.path();
    if (!takePrefix(fileName, releasesPath) || fileName.empty())
        return false;
    if (fileName.find_first_of("/\\") != std::string_view::npos || std::ranges::any_of(fileName, isControlCharacter))
        return false;
    return isInstallerFileName(fileName);
}

std::optional<std::string_view> manifestRefusal(const UpdateManifest& manifest)
{
    if (manifest.channel() != "stable")
        return "Update channel mismatch.";
    if (manifest.platform() != "windows-x64")
        return "Update platform mismatch.";
    if (!isTrustedInstallerUri(manifest.installerUrl()))
        return "Installer URL is not trusted.";
    return std::nullopt;
}

bool isDowngrade(const AppVersion& candidate, const AppVersion& installed)
{
    return candidate.compareTo(installed) < 0;
}

} // namespace corvane::UpdateSecurityPolicy
