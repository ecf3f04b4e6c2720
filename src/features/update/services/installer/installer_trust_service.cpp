#include "features/update/services/installer/installer_trust_service.h"

#include "features/update/services/windows_only.h"

#include <utility>

namespace corvane {

InstallerTrustService::InstallerTrustService(std::vector<PublisherSpkiPin> pins) : pins_(std::move(pins)) {}

InstallerTrustService::~InstallerTrustService() = default;

QCoro::Task<TrustedInstaller> InstallerTrustService::verify(VerifiedInstaller)
{
    // The Windows check (Authenticode signature, signer's key against pins_) goes here.
    return refuseOffWindows<TrustedInstaller, InstallerTrustException>(unavailableMessage);
}

} // namespace corvane
