#pragma once

#include "core/uri/uri.h"
#include "features/update/models/app_version.h"
#include "features/update/models/update_manifest.h"

#include <optional>

#include <string>
#include <string_view>

// The compiled-in address rules of the updater and its downgrade test. Every answer is true or
// false; the update check turns a false answer into its own failure.
namespace corvane::UpdateSecurityPolicy {

inline constexpr std::string_view manifestPath = "/v1/windows-x64/manifest.json";
inline constexpr std::string_view releasesPath = "/v1/windows-x64/releases/";

// The update server host of this build, a lower-case DNS name.
[[nodiscard]] const std::string& updateServerHost();

// https://<update server host>/v1/windows-x64/manifest.json, built on first use.
[[nodiscard]] const Uri& manifestUri();

// https on the update server host, with no explicit port, no user information and no fragment.
[[nodiscard]] bool isTrustedUpdateUri(const Uri& url);
// The manifest's address exactly, without any query part.
[[nodiscard]] bool isTrustedManifestUri(const Uri& url);
// A release installer lying directly in the releases folder, named
// CORVANE-ONE-<major>.<minor>.<patch>-build<number>-windows-x64.exe, without any query part.
[[nodiscard]] bool isTrustedInstallerUri(const Uri& url);

// Why the update check refuses a manifest whose signature it has verified, or none when it takes
// it: a channel other than "stable", a platform other than this build's, an installer address
// outside the rule above. The publisher's signing tool refuses the same.
[[nodiscard]] std::optional<std::string_view> manifestRefusal(const UpdateManifest& manifest);

// True when candidate is older than installed, build number included.
[[nodiscard]] bool isDowngrade(const AppVersion& candidate, const AppVersion& installed);

} // namespace corvane::UpdateSecurityPolicy
