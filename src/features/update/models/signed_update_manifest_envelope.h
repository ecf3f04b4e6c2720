#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The signed manifest envelope as served by the update server, read for form only: the payload's
// signature is verified afterwards against a trusted key.
class SignedUpdateManifestEnvelope {
public:
    static constexpr std::string_view rsaPssSha256 = "rsa-pss-sha256";
    static constexpr std::size_t maxPayloadBytes = 65536;
    static constexpr std::size_t minSignatureBytes = 256;
    static constexpr std::size_t maxSignatureBytes = 512;

    // Reads the five keys strictly, in a fixed order of checks; the first failing check throws
    // its FormatException.
    [[nodiscard]] static SignedUpdateManifestEnvelope fromJson(const nlohmann::json& object);

    // Decodes base64url text without padding (RFC 4648, section 5), surrounding white space
    // ignored. A last character with non-zero spare bits is refused so that every byte string
    // has exactly one accepted text. Throws FormatException("Invalid signed manifest " + what +
    // " encoding.").
    [[nodiscard]] static std::vector<std::uint8_t> decodeBase64UrlNoPadding(std::string_view text, std::string_view what);

    // True when keyId is 1 to 64 characters of A-Z a-z 0-9 . _ -, the form of every key identifier.
    [[nodiscard]] static bool isValidKeyId(std::string_view keyId);

    // The inverse of decodeBase64UrlNoPadding, for publishers that write envelopes.
    [[nodiscard]] static std::string encodeBase64UrlNoPadding(const std::vector<std::uint8_t>& bytes);

    [[nodiscard]] const std::string& keyId() const { return keyId_; }
    [[nodiscard]] const std::string& algorithm() const { return algorithm_; }
    [[nodiscard]] const std::vector<std::uint8_t>& payloadBytes() const { return payloadBytes_; }
    [[nodiscard]] const std::vector<std::uint8_t>& signatureBytes() const { return signatureBytes_; }
    // The payload as UTF-8 text; it was checked to be well formed when the envelope was read.
    [[nodiscard]] std::string payloadUtf8() const;

private:
    SignedUpdateManifestEnvelope(std::string keyId, std::vector<std::uint8_t> payload, std::vector<std::uint8_t> signature);

    std::string keyId_;
    std::string algorithm_;
    std::vector<std::uint8_t> payloadBytes_;
    std::vector<std::uint8_t> signatureBytes_;
};

} // namespace corvane
