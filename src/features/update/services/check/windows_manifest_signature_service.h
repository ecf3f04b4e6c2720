#pragma once

#include "features/update/services/check/manifest_signature_verifier.h"

#include <string_view>

namespace corvane {

// The production manifest signature verifier. The update feed serves Windows only, so only there
// does it check signatures; elsewhere it refuses at once and no update check gets past it.
// On Linux every check ends in `unavailableMessage`.
class WindowsManifestSignatureService final : public ManifestSignatureVerifier {
public:
    static constexpr std::string_view unavailableMessage =
        "Manifest signature verification is only available on Windows.";

    [[nodiscard]] QCoro::Task<bool> verify(ManifestVerificationKey key, std::vector<std::uint8_t> payload,
                                           std::vector<std::uint8_t> signature) override;
};

} // namespace corvane
