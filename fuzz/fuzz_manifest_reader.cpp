// The manifest reader on any payload, as the update check hands it over once the signature has
// been verified: decoded JSON whose root is an object, the input as it is and deepened around the
// nesting bound. A manifest that is read must keep its rules.
#include "core/format_exception.h"
#include "core/text/hex_text.h"
#include "core/text/utf8_text.h"
#include "features/update/models/update_manifest.h"
#include "fuzz_check.h"

using corvane::UpdateManifest;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    corvane::fuzz::forEachDocument(data, size, [](const nlohmann::json& document) {
        if (!document.is_object())
            return;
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
    });
    return 0;
}
