#include "features/update/policies/manifest_trust_policy.h"

#include "core/text/hex_text.h"
#include "features/update/models/signed_update_manifest_envelope.h"

namespace corvane {

bool ManifestVerificationKey::isStructurallyValid() const
{
    return SignedUpdateManifestEnvelope::isValidKeyId(keyId) && isLowerHex(modulusHex) && isLowerHex(exponentHex);
}

const std::vector<ManifestVerificationKey>& trustedManifestKeys()
{
    static const std::vector<ManifestVerificationKey> keys = {
        {CORVANE_MANIFEST_KEY_ID, std::string(SignedUpdateManifestEnvelope::rsaPssSha256), CORVANE_MANIFEST_KEY_MODULUS,
         CORVANE_MANIFEST_KEY_EXPONENT},
    };
    return keys;
}

} // namespace corvane
