#pragma once

#include "core/network/network_library.h"
#include "features/update/models/rsa_pss_signature.h"
#include "features/update/services/check/manifest_signature_verifier.h"

#include <string_view>

namespace corvane {

// The production manifest signature verifier. The update feed serves Windows only, so only there
// does it check signatures; elsewhere it refuses at once and no update check gets past it.
// On Linux every check ends in `unavailableMessage`. The check itself (RsaPssSignature) is in
// the network library, with the rest of the code on OpenSSL.
class WindowsManifestSignatureService final : public ManifestSignatureVerifier {
public:
    static constexpr std::string_view unavailableMessage =
        "Manifest signature verification is only available on Windows.";
    static constexpr NetworkLibrary::Entry<decltype(RsaPssSignature::verify)> signatureEntry{"RsaPssSignature::verify"};

    [[nodiscard]] QCoro::Task<bool> verify(ManifestVerificationKey key, std::vector<std::uint8_t> payload,
                                           std::vector<std::uint8_t> signature) override;
};

} // namespace corvane
