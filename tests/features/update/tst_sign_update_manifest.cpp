#include "core/json/json_document.h"
#include "features/update/models/rsa_pss_signature.h"
#include "features/update/models/signed_update_manifest_envelope.h"
#include "features/update/policies/manifest_trust_policy.h"
#include "openssl_cli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using corvane::SignedUpdateManifestEnvelope;
namespace test = corvane::test;

namespace {

const std::string manifest = R"({
  "schema_version": 1,
  "channel": "stable",
  "platform": "windows-x64",
  "published_at": "2026-01-15T09:30:00Z",
  "version": "1.4.2+37",
  "minimum_supported_version": "1.2.0",
  "mandatory": false,
  "installer_url": "https://updates.corvane.one/v1/windows-x64/releases/CORVANE-ONE-1.4.2-build37-windows-x64.exe",
  "installer_sha256": "3f79bb7b435b05321651daefd374cdc681dc06faa65e374e38337b88ca046dea",
  "installer_size_bytes": 73400320,
  "release_notes": "Faster sign-in. Grüße 😀"
}
)";

class SignUpdateManifestTest : public testing::Test {
protected:
    static void SetUpTestSuite() { dir = std::make_unique<test::TempDir>(); }
    static void TearDownTestSuite() { dir.reset(); }

    static std::filesystem::path key() { return test::pemOf(test::TestKey::signer); }

    // Runs the tool on the given manifest text; the envelope goes to envelope.json.
    static test::CommandResult sign(const std::string& manifestText, const std::string& options,
                                    const std::filesystem::path& keyFile = key())
    {
        test::writeFile(dir->file("manifest.json"), test::bytesOf(manifestText));
        std::filesystem::remove(envelopeFile());
        return test::runCommand(std::string(SIGN_UPDATE_MANIFEST) + " --key " + test::quoted(keyFile) + " " + options
                                + " " + test::quoted(dir->file("manifest.json")) + " " + test::quoted(envelopeFile()));
    }
    static std::filesystem::path envelopeFile() { return dir->file("envelope.json"); }

    static inline std::unique_ptr<test::TempDir> dir;
};

TEST_F(SignUpdateManifestTest, WritesAnEnvelopeThatOpenSslAndTheClientVerify)
{
    const auto [status, output] = sign(manifest, "--key-id publisher-test-1");
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("this build trusts no key named publisher-test-1"), std::string::npos) << output;

    const auto bytes = test::readFile(envelopeFile());
    const auto envelope = SignedUpdateManifestEnvelope::fromJson(nlohmann::json::parse(bytes.begin(), bytes.end()));
    EXPECT_EQ(envelope.keyId(), "publisher-test-1");
    EXPECT_EQ(envelope.payloadUtf8(), manifest);
    EXPECT_EQ(envelope.signatureBytes().size(), 384u);

    // Checked by openssl with the scheme spelled out, and by the client's own check.
    test::writeFile(dir->file("payload.bin"), envelope.payloadBytes());
    test::writeFile(dir->file("signature.bin"), envelope.signatureBytes());
    test::run("openssl pkey -in " + test::quoted(key()) + " -pubout -out " + test::quoted(dir->file("public.pem")));
    const auto verified = test::run(
        "openssl dgst -sha256 -verify " + test::quoted(dir->file("public.pem"))
        + " -sigopt rsa_padding_mode:pss -sigopt rsa_pss_saltlen:32 -sigopt rsa_mgf1_md:sha256 -signature "
        + test::quoted(dir->file("signature.bin")) + " " + test::quoted(dir->file("payload.bin")));
    EXPECT_EQ(verified, "Verified OK\n");
    EXPECT_TRUE(corvane::RsaPssSignature::verify(test::keyEntry(key(), "publisher-test-1"), envelope.payloadBytes(),
                                                 envelope.signatureBytes()));
}

struct RefusedManifest {
    std::string from;
    std::string to;
    std::string reason;
};

class RefusedManifestTest : public SignUpdateManifestTest, public testing::WithParamInterface<RefusedManifest> {};

// What the client reads and what its trust policy takes are both checked before anything is signed.
TEST_P(RefusedManifestTest, RefusesAManifestTheClientWouldRefuseAndWritesNothing)
{
    auto refused = manifest;
    refused.replace(refused.find(GetParam().from), GetParam().from.size(), GetParam().to);
    const auto [status, output] = sign(refused, "--key-id publisher-test-1");
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("the client would refuse this manifest: " + GetParam().reason), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(envelopeFile()));
}

INSTANTIATE_TEST_SUITE_P(
    Manifests, RefusedManifestTest,
    testing::Values(RefusedManifest{"3f79", "3f7", "Invalid installer SHA-256."},
                    RefusedManifest{R"("stable")", R"("beta")", "Update channel mismatch."},
                    RefusedManifest{"https://updates.corvane.one/", "https://cdn.example.test/",
                                    "Installer URL is not trusted."}));

// Nested deeper than the client reads, the manifest is no JSON to it: the tool says so too.
TEST_F(SignUpdateManifestTest, RefusesAManifestNestedPastTheBound)
{
    auto deep = manifest;
    const std::string notes = R"("Faster sign-in. Grüße 😀")";
    deep.replace(deep.find(notes), notes.size(),
                 std::string(corvane::maxJsonDepth, '[') + notes + std::string(corvane::maxJsonDepth, ']'));
    const auto [status, output] = sign(deep, "--key-id publisher-test-1");
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("the manifest is not a JSON object"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(envelopeFile()));
}

TEST_F(SignUpdateManifestTest, NamesAnRsaPssKeyAsTheFault)
{
    const auto [status, output] = sign(manifest, "--key-id publisher-test-1", test::pemOf(test::TestKey::pss));
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("the key is an RSA-PSS key; sign with a plain RSA key"), std::string::npos) << output;
    EXPECT_FALSE(std::filesystem::exists(envelopeFile()));
}

TEST_F(SignUpdateManifestTest, RefusesToSignUnderTheBuildsKeyIdWithAnotherKey)
{
    // By default the tool signs for the first trusted key of the build, whose private half this test lacks.
    const auto [status, output] = sign(manifest, "");
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("is not the key " + corvane::trustedManifestKeys().front().keyId + " that this build trusts"),
              std::string::npos)
        << output;
    EXPECT_FALSE(std::filesystem::exists(envelopeFile()));
}

} // namespace
