#include "fake_update_services.h"

#include "features/update/services/installer/execution_readiness_service.h"
#include "features/update/services/installer/installer_prelaunch_boundary_service.h"
#include "features/update/services/installer/installer_trust_service.h"
#include "features/update/services/installer/update_download_service.h"
#include "features/update/services/installer/verified_installer_launch_boundary_service.h"

#include <nlohmann/json.hpp>

namespace corvane::test {
namespace {

const std::filesystem::path installerFile = "/nonexistent/CORVANE-ONE-1.4.2-build37-windows-x64.exe";

class FakeChecker final : public UpdateChecker {
public:
    explicit FakeChecker(std::shared_ptr<UpdateScript> script) : script_(std::move(script)) {}

    QCoro::Task<UpdateCheckResult> checkForUpdate() const override
    {
        ++script_->checks;
        if (script_->checkFailure)
            std::rethrow_exception(script_->checkFailure);
        co_return script_->checkResult.value_or(UpdateCheckResult::feedUnavailable());
    }

private:
    std::shared_ptr<UpdateScript> script_;
};

class FakeDownload final : public UpdateDownloadService {
public:
    explicit FakeDownload(std::shared_ptr<UpdateScript> script)
        : UpdateDownloadService(nullptr), script_(std::move(script))
    {
    }

protected:
    QCoro::Task<VerifiedInstaller> downloadAndVerifyUnlocked(UpdateManifest manifest,
                                                             std::shared_ptr<const VerificationToken> token,
                                                             ProgressCallback onProgress) override
    {
        const std::shared_ptr<UpdateScript> script = script_;
        script->receivedToken = token;
        script->receivedVersion = manifest.version().toString();
        for (const auto& [received, total] : script->progress) {
            if (onProgress)
                onProgress(received, total);
        }
        co_await script->download.run();
        co_return VerifiedInstaller(installerFile);
    }

private:
    std::shared_ptr<UpdateScript> script_;
};

class FakeTrust final : public InstallerTrustService {
public:
    explicit FakeTrust(std::shared_ptr<UpdateScript> script) : InstallerTrustService({}), script_(std::move(script)) {}

    QCoro::Task<TrustedInstaller> verify(VerifiedInstaller installer) override
    {
        const std::shared_ptr<UpdateScript> script = script_;
        co_await script->trust.run();
        co_return TrustedInstaller(installer.file());
    }

private:
    std::shared_ptr<UpdateScript> script_;
};

class FakeReadiness final : public ExecutionReadinessService {
public:
    explicit FakeReadiness(std::shared_ptr<UpdateScript> script) : script_(std::move(script)) {}

    QCoro::Task<ExecutionReadyInstaller> prepare(TrustedInstaller installer) override
    {
        const std::shared_ptr<UpdateScript> script = script_;
        co_await script->readiness.run();
        co_return ExecutionReadyInstaller(installer.file());
    }

private:
    std::shared_ptr<UpdateScript> script_;
};

class FakePrelaunch final : public InstallerPrelaunchBoundaryService {
public:
    explicit FakePrelaunch(std::shared_ptr<UpdateScript> script) : script_(std::move(script)) {}

    QCoro::Task<InstallerPrelaunchBoundaryVerification> verify(ExecutionReadyInstaller installer) override
    {
        const std::shared_ptr<UpdateScript> script = script_;
        co_await script->prelaunch.run();
        co_return InstallerPrelaunchBoundaryVerification(installer.file());
    }

private:
    std::shared_ptr<UpdateScript> script_;
};

class FakeLaunch final : public VerifiedInstallerLaunchBoundaryService {
public:
    explicit FakeLaunch(std::shared_ptr<UpdateScript> script) : script_(std::move(script)) {}

    QCoro::Task<VerifiedInstallerLaunchBoundaryResult> launchAndShutdown(InstallerPrelaunchBoundaryVerification) override
    {
        const std::shared_ptr<UpdateScript> script = script_;
        co_await script->launch.run();
        co_return VerifiedInstallerLaunchBoundaryResult(4242);
    }

private:
    std::shared_ptr<UpdateScript> script_;
};

} // namespace

void Gate::open()
{
    shut_ = false;
    for (const std::coroutine_handle<> held : std::exchange(held_, {}))
        held.resume();
}

QCoro::Task<> Step::run()
{
    ++calls;
    co_await gate.pass();
    if (failure)
        std::rethrow_exception(failure);
}

void UpdateScript::openGates()
{
    for (Step* step : {&download, &trust, &readiness, &prelaunch, &launch})
        step->gate.open();
}

UpdateCheckResult offeredUpdate(bool mandatory, const std::string& notes)
{
    const nlohmann::json manifest{
        {"schema_version", 1},
        {"channel", "stable"},
        {"platform", "windows-x64"},
        {"published_at", "2026-01-15T09:30:00Z"},
        {"version", "1.4.2+37"},
        {"minimum_supported_version", "1.2.0"},
        {"mandatory", mandatory},
        {"installer_url", "https://updates.corvane.one/v1/windows-x64/releases/CORVANE-ONE-1.4.2-build37-windows-x64.exe"},
        {"installer_sha256", "3f79bb7b435b05321651daefd374cdc681dc06faa65e374e38337b88ca046dea"},
        {"installer_size_bytes", 73400320},
        {"release_notes", notes}};
    return UpdateCheckResult::updateAvailable(UpdateManifest::fromJson(manifest), mandatory,
                                              std::make_shared<const VerificationToken>());
}

std::unique_ptr<UpdateCoordinator> scriptedCoordinator(std::shared_ptr<UpdateScript> script)
{
    UpdateCoordinator::Services services{
        .updateService = std::make_unique<FakeChecker>(script),
        .downloadService = std::make_unique<FakeDownload>(script),
        .trustService = std::make_unique<FakeTrust>(script),
        .readinessService = std::make_unique<FakeReadiness>(script),
        .prelaunchService = std::make_unique<FakePrelaunch>(script),
        .launchService = std::make_unique<FakeLaunch>(script),
    };
    return std::make_unique<UpdateCoordinator>(std::move(services));
}

std::unique_ptr<UpdateDownloadService> scriptedDownload(std::shared_ptr<UpdateScript> script)
{
    return std::make_unique<FakeDownload>(std::move(script));
}

} // namespace corvane::test
