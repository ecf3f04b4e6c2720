#pragma once

#include "features/update/policies/manifest_trust_policy.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace corvane::RsaPssSignature {

// The one parameter set of manifest signatures, shared by the verifier and the publisher's
// signing tool: RSA-PSS over SHA-256, MGF1 with SHA-256, a salt as long as the digest.
inline constexpr std::string_view digestName = "SHA256";
inline constexpr int saltLength = 32;

inline constexpr std::string_view unusableKeyMessage = "Manifest verification key cannot be used.";
inline constexpr std::string_view unavailableMessage = "Manifest signature verification could not be carried out.";

// True when signature is a valid RSA-PSS signature of payload under the key's modulus and
// exponent with exactly the parameters above; a salt of another length or another padding
// scheme is invalid. Throws ManifestSignatureVerificationException(unusableKeyMessage) when the
// key entry is no usable RSA-PSS public key, and (unavailableMessage) when the crypto library
// cannot run the check.
[[nodiscard]] bool verify(const ManifestVerificationKey& key, std::span<const std::uint8_t> payload,
                          std::span<const std::uint8_t> signature);

} // namespace corvane::RsaPssSignature
