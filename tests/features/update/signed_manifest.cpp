#include "signed_manifest.h"

#include "features/update/policies/update_security_policy.h"

namespace corvane::test {
namespace {

std::string base64Url(const std::vector<std::uint8_t>& bytes)
{
    const QByteArray raw(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    return raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString();
}

} // namespace

std::string installerUrl(const QString& host)
{
    return "https://" + host.toStdString() + "/v1/windows-x64/releases/CORVANE-ONE-1.2.0-build6-windows-x64.exe";
}

nlohmann::json manifest(const nlohmann::json& changes)
{
    nlohmann::json fields = {
        {"schema_version", 1},
        {"channel", "stable"},
        {"platform", "windows-x64"},
        {"published_at", "2026-01-15T09:30:00Z"},
        {"version", "1.2.0+6"},
        {"minimum_supported_version", "1.0.0"},
        {"mandatory", false},
        {"installer_url", installerUrl(QString::fromStdString(UpdateSecurityPolicy::updateServerHost()))},
        {"installer_sha256", std::string(64, 'a')},
        {"installer_size_bytes", 1048576},
        {"release_notes", "Faster sign-in."},
    };
    fields.update(changes);
    return fields;
}

QByteArray signedEnvelope(const TempDir& scratch, const std::string& payload, const std::string& keyId,
                          const nlohmann::json& changes, bool corruptSignature)
{
    const auto payloadBytes = bytesOf(payload);
    auto signature = sign(scratch, pemOf(TestKey::signer), payloadBytes, manifestPssOptions());
    if (corruptSignature)
        signature[signature.size() / 2] ^= 0x01;
    nlohmann::json fields = {{"envelope_version", 1},
                             {"key_id", keyId},
                             {"algorithm", "rsa-pss-sha256"},
                             {"payload_b64", base64Url(payloadBytes)},
                             {"signature_b64", base64Url(signature)}};
    fields.update(changes);
    return QByteArray::fromStdString(fields.dump());
}

} // namespace corvane::test
