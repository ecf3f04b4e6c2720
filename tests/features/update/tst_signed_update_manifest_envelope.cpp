#include "core/format_exception.h"
#include "core/text/trim.h"
#include "features/update/models/signed_update_manifest_envelope.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

using corvane::FormatException;
using corvane::SignedUpdateManifestEnvelope;
using nlohmann::json;

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string encode(const Bytes& bytes)
{
    return SignedUpdateManifestEnvelope::encodeBase64UrlNoPadding(bytes);
}

Bytes bytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

const Bytes payload = bytesOf(R"({"schema_version":1,"release_notes":"Grüße 😀"})");
const Bytes signature(384, 0xA5);

json validEnvelope()
{
    return {{"envelope_version", 1},
            {"key_id", "corvane-one-release-2026-01"},
            {"algorithm", "rsa-pss-sha256"},
            {"payload_b64", encode(payload)},
            {"signature_b64", encode(signature)}};
}

std::string messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const FormatException& error) {
        return error.message();
    }
    return "(accepted)";
}

std::string fromJsonMessage(const json& envelope)
{
    return messageOf([&envelope] { static_cast<void>(SignedUpdateManifestEnvelope::fromJson(envelope)); });
}

// --- decodeBase64UrlNoPadding

TEST(Base64UrlTest, ReadsAndWritesTheRfc4648VectorsWithoutPadding)
{
    const std::pair<std::string, std::string> vectors[] = {
        {"Zg", "f"}, {"Zm8", "fo"}, {"Zm9v", "foo"}, {"Zm9vYg", "foob"}, {"Zm9vYmE", "fooba"}, {"Zm9vYmFy", "foobar"},
        {"  Zm9v\n", "foo"}, {"-_-_", "\xFB\xFF\xBF"}, {"AAAA", std::string(3, '\0')},
    };
    for (const auto& [text, decoded] : vectors) {
        EXPECT_EQ(SignedUpdateManifestEnvelope::decodeBase64UrlNoPadding(text, "payload"), bytesOf(decoded)) << text;
        // The encoder writes the same text, without the white space.
        EXPECT_EQ(encode(bytesOf(decoded)), corvane::trim(text)) << text;
    }
}

TEST(Base64UrlTest, RoundTripsEveryByteValueAndLength)
{
    Bytes bytes;
    for (int length = 0; length < 300; ++length) {
        bytes.push_back(static_cast<std::uint8_t>(length * 7));
        EXPECT_EQ(SignedUpdateManifestEnvelope::decodeBase64UrlNoPadding(encode(bytes), "payload"), bytes);
    }
}

TEST(Base64UrlTest, RefusesEveryOtherTextNamingTheField)
{
    const std::string cases[] = {
        "", "   ", "Zg==", "Zg=", "Zm9v=", "Zm+v", "Zm/v", "Zm9 v", "Zm9v.", "Zm9vY", "Z", "Zm9vYmFyZ",
        "Zh",   // spare bits set: "Zg" is the one text of the byte "f"
        "Zm9",  // likewise for "fo"
        "Zm9v\xC3\xA9",
    };
    for (const auto& text : cases)
        for (const std::string what : {"payload", "signature"})
            EXPECT_EQ(messageOf([&] { static_cast<void>(SignedUpdateManifestEnvelope::decodeBase64UrlNoPadding(text, what)); }),
                      "Invalid signed manifest " + what + " encoding.")
                << text;
}

// --- fromJson

TEST(SignedUpdateManifestEnvelopeTest, ReadsAWellFormedEnvelope)
{
    auto object = validEnvelope();
    object["key_id"] = "  corvane-one-release-2026-01\t";
    object["algorithm"] = " rsa-pss-sha256 ";
    const auto envelope = SignedUpdateManifestEnvelope::fromJson(object);
    EXPECT_EQ(envelope.keyId(), "corvane-one-release-2026-01");
    EXPECT_EQ(envelope.algorithm(), "rsa-pss-sha256");
    EXPECT_EQ(envelope.payloadBytes(), payload);
    EXPECT_EQ(envelope.signatureBytes(), signature);
    EXPECT_EQ(envelope.payloadUtf8(), R"({"schema_version":1,"release_notes":"Grüße 😀"})");
}

struct EnvelopeCase {
    std::string name;
    std::function<void(json&)> change;
    std::string message; // empty: accepted
};

void PrintTo(const EnvelopeCase& c, std::ostream* os)
{
    *os << c.name;
}

