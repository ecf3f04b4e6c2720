#include "features/update/models/rsa_pss_signature.h"

#include "features/update/models/manifest_signature_verification_exception.h"
#include "features/update/models/signed_update_manifest_envelope.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>
#include <string>

namespace corvane::RsaPssSignature {
namespace {

template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T* pointer) const { Free(pointer); }
};
using BigNumber = std::unique_ptr<BIGNUM, Deleter<BN_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX_free>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, Deleter<EVP_MD_CTX_free>>;
using ParamBuilder = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM_free>>;

// Leaves the thread's OpenSSL error queue empty, whatever happened, so that the TLS code that
// shares the thread never reads a stale error of ours.
struct ErrorQueueGuard {
    ~ErrorQueueGuard() { ERR_clear_error(); }
};

[[noreturn]] void fail(std::string_view message)
{
    throw ManifestSignatureVerificationException(std::string(message));
}

BigNumber bigNumberFromHex(const std::string& hex)
{
    BIGNUM* number = nullptr;
    if (BN_hex2bn(&number, hex.c_str()) != static_cast<int>(hex.size()))
        fail(unusableKeyMessage);
    return BigNumber(number);
}

Key publicKey(const ManifestVerificationKey& entry)
{
    if (!entry.isStructurallyValid() || entry.algorithm != SignedUpdateManifestEnvelope::rsaPssSha256)
        fail(unusableKeyMessage);
    const auto modulus = bigNumberFromHex(entry.modulusHex);
    const auto exponent = bigNumberFromHex(entry.exponentHex);

    const ParamBuilder builder(OSSL_PARAM_BLD_new());
    if (!builder || !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get())
        || !OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()))
        fail(unavailableMessage);
    const Params params(OSSL_PARAM_BLD_to_param(builder.get()));
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1)
        fail(unavailableMessage);
    EVP_PKEY* key = nullptr;
    if (EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1)
        fail(unusableKeyMessage);
    Key owned(key);

    // Refuses what no RSA public key can be: an even modulus, an even or tiny exponent, and so on.
    const KeyContext check(EVP_PKEY_CTX_new_from_pkey(nullptr, owned.get(), nullptr));
    if (!check)
        fail(unavailableMessage);
    if (EVP_PKEY_public_check(check.get()) != 1)
        fail(unusableKeyMessage);
    return owned;
}

} // namespace

bool verify(const ManifestVerificationKey& key, std::span<const std::uint8_t> payload,
            std::span<const std::uint8_t> signature)
{
    const ErrorQueueGuard clearErrors;
    const auto rsa = publicKey(key);
    // A signature is exactly as long as the modulus (RFC 8017, 8.1.2 step 1).
    if (signature.size() != static_cast<std::size_t>(EVP_PKEY_get_size(rsa.get())))
        return false;

    const DigestContext digest(EVP_MD_CTX_new());
    EVP_PKEY_CTX* context = nullptr; // owned by digest
    const std::string digestText(digestName);
    if (!digest
        || EVP_DigestVerifyInit_ex(digest.get(), &context, digestText.c_str(), nullptr, nullptr, rsa.get(), nullptr) != 1
        || EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PSS_PADDING) != 1
        || EVP_PKEY_CTX_set_rsa_mgf1_md_name(context, digestText.c_str(), nullptr) != 1
        || EVP_PKEY_CTX_set_rsa_pss_saltlen(context, saltLength) != 1)
        fail(unavailableMessage);
    return EVP_DigestVerify(digest.get(), signature.data(), signature.size(), payload.data(), payload.size()) == 1;
}

} // namespace corvane::RsaPssSignature
