#pragma once

#include "core/uri/uri.h"
#include "features/update/models/app_version.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace corvane {

// The verified payload of a signed envelope: the newest release, its installer and its version
// policy. Channel, platform and the installer's host and path are judged by the update check.
class UpdateManifest {
public:
    static constexpr std::size_t maxReleaseNotesUtf16Units = 8000;

    // Reads the eleven keys strictly, in a fixed order of checks; the first failing check throws
    // its FormatException. The publication time is checked, not kept.
    [[nodiscard]] static UpdateManifest fromJson(const nlohmann::json& object);

    [[nodiscard]] const std::string& channel() const { return channel_; }
    [[nodiscard]] const std::string& platform() const { return platform_; }
    [[nodiscard]] const AppVersion& version() const { return version_; }
    [[nodiscard]] const AppVersion& minimumSupportedVersion() const { return minimumSupportedVersion_; }
    [[nodiscard]] bool mandatory() const { return mandatory_; }
    [[nodiscard]] const Uri& installerUrl() const { return installerUrl_; }
    // 64 lower-case hexadecimal digits.
    [[nodiscard]] const std::string& installerSha256() const { return installerSha256_; }
    [[nodiscard]] std::int64_t installerSizeBytes() const { return installerSizeBytes_; }
    [[nodiscard]] const std::string& releaseNotes() const { return releaseNotes_; }

    // True when the publisher requires this update of the installed version.
    [[nodiscard]] bool requiresUpdateFor(const AppVersion& installed) const;
    // True when this release is newer than the installed version.
    [[nodiscard]] bool isUpdateAvailableFor(const AppVersion& installed) const;

private:
    UpdateManifest(std::string channel, std::string platform, AppVersion version, AppVersion minimumSupportedVersion,
                   bool mandatory, Uri installerUrl, std::string installerSha256, std::int64_t installerSizeBytes,
                   std::string releaseNotes);

    std::string channel_;
    std::string platform_;
    AppVersion version_;
    AppVersion minimumSupportedVersion_;
    bool mandatory_;
    Uri installerUrl_;
    std::string installerSha256_;
    std::int64_t installerSizeBytes_;
    std::string releaseNotes_;
};

} // namespace corvane
