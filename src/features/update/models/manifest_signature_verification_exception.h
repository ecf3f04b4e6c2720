#pragma once

#include <stdexcept>
#include <string>

namespace corvane {

// Raised when a manifest signature cannot be checked at all (as opposed to a signature that is
// checked and found invalid); `message` is passed on to the user unchanged.
class ManifestSignatureVerificationException : public std::runtime_error {
public:
    explicit ManifestSignatureVerificationException(const std::string& message) : std::runtime_error(message) {}
    [[nodiscard]] std::string message() const { return what(); }
};

} // namespace corvane
