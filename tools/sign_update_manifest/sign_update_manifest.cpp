// The publisher's manifest signer: reads a manifest JSON file and an RSA private key (PEM) and
// writes the signed envelope the update server serves. It signs with exactly the parameters the
// client verifies, checks the manifest with the client's own reader first, and verifies its own
// signature before writing anything.
//
//   sign_update_manifest --key <private-key.pem> [--key-id <id>] <manifest.json> <envelope.json>

#include "core/format_exception.h"
#include "core/json/json_document.h"
#include "features/update/models/manifest_signature_verification_exception.h"
#include "features/update/models/rsa_pss_signature.h"
#include "features/update/models/signed_update_manifest_envelope.h"
#include "features/update/models/update_manifest.h"
#include "features/update/policies/manifest_trust_policy.h"
#include "features/update/policies/update_security_policy.h"

#include <nlohmann/json.hpp>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using corvane::ManifestVerificationKey;
using corvane::SignedUpdateManifestEnvelope;
using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view usage =
    "usage: sign_update_manifest --key <private-key.pem> [--key-id <id>] <manifest.json> <envelope.json>";

// A failure the publisher must fix; printed as it stands.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T* pointer) const { Free(pointer); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX_free>>;
using BigNumber = std::unique_ptr<BIGNUM, Deleter<BN_free>>;
using Bio = std::unique_ptr<BIO, Deleter<BIO_free>>;

void freeText(char* text)
{
    OPENSSL_free(text);
}
using Text = std::unique_ptr<char, Deleter<freeText>>;

struct Arguments {
    std::filesystem::path key;
    std::string keyId;
    std::filesystem::path manifest;
    std::filesystem::path envelope;
};

Arguments parseArguments(int argc, char** argv)
{
    Arguments arguments;
    arguments.keyId = corvane::trustedManifestKeys().front().keyId;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--key" || argument == "--key-id") {
            if (i + 1 == argc)
                throw Failure(argument + " needs a value\n" + std::string(usage));
            if (argument == "--key")
                arguments.key = argv[++i];
            else
                arguments.keyId = argv[++i];
        } else if (argument.starts_with("--"))
            throw Failure("unknown option " + argument + "\n" + std::string(usage));
        else
            files.push_back(argument);
    }
    if (arguments.key.empty() || files.size() != 2)
        throw Failure(std::string(usage));
    if (!SignedUpdateManifestEnvelope::isValidKeyId(arguments.keyId))
        throw Failure("the key id must be 1 to 64 characters of A-Z a-z 0-9 . _ -");
    arguments.manifest = files[0];
    arguments.envelope = files[1];
    return arguments;
}

std::string openSslError(const std::string& what)
{
    const auto code = ERR_get_error();
    ERR_clear_error();
    const char* reason = code == 0 ? nullptr : ERR_reason_error_string(code);
    return reason ? what + " (" + reason + ")" : what;
}

Bytes readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Refuses a manifest the client would refuse, with the client's own message.
void checkManifest(const Bytes& payload)
{
    const auto json = corvane::parseJsonDocument(
        std::string_view(reinterpret_cast<const char*>(payload.data()), payload.size()));
    if (!json || !json->is_object())
        throw Failure("the manifest is not a JSON object");
    const std::string refused = "the client would refuse this manifest: ";
    const auto manifest = [&] {
        try {
            return corvane::UpdateManifest::fromJson(*json);
        } catch (const corvane::FormatException& error) {
            throw Failure(refused + error.message());
        }
    }();
    if (const auto refusal = corvane::UpdateSecurityPolicy::manifestRefusal(manifest))
        throw Failure(refused + std::string(*refusal));
}

Key readPrivateKey(const std::filesystem::path& path)
{
    Bio file(BIO_new_file(path.string().c_str(), "r"));
    if (!file)
        throw Failure(openSslError("cannot read " + path.string()));
    // An encrypted key asks for its pass phrase on the terminal.
    Key key(PEM_read_bio_PrivateKey(file.get(), nullptr, nullptr, nullptr));
    if (!key)
        throw Failure(openSslError(path.string() + " holds no private key"));
    // An RSA-PSS key may carry limits of its own (digest, salt length) that differ from the
    // client's scheme; a plain RSA key has none, and is what the build's trusted keys are.
    if (EVP_PKEY_is_a(key.get(), "RSA-PSS"))
        throw Failure("the key is an RSA-PSS key; sign with a plain RSA key of 2048 to 4096 bits "
                      "(openssl genpkey -algorithm RSA), the signature is made with PSS all the same");
    const auto bytes = EVP_PKEY_get_size(key.get());
    if (!EVP_PKEY_is_a(key.get(), "RSA") || bytes < static_cast<int>(SignedUpdateManifestEnvelope::minSignatureBytes)
        || bytes > static_cast<int>(SignedUpdateManifestEnvelope::maxSignatureBytes))
        throw Failure("the key must be an RSA key of 2048 to 4096 bits");
    return key;
}

