#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// One pinned public key of the installer's publisher: the SHA-256 digest of its X.509
// SubjectPublicKeyInfo in DER form, as 64 lower-case hexadecimal digits.
struct PublisherSpkiPin {
    std::string sha256Hex;

    friend bool operator==(const PublisherSpkiPin&, const PublisherSpkiPin&) = default;
};

// The publisher pins an installer's signer must match.
class PublisherPinPolicy {
public:
    static constexpr std::string_view invalidPinMessage = "Invalid publisher key pin.";

    // The pins compiled into this build.
    PublisherPinPolicy();
    explicit PublisherPinPolicy(std::vector<PublisherSpkiPin> pins);

    // A new list of the pins in their configured order. Throws FormatException(invalidPinMessage)
    // when a pin is not a SHA-256 digest in lower-case hexadecimal or appears twice.
    [[nodiscard]] std::vector<PublisherSpkiPin> validatePins() const;

private:
    std::vector<PublisherSpkiPin> pins_;
};

} // namespace corvane
