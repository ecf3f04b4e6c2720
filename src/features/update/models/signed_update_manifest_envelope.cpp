#include "features/update/models/signed_update_manifest_envelope.h"

#include "core/format_exception.h"
#include "core/json/strict_json.h"
#include "core/text/trim.h"
#include "core/text/utf8_text.h"

#include <algorithm>
#include <array>

namespace corvane {
namespace {

[[noreturn]] void fail(std::string_view message)
{
    throw FormatException(std::string(message));
}

[[noreturn]] void failEncoding(std::string_view what)
{
    fail("Invalid signed manifest " + std::string(what) + " encoding.");
}

// The value of a base64url character, or -1.
int sextet(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '-')
        return 62;
    if (c == '_')
        return 63;
    return -1;
}

std::string_view asText(const std::vector<std::uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

SignedUpdateManifestEnvelope::SignedUpdateManifestEnvelope(std::string keyId, std::vector<std::uint8_t> payload,
                                                           std::vector<std::uint8_t> signature)
    : keyId_(std::move(keyId)), algorithm_(rsaPssSha256), payloadBytes_(std::move(payload)),
      signatureBytes_(std::move(signature))
{
}

bool SignedUpdateManifestEnvelope::isValidKeyId(std::string_view keyId)
{
    return !keyId.empty() && keyId.size() <= 64 && std::ranges::all_of(keyId, [](char c) {
        return sextet(c) >= 0 || c == '.';
    });
}

std::vector<std::uint8_t> SignedUpdateManifestEnvelope::decodeBase64UrlNoPadding(std::string_view text,
                                                                                 std::string_view what)
{
    const auto encoded = trim(text);
    // A remainder of one character carries only six bits, less than a byte: no padding completes it.
    if (encoded.empty() || encoded.size() % 4 == 1)
        failEncoding(what);

    std::vector<std::uint8_t> bytes;
    bytes.reserve(encoded.size() * 3 / 4);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char c : encoded) {
        const int value = sextet(c);
        if (value < 0)
            failEncoding(what);
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
            bits &= (1u << bitCount) - 1;
        }
    }
    if (bits != 0)
        failEncoding(what);
    return bytes;
}

std::string SignedUpdateManifestEnvelope::encodeBase64UrlNoPadding(const std::vector<std::uint8_t>& bytes)
{
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    text.reserve((bytes.size() * 4 + 2) / 3);
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = (bits << 8) | byte;
        bitCount += 8;
        while (bitCount >= 6) {
            bitCount -= 6;
            text.push_back(alphabet[(bits >> bitCount) & 0x3f]);
        }
        bits &= (1u << bitCount) - 1;
    }
    // The last bits fill a character from the left; the spare bits stay zero.
    if (bitCount > 0)
        text.push_back(alphabet[(bits << (6 - bitCount)) & 0x3f]);
    return text;
}

SignedUpdateManifestEnvelope SignedUpdateManifestEnvelope::fromJson(const nlohmann::json& object)
{
    if (!hasExactKeys(object, {"envelope_version", "key_id", "algorithm", "payload_b64", "signature_b64"}))
        fail("Unexpected signed manifest envelope schema.");
    const auto& version = object.at("envelope_version");
    const auto& keyIdValue = object.at("key_id");
    const auto& algorithmValue = object.at("algorithm");
    const auto& payloadValue = object.at("payload_b64");
    const auto& signatureValue = object.at("signature_b64");
    if (!isInt64(version) || !keyIdValue.is_string() || !algorithmValue.is_string() || !payloadValue.is_string()
        || !signatureValue.is_string())
        fail("Invalid signed manifest envelope.");
    if (version.get<std::int64_t>() != 1)
        fail("Unsupported signed manifest envelope version.");

    const auto keyId = trim(keyIdValue.get_ref<const std::string&>());
    if (!isValidKeyId(keyId))
        fail("Invalid signed manifest key identifier.");
    if (trim(algorithmValue.get_ref<const std::string&>()) != rsaPssSha256)
        fail("Unsupported signed manifest algorithm.");

    auto payload = decodeBase64UrlNoPadding(payloadValue.get_ref<const std::string&>(), "payload");
    if (payload.empty() || payload.size() > maxPayloadBytes)
        fail("Signed manifest payload size is invalid.");
    if (!isValidUtf8(asText(payload)))
        fail("Signed manifest payload is not valid UTF-8.");

    auto signature = decodeBase64UrlNoPadding(signatureValue.get_ref<const std::string&>(), "signature");
    if (signature.size() < minSignatureBytes || signature.size() > maxSignatureBytes)
        fail("Signed manifest RSA signature size is invalid.");

    return SignedUpdateManifestEnvelope(std::string(keyId), std::move(payload), std::move(signature));
}

std::string SignedUpdateManifestEnvelope::payloadUtf8() const
{
    return std::string(asText(payloadBytes_));
}

} // namespace corvane
