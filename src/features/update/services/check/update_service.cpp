/*
 * Runs an update check as one sequence of gates, from the installed version through the HTTP
 * answer and the signed envelope to the release manifest inside it. Refusals are thrown through
 * one helper, and format faults in the fetched documents are turned into the same exception. The
 * order carries the guarantee: the payload is parsed as a manifest only after its signature has
 * held, and versions are compared only after the manifest has passed the policy. The result is
 * built by one of three factories, which fix the fields that may be set together.
 */
#include "features/update/services/check/update_service.h"

#include "core/format_exception.h"
#include "core/network/http_failure.h"
#include "core/text/trim.h"
#include "features/update/models/manifest_signature_verification_exception.h"
#include "features/update/models/signed_update_manifest_envelope.h"
#include "features/update/models/update_document.h"
#include "features/update/policies/update_security_policy.h"

#include <QUrl>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace corvane {
namespace {

// Being noreturn lets callers end a branch with it: code after a failed condition can rely on that
// condition, and readOrRefuse needs no return value in its handler.
[[noreturn]] void refuse(const std::string& message)
{
    throw UpdateCheckException(message);
}

// Runs read and rethrows a FormatException as an UpdateCheckException with the same message. Other
// exception types pass through untouched.
template <typename Read>
auto readOrRefuse(Read read)
{
    try {
        return read();
    } catch (const FormatException& error) {
        refuse(error.message());
    }
}

// Parses a document that must be a JSON object, refusing with the message for each fault.
nlohmann::json parseObject(const std::string& text, const char* invalidJson, const char* notAnObject)
{
    return readOrRefuse([&] { return parseUpdateDocument(text, invalidJson, notAnObject); });
}

// Compares by lower-cased prefix, so "Application/JSON; charset=utf-8" passes with its parameter.
// A missing header becomes an empty array and fails.
bool startsWithJsonMediaType(const std::optional<QByteArray>& contentType)
{
    return contentType.value_or(QByteArray()).toLower().startsWith("application/json");
}

} // namespace

UpdateCheckResult::UpdateCheckResult(UpdateCheckOutcome outcome, std::optional<UpdateManifest> manifest,
                                     bool mandatory, std::shared_ptr<const VerificationToken> token)
    : outcome_(outcome), manifest_(std::move(manifest)), mandatory_(mandatory), token_(std::move(token))
{
}

UpdateCheckResult UpdateCheckResult::feedUnavailable()
{
    return {UpdateCheckOutcome::feedUnavailable, std::nullopt, false, nullptr};
}

UpdateCheckResult UpdateCheckResult::upToDate(UpdateManifest manifest)
{
    return {UpdateCheckOutcome::upToDate, std::move(manifest), false, nullptr};
}

UpdateCheckResult UpdateCheckResult::updateAvailable(UpdateManifest manifest, bool mandatory,
                                                     std::shared_ptr<const VerificationToken> token)
{
    return {UpdateCheckOutcome::updateAvailable, std::move(manifest), mandatory, std::move(token)};
}

std::unique_ptr<HttpTextClient> buildUpdateClient(PhaseTimeouts timeouts)
{
    return std::make_unique<HttpTextClient>(HttpTextClientOptions{
        .timeouts = timeouts,
        .headers = {{"Accept", "application/json"},
                    {"Cache-Control", "no-cache"},
                    {"Pragma", "no-cache"},
                    {"User-Agent", "CORVANE-ONE-Updater"}},
        .lowestAcceptedStatus = 200,
        .highestAcceptedStatus = 599,
        .maxBodyBytes = UpdateService::maxResponseBytes,
    });
}

UpdateService::UpdateService(std::unique_ptr<HttpTextClient> client, std::shared_ptr<ManifestSignatureVerifier> verifier,
                             std::vector<ManifestVerificationKey> trustedKeys,
                             std::shared_ptr<const VerificationToken> token, PackageInfoProvider packageInfo)
    : client_(std::move(client)),
      verifier_(std::move(verifier)),
      trustedKeys_(std::move(trustedKeys)),
      token_(std::move(token)),
      packageInfo_(std::move(packageInfo))
{
}

// Joins both parts as version+build after trimming: " 2.3.1 " with build "45" gives "2.3.1+45",
// and with a blank build "2.3.1+0". The trimmed build is only a view, so the string it was cut
// from must stay alive until the join.
QCoro::Task<AppVersion> UpdateService::installedVersion() const
{
    const PackageInfo info = packageInfo_();
    const std::string version = info.version.toStdString();
    const std::string build = info.buildNumber.toStdString();
    const std::string_view buildNumber = trim(build);
    co_return AppVersion::parse(std::string(trim(version)) + "+"
                                + std::string(buildNumber.empty() ? "0" : buildNumber));
}

