#include "features/update/models/manifest_signature_verification_exception.h"
#include "features/update/models/rsa_pss_signature.h"
#include "openssl_cli.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using corvane::ManifestSignatureVerificationException;
using corvane::ManifestVerificationKey;
namespace RsaPssSignature = corvane::RsaPssSignature;
namespace test = corvane::test;

namespace {

const auto payload = test::bytesOf(R"({"schema_version":1,"channel":"stable","release_notes":"Faster sign-in."})");

// The keys come from the build; signatures are made in a scratch folder of the suite's own.
class RsaPssSignatureTest : public testing::Test {
protected:
    static void SetUpTestSuite() { scratch = std::make_unique<test::TempDir>(); }
    static void TearDownTestSuite() { scratch.reset(); }

    static std::filesystem::path signer() { return test::pemOf(test::TestKey::signer); }
    static std::filesystem::path stranger() { return test::pemOf(test::TestKey::stranger); }
    static std::filesystem::path small() { return test::pemOf(test::TestKey::small); }

    static std::vector<std::uint8_t> signWith(const std::filesystem::path& pem, const std::vector<std::string>& options,
                                              const std::string& digest = "-sha256")
    {
        return test::sign(*scratch, pem, payload, options, digest);
    }
    static ManifestVerificationKey entry(const std::filesystem::path& pem) { return test::keyEntry(pem, "release"); }

    static inline std::unique_ptr<test::TempDir> scratch;
};

TEST_F(RsaPssSignatureTest, AcceptsManifestSignaturesMadeByOpenSsl)
{
    for (const auto& pem : {signer(), small()}) {
        const auto signature = signWith(pem, test::manifestPssOptions());
        EXPECT_TRUE(RsaPssSignature::verify(entry(pem), payload, signature)) << pem;
    }
}

TEST_F(RsaPssSignatureTest, AcceptsSignaturesMadeWithPkeyutl)
{
    const auto digestFile = scratch->file("digest.bin");
    const auto signatureFile = scratch->file("pkeyutl.sig");
    test::writeFile(scratch->file("payload.bin"), payload);
    test::run("openssl dgst -sha256 -binary -out " + test::quoted(digestFile) + " "
              + test::quoted(scratch->file("payload.bin")));
    test::run("openssl pkeyutl -sign -inkey " + test::quoted(signer()) + " -in " + test::quoted(digestFile)
              + " -out " + test::quoted(signatureFile)
              + " -pkeyopt digest:sha256 -pkeyopt rsa_padding_mode:pss -pkeyopt rsa_pss_saltlen:32"
                " -pkeyopt rsa_mgf1_md:sha256");

    EXPECT_TRUE(RsaPssSignature::verify(entry(signer()), payload, test::readFile(signatureFile)));
}

struct Tampering {
    std::string name;
    std::function<std::vector<std::uint8_t>()> signature;
    std::vector<std::uint8_t> payload;
};

TEST_F(RsaPssSignatureTest, RefusesEverySignatureThatIsNotExactlyTheManifestScheme)
{
    auto flipped = payload;
    flipped[10] ^= 0x01;
    const auto good = [] { return signWith(signer(), test::manifestPssOptions()); };
    const std::vector<Tampering> cases = {
        {"one payload bit flipped", good, flipped},
        {"signed by another key of the same size", [] { return signWith(stranger(), test::manifestPssOptions()); },
         payload},
        {"PKCS#1 v1.5", [] { return signWith(signer(), {}); }, payload},
        {"PSS, salt of 20 bytes",
         [] { return signWith(signer(), {"rsa_padding_mode:pss", "rsa_pss_saltlen:20", "rsa_mgf1_md:sha256"}); },
         payload},
        {"PSS, longest salt",
         [] { return signWith(signer(), {"rsa_padding_mode:pss", "rsa_pss_saltlen:max", "rsa_mgf1_md:sha256"}); },
         payload},
        {"PSS, empty salt",
         [] { return signWith(signer(), {"rsa_padding_mode:pss", "rsa_pss_saltlen:0", "rsa_mgf1_md:sha256"}); },
         payload},
        {"PSS, MGF1 with SHA-1",
         [] { return signWith(signer(), {"rsa_padding_mode:pss", "rsa_pss_saltlen:32", "rsa_mgf1_md:sha1"}); },
         payload},
        {"PSS over SHA-512", [] { return signWith(signer(), test::manifestPssOptions(), "-sha512"); }, payload},
        {"one signature byte short", [&good] { auto s = good(); s.pop_back(); return s; }, payload},
        {"one signature byte added", [&good] { auto s = good(); s.push_back(0); return s; }, payload},
        {"all bits set", [] { return std::vector<std::uint8_t>(384, 0xFF); }, payload},
        {"all bits clear", [] { return std::vector<std::uint8_t>(384, 0x00); }, payload},
    };
    for (const auto& [name, signature, signedPayload] : cases)
        EXPECT_FALSE(RsaPssSignature::verify(entry(signer()), signedPayload, signature())) << name;
}

TEST_F(RsaPssSignatureTest, RefusesToWorkWithAKeyEntryThatIsNoRsaPublicKey)
{
    const auto good = entry(signer());
    const auto signature = signWith(signer(), test::manifestPssOptions());
    auto upperCase = good;
    upperCase.modulusHex[0] = 'F';
    auto otherAlgorithm = good;
    otherAlgorithm.algorithm = "rsa-pkcs1-sha256";
    auto evenModulus = good;
    evenModulus.modulusHex.back() = '0';
    auto evenExponent = good;
    evenExponent.exponentHex = "010000";
    auto unitExponent = good;
    unitExponent.exponentHex = "01";
    auto emptyExponent = good;
    emptyExponent.exponentHex.clear();

    for (const auto& key : {upperCase, otherAlgorithm, evenModulus, evenExponent, unitExponent, emptyExponent}) {
        try {
            static_cast<void>(RsaPssSignature::verify(key, payload, signature));
            ADD_FAILURE() << "used " << key.modulusHex.substr(0, 8) << " " << key.exponentHex << " " << key.algorithm;
        } catch (const ManifestSignatureVerificationException& error) {
            EXPECT_EQ(error.message(), RsaPssSignature::unusableKeyMessage);
        }
    }
}

} // namespace
