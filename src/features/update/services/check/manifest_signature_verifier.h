#pragma once

#include "features/update/policies/manifest_trust_policy.h"

#include <QCoro/QCoroTask>

#include <cstdint>
#include <vector>

namespace corvane {

// Checks a manifest envelope's signature for the update check, which is given one verifier and
// never knows how it works (the production one, or one built for a test).
class ManifestSignatureVerifier {
public:
    virtual ~ManifestSignatureVerifier() = default;

    // Yields true when signature is valid for payload under key, false when it is not. Fails with
    // ManifestSignatureVerificationException when the check cannot be carried out. The arguments
    // are taken by value so that an implementation that suspends holds its own copies.
    [[nodiscard]] virtual QCoro::Task<bool> verify(ManifestVerificationKey key, std::vector<std::uint8_t> payload,
                                                   std::vector<std::uint8_t> signature) = 0;
};

} // namespace corvane