QCoro::Task<UpdateCheckResult> UpdateService::checkForUpdate() const
{
    // Copies of what the later steps need, so that nothing is read from the service after a wait.
    const auto verifier = verifier_;
    // The key found below is an iterator into this copy, so the copy has to outlive the lookup and
    // the call to the verifier.
    const auto trustedKeys = trustedKeys_;
    const auto token = token_;

    // Read before any request, so an unparsable installed version ends the check without touching
    // the network.
    const AppVersion installed = co_await installedVersion();

    const Uri& manifestUri = UpdateSecurityPolicy::manifestUri();
    if (!UpdateSecurityPolicy::isTrustedManifestUri(manifestUri))
        refuse("The configured update manifest URL is not trusted.");

    std::optional<HttpTextResponse> response;
    try {
        // StrictMode keeps Qt from repairing a malformed address, so the URL requested is the one
        // the policy has just approved.
        response = co_await client_->get(QUrl::fromEncoded(QByteArray::fromStdString(manifestUri.toString()),
                                                           QUrl::StrictMode));
    } catch (const HttpFailure& failure) {
        refuse("Unable to contact the secure update service: " + std::string(shortName(failure.kind())));
    }

    const int status = response->statusCode;
    // Has to come before the general status test: a 404 is an ordinary outcome here, while other
    // statuses besides 200 are refusals.
    if (status == 404)
        co_return UpdateCheckResult::feedUnavailable();
    if (status >= 300 && status <= 399)
        refuse("Update redirects are not permitted.");
    if (status != 200)
        refuse("Unexpected update service status: " + std::to_string(status) + ".");
    // A repeated Content-Type is the client's refusal to pick one: it passes through as it is.
    if (!startsWithJsonMediaType(response->singleHeader("content-type")))
        refuse("Update manifest has an invalid content type.");
    // No body here means the client stopped reading one that ran past the limit.
    const std::optional<std::string>& body = response->body;
    // The limit is inclusive: a body of 98304 bytes passes, one of 98305 does not.
    if (!body || body->empty() || body->size() > static_cast<std::size_t>(maxResponseBytes))
        refuse("Update manifest size is invalid.");

    const nlohmann::json envelopeJson = parseObject(*body,
                                                    "Signed update manifest envelope contains invalid JSON.",
                                                    "Signed update manifest envelope root must be an object.");
    const auto envelope = readOrRefuse([&] { return SignedUpdateManifestEnvelope::fromJson(envelopeJson); });

    // One malformed key refuses the whole check, even if the envelope names a different one. An
    // empty list passes this test and is refused by the lookup below instead.
    if (!std::ranges::all_of(trustedKeys, &ManifestVerificationKey::isStructurallyValid))
        refuse("Update manifest trust policy is not configured.");
    // The first key with the envelope's id is the only one tried; a failed signature does not move
    // on to another.
    const auto key = std::ranges::find_if(trustedKeys, [&](const ManifestVerificationKey& candidate) {
        return candidate.keyId == envelope.keyId() && candidate.isStructurallyValid();
    });
    if (key == trustedKeys.end())
        refuse("Signed update manifest key is not trusted.");

    bool signatureValid = false;
    try {
        signatureValid = co_await verifier->verify(*key, envelope.payloadBytes(), envelope.signatureBytes());
    } catch (const ManifestSignatureVerificationException& error) {
        refuse(error.message());
    } catch (...) {
        // Whatever else the verifier throws also ends as a refusal, so an unexpected error cannot
        // let the manifest through.
        refuse("Signed update manifest verification failed.");
    }
    if (!signatureValid)
        refuse("Signed update manifest signature is invalid.");

    const nlohmann::json manifestJson = parseObject(envelope.payloadUtf8(),
                                                    "Verified update manifest payload contains invalid JSON.",
                                                    "Verified update manifest payload root must be an object.");
    const auto manifest = readOrRefuse([&] { return UpdateManifest::fromJson(manifestJson); });
    if (const auto refusal = UpdateSecurityPolicy::manifestRefusal(manifest))
        refuse(std::string(*refusal));

    // An older release is never offered, whatever it says of itself.
    if (UpdateSecurityPolicy::isDowngrade(manifest.version(), installed))
        co_return UpdateCheckResult::upToDate(manifest);
    // Both questions are asked against the version read at the start, and only this outcome
    // carries the token.
    if (manifest.isUpdateAvailableFor(installed))
        co_return UpdateCheckResult::updateAvailable(manifest, manifest.requiresUpdateFor(installed), token);
    co_return UpdateCheckResult::upToDate(manifest);
}

} // namespace corvane