std::string lowerHex(const EVP_PKEY* key, const char* name)
{
    BIGNUM* number = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &number) != 1)
        throw Failure(openSslError("cannot read the public key"));
    const BigNumber owned(number);
    const Text hex(BN_bn2hex(owned.get()));
    if (!hex)
        throw Failure(openSslError("cannot read the public key"));
    std::string text(hex.get());
    std::ranges::transform(text, text.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

ManifestVerificationKey publicHalf(const EVP_PKEY* key, const std::string& keyId)
{
    return {keyId, std::string(SignedUpdateManifestEnvelope::rsaPssSha256), lowerHex(key, OSSL_PKEY_PARAM_RSA_N),
            lowerHex(key, OSSL_PKEY_PARAM_RSA_E)};
}

Bytes sign(EVP_PKEY* key, const Bytes& payload)
{
    const DigestContext digest(EVP_MD_CTX_new());
    EVP_PKEY_CTX* context = nullptr;
    const std::string digestName(corvane::RsaPssSignature::digestName);
    std::size_t size = 0;
    if (!digest || EVP_DigestSignInit_ex(digest.get(), &context, digestName.c_str(), nullptr, nullptr, key, nullptr) != 1
        || EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PSS_PADDING) != 1
        || EVP_PKEY_CTX_set_rsa_mgf1_md_name(context, digestName.c_str(), nullptr) != 1
        || EVP_PKEY_CTX_set_rsa_pss_saltlen(context, corvane::RsaPssSignature::saltLength) != 1
        || EVP_DigestSign(digest.get(), nullptr, &size, payload.data(), payload.size()) != 1)
        throw Failure(openSslError("cannot sign"));
    Bytes signature(size);
    if (EVP_DigestSign(digest.get(), signature.data(), &size, payload.data(), payload.size()) != 1)
        throw Failure(openSslError("cannot sign"));
    signature.resize(size);
    return signature;
}

// The same number whatever leading zeros either text carries.
bool sameNumber(std::string_view a, std::string_view b)
{
    const auto significant = [](std::string_view hex) { return hex.substr(std::min(hex.find_first_not_of('0'), hex.size())); };
    return significant(a) == significant(b);
}

// The key of this build with the given id, if the build trusts one.
std::optional<ManifestVerificationKey> trustedKey(const std::string& keyId)
{
    const auto& keys = corvane::trustedManifestKeys();
    const auto found = std::ranges::find(keys, keyId, &ManifestVerificationKey::keyId);
    return found == keys.end() ? std::nullopt : std::optional(*found);
}

void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush())
        throw Failure("cannot write " + path.string());
}

void run(const Arguments& arguments)
{
    const auto payload = readFile(arguments.manifest);
    checkManifest(payload);
    const auto key = readPrivateKey(arguments.key);
    const auto signature = sign(key.get(), payload);

    const auto envelope = nlohmann::json{
        {"envelope_version", 1},
        {"key_id", arguments.keyId},
        {"algorithm", SignedUpdateManifestEnvelope::rsaPssSha256},
        {"payload_b64", SignedUpdateManifestEnvelope::encodeBase64UrlNoPadding(payload)},
        {"signature_b64", SignedUpdateManifestEnvelope::encodeBase64UrlNoPadding(signature)},
    };
    // What the client will do: read the envelope, then verify it.
    try {
        const auto read = SignedUpdateManifestEnvelope::fromJson(envelope);
        if (!corvane::RsaPssSignature::verify(publicHalf(key.get(), arguments.keyId), read.payloadBytes(),
                                              read.signatureBytes()))
            throw Failure("the signature does not verify");
    } catch (const corvane::FormatException& error) {
        throw Failure("the client would refuse this envelope: " + error.message());
    } catch (const corvane::ManifestSignatureVerificationException& error) {
        throw Failure("the key cannot be used: " + error.message());
    }

    const auto trusted = trustedKey(arguments.keyId);
    if (!trusted)
        std::cerr << "note: this build trusts no key named " << arguments.keyId << "\n";
    else if (const auto own = publicHalf(key.get(), arguments.keyId);
             !sameNumber(own.modulusHex, trusted->modulusHex) || !sameNumber(own.exponentHex, trusted->exponentHex))
        throw Failure("the private key is not the key " + arguments.keyId + " that this build trusts");

    writeFile(arguments.envelope, envelope.dump(2) + "\n");
}

} // namespace

int main(int argc, char** argv)
{
    try {
        run(parseArguments(argc, argv));
        return 0;
    } catch (const Failure& failure) {
        std::cerr << "sign_update_manifest: " << failure.what() << "\n";
        return 1;
    }
}
