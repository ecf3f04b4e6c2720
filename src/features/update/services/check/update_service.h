#pragma once

#include "core/message_exception.h"
#include "core/network/http_text_client.h"
#include "core/platform/package_info.h"
#include "features/update/models/app_version.h"
#include "features/update/models/update_manifest.h"
#include "features/update/policies/manifest_trust_policy.h"
#include "features/update/services/check/manifest_signature_verifier.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

enum class UpdateCheckOutcome { upToDate, updateAvailable, feedUnavailable };

// An identity and nothing else. Each update service holds one; a result that offers an update
// carries it, so that the installer download can tell a manifest this service verified.
class VerificationToken {
public:
    VerificationToken() = default;
    VerificationToken(const VerificationToken&) = delete;
    VerificationToken& operator=(const VerificationToken&) = delete;
};

// What one update check found.
class UpdateCheckResult {
public:
    [[nodiscard]] static UpdateCheckResult feedUnavailable();
    [[nodiscard]] static UpdateCheckResult upToDate(UpdateManifest manifest);
    [[nodiscard]] static UpdateCheckResult updateAvailable(UpdateManifest manifest, bool mandatory,
                                                           std::shared_ptr<const VerificationToken> token);

    [[nodiscard]] UpdateCheckOutcome outcome() const { return outcome_; }
    // The verified manifest; none only when the feed is unavailable.
    [[nodiscard]] const std::optional<UpdateManifest>& manifest() const { return manifest_; }
    // True only for an update the publisher requires of the installed version.
    [[nodiscard]] bool mandatory() const { return mandatory_; }
    // The checking service's token for an available update; null otherwise.
    [[nodiscard]] const std::shared_ptr<const VerificationToken>& verificationToken() const { return token_; }

private:
    UpdateCheckResult(UpdateCheckOutcome outcome, std::optional<UpdateManifest> manifest, bool mandatory,
                      std::shared_ptr<const VerificationToken> token);

    UpdateCheckOutcome outcome_;
    std::optional<UpdateManifest> manifest_;
    bool mandatory_;
    std::shared_ptr<const VerificationToken> token_;
};

// A refused update check; `message` is a complete sentence for the user.
class UpdateCheckException : public MessageException {
public:
    using MessageException::MessageException;
};

// How long each phase of a request for the update feed may take.
inline constexpr PhaseTimeouts updateFeedTimeouts{
    .connect = std::chrono::seconds(8),
    .send = std::chrono::seconds(8),
    .receive = std::chrono::seconds(8),
};

// The HTTP client of the update feed: phases limited by `timeouts` (tests shorten them), no
// redirects, every status from 200 to 599 handed to the service, JSON asked for without caches,
// bodies read as text up to UpdateService::maxResponseBytes.
[[nodiscard]] std::unique_ptr<HttpTextClient> buildUpdateClient(PhaseTimeouts timeouts = updateFeedTimeouts);

// Whatever answers the update check for the coordinator.
class UpdateChecker {
public:
    virtual ~UpdateChecker() = default;
    [[nodiscard]] virtual QCoro::Task<UpdateCheckResult> checkForUpdate() const = 0;
};

// Answers whether a newer, properly signed release exists for this installation. It fetches the
// signed manifest from the update server, verifies it against the trusted keys and the feed's
// rules and compares versions. Checks keep nothing and may overlap.
class UpdateService final : public UpdateChecker {
public:
    static constexpr qint64 maxResponseBytes = 98304;

    UpdateService(std::unique_ptr<HttpTextClient> client, std::shared_ptr<ManifestSignatureVerifier> verifier,
                  std::vector<ManifestVerificationKey> trustedKeys, std::shared_ptr<const VerificationToken> token,
                  PackageInfoProvider packageInfo = &PackageInfo::installed);

    [[nodiscard]] const std::shared_ptr<const VerificationToken>& verificationToken() const { return token_; }

    // The installed version with its build number (an empty one counts as 0). Throws the
    // FormatException of AppVersion::parse.
    [[nodiscard]] QCoro::Task<AppVersion> installedVersion() const;

    // Throws UpdateCheckException for every refusal. The installed version's FormatException and
    // an HttpFailure of reading an answer (a repeated Content-Type) pass through unchanged.
    [[nodiscard]] QCoro::Task<UpdateCheckResult> checkForUpdate() const override;

private:
    std::unique_ptr<HttpTextClient> client_;
    std::shared_ptr<ManifestSignatureVerifier> verifier_;
    std::vector<ManifestVerificationKey> trustedKeys_;
    std::shared_ptr<const VerificationToken> token_;
    PackageInfoProvider packageInfo_;
};

} // namespace corvane
