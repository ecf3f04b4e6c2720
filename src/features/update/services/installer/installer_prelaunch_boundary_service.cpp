#include "features/update/services/installer/installer_prelaunch_boundary_service.h"

#include "features/update/services/windows_only.h"

namespace corvane {

InstallerPrelaunchBoundaryService::~InstallerPrelaunchBoundaryService() = default;

QCoro::Task<InstallerPrelaunchBoundaryVerification> InstallerPrelaunchBoundaryService::verify(ExecutionReadyInstaller)
{
    // The Windows check of the installer right before its launch goes here.
    return refuseOffWindows<InstallerPrelaunchBoundaryVerification, InstallerPrelaunchBoundaryException>(
        unavailableMessage);
}

} // namespace corvane
