// The update server's address rules on any text. An installer address the rule takes is https on
// the update server host, names one release installer directly in the releases folder, and keeps
// its verdict when printed and parsed again; the manifest address rule takes the manifest's path only.
#include "core/format_exception.h"
#include "core/uri/uri.h"
#include "features/update/policies/update_security_policy.h"
#include "fuzz_check.h"

#include <regex>

using corvane::Uri;
using corvane::fuzz::mustSucceed;
using corvane::fuzz::require;
namespace policy = corvane::UpdateSecurityPolicy;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::regex installerName(R"(CORVANE-ONE-\d+\.\d+\.\d+-build\d+-windows-x64\.exe)");
    try {
        const auto url = Uri::parse(corvane::fuzz::inputText(data, size));
        const bool trusted = policy::isTrustedUpdateUri(url);
        const bool installer = policy::isTrustedInstallerUri(url);
        const bool manifest = policy::isTrustedManifestUri(url);
        require(!(installer || manifest) || trusted);
        if (trusted)
            require(url.scheme() == "https" && url.host() == policy::updateServerHost() && !url.hasPort()
                    && url.userInfo().value_or("").empty() && !url.hasFragment());
        if (installer) {
            const std::string_view path = url.path();
            require(!url.hasQuery() && path.starts_with(policy::releasesPath)
                    && std::regex_match(std::string(path.substr(policy::releasesPath.size())), installerName));
        }
        if (manifest)
            require(!url.hasQuery() && url.path() == policy::manifestPath);

        const auto again = mustSucceed([&] { return Uri::parse(url.toString()); });
        require(policy::isTrustedInstallerUri(again) == installer && policy::isTrustedManifestUri(again) == manifest);
    } catch (const corvane::FormatException&) {
    }
    return 0;
}
