#pragma once

#include "features/update/models/update_manifest.h"
#include "features/update/models/update_state.h"
#include "features/update/services/check/update_service.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

class ExecutionReadinessService;
class ExecutionReadyInstaller;
class InstallerPrelaunchBoundaryService;
class InstallerTrustService;
class UpdateDownloadService;
class VerifiedInstallerLaunchBoundaryService;

// The update subsystem's state machine and the only part of it the update host talks to. It owns
// the update check and the installer services, remembers the last successful check, and turns
// every failure into a failed state: none of its operations throws.
class UpdateCoordinator {
public:
    using StateCallback = std::function<void(const UpdateState&)>;

    struct Services {
        std::unique_ptr<UpdateChecker> updateService;
        std::unique_ptr<UpdateDownloadService> downloadService;
        std::unique_ptr<InstallerTrustService> trustService;
        std::unique_ptr<ExecutionReadinessService> readinessService;
        std::unique_ptr<InstallerPrelaunchBoundaryService> prelaunchService;
        std::unique_ptr<VerifiedInstallerLaunchBoundaryService> launchService;
    };

    explicit UpdateCoordinator(Services services);
    ~UpdateCoordinator();
    UpdateCoordinator(const UpdateCoordinator&) = delete;
    UpdateCoordinator& operator=(const UpdateCoordinator&) = delete;

    // The coordinator of the shipped program: the compiled-in update host, keys and publisher pins.
    // Fetches nothing and touches no file.
    [[nodiscard]] static std::unique_ptr<UpdateCoordinator> production();

    [[nodiscard]] QCoro::Task<UpdateState> check();
    // Reports each intermediate state to `onState`; the final one is only yielded.
    [[nodiscard]] QCoro::Task<UpdateState> downloadAndVerify(StateCallback onState);
    // One installation at a time: a call while one runs yields that installation's final state
    // (and its `onState` is not used).
    [[nodiscard]] QCoro::Task<UpdateState> installVerifiedUpdate(StateCallback onState);

    [[nodiscard]] const std::optional<UpdateCheckResult>& lastCheckResult() const;
    [[nodiscard]] const std::optional<UpdateManifest>& verifiedManifest() const;
    [[nodiscard]] bool hasExecutionReadyInstaller() const;
    [[nodiscard]] bool isInstallInFlight() const;

private:
    class Installation;
    struct Fields;

    // Runs one installation to its end and hands its outcome to every caller; nobody awaits it.
    QCoro::Task<> runInstallation(std::shared_ptr<Installation> installation, StateCallback onState);
    [[nodiscard]] QCoro::Task<UpdateState> installVerifiedUpdateOnce(StateCallback onState);

    std::unique_ptr<Fields> fields_;
};

} // namespace corvane