class EnvelopeRule : public testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopeRule, DecidesWithItsOwnMessage)
{
    auto object = validEnvelope();
    GetParam().change(object);
    const auto expected = GetParam().message.empty() ? "(accepted)" : GetParam().message;
    EXPECT_EQ(fromJsonMessage(object), expected);
}

void set(json& object, const char* key, json value)
{
    object[key] = std::move(value);
}

std::function<void(json&)> with(const char* key, json value)
{
    return [key, value](json& object) { set(object, key, value); };
}

std::function<void(json&)> withPayloadBytes(Bytes bytes)
{
    return with("payload_b64", encode(bytes));
}

std::function<void(json&)> withSignatureBytes(std::size_t size)
{
    return with("signature_b64", encode(Bytes(size, 0x5A)));
}

const std::string schema = "Unexpected signed manifest envelope schema.";
const std::string invalid = "Invalid signed manifest envelope.";
const std::string payloadEncoding = "Invalid signed manifest payload encoding.";
const std::string payloadSize = "Signed manifest payload size is invalid.";
const std::string notUtf8 = "Signed manifest payload is not valid UTF-8.";
const std::string signatureSize = "Signed manifest RSA signature size is invalid.";

INSTANTIATE_TEST_SUITE_P(Schema, EnvelopeRule, testing::Values(
    EnvelopeCase{"a sixth key", with("comment", "x"), schema},
    EnvelopeCase{"a sixth key beside a broken value",
                 [](json& o) { o["comment"] = 1; o["envelope_version"] = "1"; }, schema},
    EnvelopeCase{"key_id missing", [](json& o) { o.erase("key_id"); }, schema},
    EnvelopeCase{"a key renamed", [](json& o) { o["KEY_ID"] = o["key_id"]; o.erase("key_id"); }, schema},
    EnvelopeCase{"an array", [](json& o) { o = json::array({1, 2, 3, 4, 5}); }, schema},
    EnvelopeCase{"an empty object", [](json& o) { o = json::object(); }, schema}));

INSTANTIATE_TEST_SUITE_P(Types, EnvelopeRule, testing::Values(
    EnvelopeCase{"version as the string 1", with("envelope_version", "1"), invalid},
    EnvelopeCase{"version 1.0", with("envelope_version", 1.0), invalid},
    EnvelopeCase{"version true", with("envelope_version", true), invalid},
    EnvelopeCase{"version null", with("envelope_version", nullptr), invalid},
    EnvelopeCase{"version above the signed 64-bit range", with("envelope_version", 9223372036854775808ull), invalid},
    EnvelopeCase{"key_id a number", with("key_id", 7), invalid},
    EnvelopeCase{"algorithm null", with("algorithm", nullptr), invalid},
    EnvelopeCase{"payload an array", with("payload_b64", json::array()), invalid},
    EnvelopeCase{"signature an object", with("signature_b64", json::object()), invalid},
    EnvelopeCase{"a wrong type before a wrong version",
                 [](json& o) { o["envelope_version"] = 2; o["signature_b64"] = 1; }, invalid}));

INSTANTIATE_TEST_SUITE_P(Fields, EnvelopeRule, testing::Values(
    EnvelopeCase{"version 2", with("envelope_version", 2), "Unsupported signed manifest envelope version."},
    EnvelopeCase{"version 0", with("envelope_version", 0), "Unsupported signed manifest envelope version."},
    EnvelopeCase{"version -1", with("envelope_version", -1), "Unsupported signed manifest envelope version."},
    EnvelopeCase{"key id of 64 characters", with("key_id", std::string(64, 'k')), ""},
    EnvelopeCase{"key id of 65 characters", with("key_id", std::string(65, 'k')),
                 "Invalid signed manifest key identifier."},
    EnvelopeCase{"key id with an inner space", with("key_id", "release 2026"), "Invalid signed manifest key identifier."},
    EnvelopeCase{"key id of spaces only", with("key_id", "   "), "Invalid signed manifest key identifier."},
    EnvelopeCase{"key id with a non-ASCII letter", with("key_id", "r\xC3\xA9lease"),
                 "Invalid signed manifest key identifier."},
    EnvelopeCase{"algorithm in upper case", with("algorithm", "RSA-PSS-SHA256"), "Unsupported signed manifest algorithm."},
    EnvelopeCase{"algorithm rsa-pss-sha512", with("algorithm", "rsa-pss-sha512"), "Unsupported signed manifest algorithm."},
    EnvelopeCase{"a bad key id before a bad algorithm",
                 [](json& o) { o["key_id"] = ""; o["algorithm"] = "none"; }, "Invalid signed manifest key identifier."}));

