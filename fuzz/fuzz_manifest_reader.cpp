// The manifest reader on any payload, as the update check hands it over once the signature has
// been verified: decoded JSON whose root is an object. A manifest that is read must keep its rules.
#include "core/format_exception.h"
#include "features/update/models/hex_text.h"
#include "features/update/models/update_manifest.h"
#include "features/update/models/utf8_text.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>

using corvane::UpdateManifest;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        return 0;
    try {
        const auto manifest = UpdateManifest::fromJson(document);
        const auto& url = manifest.installerUrl();
        if (corvane::utf16Length(manifest.releaseNotes()) > UpdateManifest::maxReleaseNotesUtf16Units
            || manifest.minimumSupportedVersion() > manifest.version() || manifest.installerSizeBytes() < 1
            || manifest.installerSha256().size() != 64 || !corvane::isLowerHex(manifest.installerSha256())
            || url.scheme() != "https" || url.host().empty() || url.hasUserInfo() || url.hasPort()
            || url.hasFragment())
            std::abort();
    } catch (const corvane::FormatException&) {
    }
    return 0;
}
