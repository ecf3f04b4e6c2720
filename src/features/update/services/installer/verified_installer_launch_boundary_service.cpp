#include "features/update/services/installer/verified_installer_launch_boundary_service.h"

#include "features/update/services/windows_only.h"

namespace corvane {

VerifiedInstallerLaunchBoundaryService::~VerifiedInstallerLaunchBoundaryService() = default;

QCoro::Task<VerifiedInstallerLaunchBoundaryResult> VerifiedInstallerLaunchBoundaryService::launchAndShutdown(
    InstallerPrelaunchBoundaryVerification)
{
    // The Windows launch of the installer and the request for a controlled shutdown go here.
    return refuseOffWindows<VerifiedInstallerLaunchBoundaryResult, VerifiedInstallerLaunchBoundaryException>(
        unavailableMessage);
}

} // namespace corvane
