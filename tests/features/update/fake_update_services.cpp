#include "fake_update_services.h"

#include "features/update/services/installer/execution_readiness_service.h"
#include "features/update/services/installer/installer_prelaunch_boundary_service.h"
#include "features/update/services/installer/installer_trust_service.h"
#include "features/update/services/installer/update_download_service.h"
#include "features/update/services/installer/verified_installer_launch_boundary_service.h"

#include <QCoro/QCoroSignal>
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
            throw UpdateCheckException(*script_->checkFailure);
        co_return script_->checkResult.value_or(UpdateCheckResult::feedUnavailable());
    }

private:
    std::shared_ptr<UpdateScript> script_;
};

class FakeDownload final : public UpdateDownloadService {
public:
    explicit FakeDownload(std::shared_ptr<UpdateScript> script)
        : UpdateDownloadService(buildDownloadClient()), script_(std::move(script))
    {
    }

protected:
    QCoro::Task<VerifiedInstaller> downloadAndVerifyUnlocked(UpdateManifest, std::shared_ptr<const VerificationToken>,
                                                             ProgressCallback onProgress) override
    {
        const std::shared_ptr<UpdateScript> script = script_;
        ++script->downloads;
        for (const auto& [received, total] : script->progress)
            onProgress(received, total);
        co_await script->downloadGate.pass();
        if (script->downloadFailure)
            throw UpdateDownloadException(*script->downloadFailure);
        co_return VerifiedInstaller(installerFile);
    }

private:
    std::shared_ptr<UpdateScript> script_;
};

class FakeTrust final : public InstallerTrustService {
public:
    FakeTrust() : InstallerTrustService({}) {}
    QCoro::Task<TrustedInstaller> verify(VerifiedInstaller installer) override
    {
        co_return TrustedInstaller(installer.file());
    }
};

class FakeReadiness final : public ExecutionReadinessService {
public:
    QCoro::Task<ExecutionReadyInstaller> prepare(TrustedInstaller installer) override
    {
        co_return ExecutionReadyInstaller(installer.file());
    }
};

class FakePrelaunch final : public InstallerPrelaunchBoundaryService {
public:
    QCoro::Task<InstallerPrelaunchBoundaryVerification> verify(ExecutionReadyInstaller installer) override
    {
        co_return InstallerPrelaunchBoundaryVerification(installer.file());
    }
};

class FakeLaunch final : public VerifiedInstallerLaunchBoundaryService {
public:
    explicit FakeLaunch(std::shared_ptr<UpdateScript> script) : script_(std::move(script)) {}

    QCoro::Task<VerifiedInstallerLaunchBoundaryResult> launchAndShutdown(InstallerPrelaunchBoundaryVerification) override
    {
        const std::shared_ptr<UpdateScript> script = script_;
        ++script->launches;
        co_await script->launchGate.pass();
        if (script->launchFailure)
            throw VerifiedInstallerLaunchBoundaryException(*script->launchFailure);
        co_return VerifiedInstallerLaunchBoundaryResult(4242);
    }

private:
    std::shared_ptr<UpdateScript> script_;
};

} // namespace

void Gate::open()
{
    shut_ = false;
    emit opened();
}

QCoro::Task<> Gate::pass()
{
    if (!shut_)
        co_return;
    ++holding_;
    co_await qCoro(this, &Gate::opened);
    --holding_;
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
        .trustService = std::make_unique<FakeTrust>(),
        .readinessService = std::make_unique<FakeReadiness>(),
        .prelaunchService = std::make_unique<FakePrelaunch>(),
        .launchService = std::make_unique<FakeLaunch>(script),
    };
    return std::make_unique<UpdateCoordinator>(std::move(services));
}

} // namespace corvane::test
