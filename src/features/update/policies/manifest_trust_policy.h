#pragma once

#include <string>
#include <vector>

namespace corvane {

// One trusted manifest signing key: the public half of an RSA key pair, in lower-case hexadecimal
// with the most significant digit first.
struct ManifestVerificationKey {
    std::string keyId;
    std::string algorithm;
    std::string modulusHex;
    std::string exponentHex;

    // True when the key id has the form of an envelope's key id and both numbers are non-empty
    // lower-case hexadecimal.
    [[nodiscard]] bool isStructurallyValid() const;
};

// The keys whose signatures the updater believes, in order; an envelope's key id selects one.
[[nodiscard]] const std::vector<ManifestVerificationKey>& trustedManifestKeys();

} // namespace corvane
