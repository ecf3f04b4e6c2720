// The base64url decoder on any text. A text that decodes is the one encoding of its bytes, and
// any bytes encode to a text that decodes back to them.
#include "core/format_exception.h"
#include "core/text/trim.h"
#include "features/update/models/signed_update_manifest_envelope.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

using corvane::SignedUpdateManifestEnvelope;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto bytes = SignedUpdateManifestEnvelope::decodeBase64UrlNoPadding(text, "payload");
        if (SignedUpdateManifestEnvelope::encodeBase64UrlNoPadding(bytes) != corvane::trim(text))
            std::abort();
    } catch (const corvane::FormatException&) {
    }

    const std::vector<std::uint8_t> raw(data, data + size);
    if (size > 0
        && SignedUpdateManifestEnvelope::decodeBase64UrlNoPadding(
               SignedUpdateManifestEnvelope::encodeBase64UrlNoPadding(raw), "payload")
            != raw)
        std::abort();
    return 0;
}