INSTANTIATE_TEST_SUITE_P(Payload, EnvelopeRule, testing::Values(
    EnvelopeCase{"payload with = padding", with("payload_b64", encode(bytesOf("{}1")) + "="), payloadEncoding},
    EnvelopeCase{"payload padded to a multiple of four", with("payload_b64", "e30="), payloadEncoding},
    EnvelopeCase{"payload with +", with("payload_b64", "e30+"), payloadEncoding},
    EnvelopeCase{"payload with /", with("payload_b64", "e30/"), payloadEncoding},
    EnvelopeCase{"payload of length 4n+1", with("payload_b64", "e30xe"), payloadEncoding},
    EnvelopeCase{"empty payload text", with("payload_b64", ""), payloadEncoding},
    EnvelopeCase{"payload text with surrounding spaces", with("payload_b64", " " + encode(payload) + "\n"), ""},
    EnvelopeCase{"payload of 1 byte", withPayloadBytes(bytesOf("7")), ""},
    EnvelopeCase{"payload of 65536 bytes", withPayloadBytes(Bytes(65536, ' ')), ""},
    EnvelopeCase{"payload of 65537 bytes", withPayloadBytes(Bytes(65537, ' ')), payloadSize},
    EnvelopeCase{"payload of 65536 bytes ending in a four-byte character",
                 withPayloadBytes([] { Bytes b(65532, 'a'); for (auto c : bytesOf("😀")) b.push_back(c); return b; }()), ""},
    EnvelopeCase{"payload not UTF-8 (lone continuation byte)", withPayloadBytes({'{', 0x80, '}'}), notUtf8},
    EnvelopeCase{"payload not UTF-8 (overlong slash)", withPayloadBytes({0xC0, 0xAF}), notUtf8},
    EnvelopeCase{"payload not UTF-8 (overlong three bytes)", withPayloadBytes({0xE0, 0x80, 0xAF}), notUtf8},
    EnvelopeCase{"payload not UTF-8 (encoded surrogate)", withPayloadBytes({0xED, 0xA0, 0x80}), notUtf8},
    EnvelopeCase{"payload not UTF-8 (above U+10FFFF)", withPayloadBytes({0xF4, 0x90, 0x80, 0x80}), notUtf8},
    EnvelopeCase{"payload not UTF-8 (truncated)", withPayloadBytes({'a', 0xF0, 0x9F, 0x98}), notUtf8},
    EnvelopeCase{"payload not UTF-8 (byte 0xFF)", withPayloadBytes({0xFF}), notUtf8},
    EnvelopeCase{"payload with the largest character U+10FFFF", withPayloadBytes({0xF4, 0x8F, 0xBF, 0xBF}), ""},
    EnvelopeCase{"a bad payload before a bad signature",
                 [](json& o) { o["payload_b64"] = "e30="; o["signature_b64"] = "!"; }, payloadEncoding},
    EnvelopeCase{"an oversized payload before a bad signature",
                 [](json& o) { o["payload_b64"] = encode(Bytes(65537, ' ')); o["signature_b64"] = "!"; }, payloadSize}));

INSTANTIATE_TEST_SUITE_P(Signature, EnvelopeRule, testing::Values(
    EnvelopeCase{"signature with = padding", with("signature_b64", encode(Bytes(256, 1)) + "="),
                 "Invalid signed manifest signature encoding."},
    EnvelopeCase{"signature with +", with("signature_b64", std::string(344, '+')), "Invalid signed manifest signature encoding."},
    EnvelopeCase{"signature of length 4n+1", with("signature_b64", std::string(345, 'A')),
                 "Invalid signed manifest signature encoding."},
    EnvelopeCase{"signature of 255 bytes", withSignatureBytes(255), signatureSize},
    EnvelopeCase{"signature of 256 bytes", withSignatureBytes(256), ""},
    EnvelopeCase{"signature of 512 bytes", withSignatureBytes(512), ""},
    EnvelopeCase{"signature of 513 bytes", withSignatureBytes(513), signatureSize},
    EnvelopeCase{"signature of 1 byte", withSignatureBytes(1), signatureSize}));

} // namespace
