// The signed envelope reader on any document, as the update check hands it over: decoded JSON
// whose root is an object, the input as it is and deepened around the nesting bound. An envelope
// that is read must keep every size and encoding rule.
#include "core/format_exception.h"
#include "core/text/utf8_text.h"
#include "features/update/models/signed_update_manifest_envelope.h"
#include "fuzz_check.h"

using corvane::SignedUpdateManifestEnvelope;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    corvane::fuzz::forEachDocument(data, size, [](const nlohmann::json& document) {
        if (!document.is_object())
            return;
        try {
            const auto envelope = SignedUpdateManifestEnvelope::fromJson(document);
            const auto payload = envelope.payloadUtf8();
            const auto signatureSize = envelope.signatureBytes().size();
            if (payload.empty() || payload.size() > SignedUpdateManifestEnvelope::maxPayloadBytes
                || !corvane::isValidUtf8(payload) || signatureSize < SignedUpdateManifestEnvelope::minSignatureBytes
                || signatureSize > SignedUpdateManifestEnvelope::maxSignatureBytes
                || !SignedUpdateManifestEnvelope::isValidKeyId(envelope.keyId()))
                std::abort();
        } catch (const corvane::FormatException&) {
        }
    });
    return 0;
}
