#include "features/update/models/rsa_pss_signature.h"
#include "features/update/policies/manifest_trust_policy.h"

#include <gtest/gtest.h>

#include <functional>

using corvane::ManifestVerificationKey;

namespace {

const ManifestVerificationKey wellFormed{"corvane-one.release_2026-01", "rsa-pss-sha256", "c0ffee01", "010001"};

TEST(ManifestVerificationKeyTest, IsStructurallyValidOnlyWithAKeyIdAndLowerCaseHexNumbers)
{
    EXPECT_TRUE(wellFormed.isStructurallyValid());
    EXPECT_TRUE((ManifestVerificationKey{std::string(64, 'k'), "rsa-pss-sha256", "1", "3"}.isStructurallyValid()));

    const std::vector<std::pair<std::string, std::function<void(ManifestVerificationKey&)>>> breaks = {
        {"empty key id", [](auto& key) { key.keyId.clear(); }},
        {"key id of 65 characters", [](auto& key) { key.keyId = std::string(65, 'k'); }},
        {"space in the key id", [](auto& key) { key.keyId = "release 2026"; }},
        {"slash in the key id", [](auto& key) { key.keyId = "release/2026"; }},
        {"upper-case modulus digit", [](auto& key) { key.modulusHex = "C0ffee01"; }},
        {"empty modulus", [](auto& key) { key.modulusHex.clear(); }},
        {"modulus with a 0x prefix", [](auto& key) { key.modulusHex = "0xc0ffee01"; }},
        {"non-hexadecimal exponent", [](auto& key) { key.exponentHex = "01000g"; }},
        {"empty exponent", [](auto& key) { key.exponentHex.clear(); }},
    };
    for (const auto& [name, breakIt] : breaks) {
        auto key = wellFormed;
        breakIt(key);
        EXPECT_FALSE(key.isStructurallyValid()) << name;
    }
}

TEST(TrustedManifestKeysTest, EveryKeyOfTheBuildIsAUsableRsaPssKeyOfAtLeast3072Bits)
{
    const auto& keys = corvane::trustedManifestKeys();
    ASSERT_FALSE(keys.empty());
    for (const auto& key : keys) {
        EXPECT_TRUE(key.isStructurallyValid()) << key.keyId;
        EXPECT_EQ(key.algorithm, "rsa-pss-sha256");
        EXPECT_GE(key.modulusHex.size(), 768u) << key.keyId;
        // Loading the key throws when the numbers make no RSA public key; a blank signature is merely invalid.
        const std::vector<std::uint8_t> payload{'{', '}'};
        const std::vector<std::uint8_t> blank(key.modulusHex.size() / 2, 0);
        EXPECT_FALSE(corvane::RsaPssSignature::verify(key, payload, blank)) << key.keyId;
    }
}

} // namespace
