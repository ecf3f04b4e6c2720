#include "features/update/services/update_coordinator.h"

#include "features/update/models/update_texts.h"
#include "features/update/policies/publisher_pin_policy.h"
#include "features/update/services/check/windows_manifest_signature_service.h"
#include "features/update/services/installer/execution_readiness_service.h"
#include "features/update/services/installer/installer_prelaunch_boundary_service.h"
#include "features/update/services/installer/installer_trust_service.h"
#include "features/update/services/installer/update_download_service.h"
#include "features/update/services/installer/verified_installer_launch_boundary_service.h"

#include <QObject>
#include <QTimer>

#include <algorithm>
#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

namespace corvane {
namespace {

UpdateState stateOf(UpdateStatus status, std::string message, std::optional<double> progress = std::nullopt)
{
    return UpdateState{.status = status, .progress = progress, .message = std::move(message)};
}

UpdateState failed(std::string message)
{
    return stateOf(UpdateStatus::failed, std::move(message));
}

UpdateState downloading(double progress)
{
    return stateOf(UpdateStatus::downloading, UpdateTexts::downloading, progress);
}

// Lets an operation report its states whether or not its caller listens.
UpdateCoordinator::StateCallback orIgnored(UpdateCoordinator::StateCallback onState)
{
    return onState ? std::move(onState) : [](const UpdateState&) {};
}

UpdateState checkedState(const UpdateCheckResult& result)
{
    switch (result.outcome()) {
    case UpdateCheckOutcome::feedUnavailable:
        return stateOf(UpdateStatus::idle, UpdateTexts::notPublishing);
    case UpdateCheckOutcome::upToDate:
        return stateOf(UpdateStatus::upToDate, UpdateTexts::upToDate);
    case UpdateCheckOutcome::updateAvailable:
        break;
    }
    return stateOf(UpdateStatus::available, result.mandatory() ? UpdateTexts::requiredAvailable : UpdateTexts::optionalAvailable);
}

} // namespace

// One running installation. Every caller awaits the same result; a waiter whose coroutine is
// destroyed first takes itself off the list.
class UpdateCoordinator::Installation {
public:
    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<Installation> installation) : installation_(std::move(installation)) {}
        ~Awaiter()
        {
            if (handle_)
                std::erase(installation_->waiters_, handle_);
        }
        // Copied by the coroutine machinery before it is awaited; only the awaited copy holds a handle.
        Awaiter(const Awaiter&) = default;
        Awaiter& operator=(const Awaiter&) = delete;

        bool await_ready() const noexcept { return installation_->result_ || installation_->failure_; }
        void await_suspend(std::coroutine_handle<> handle)
        {
            handle_ = handle;
            installation_->waiters_.push_back(handle);
        }
        UpdateState await_resume() const
        {
            if (installation_->failure_)
                std::rethrow_exception(installation_->failure_);
            return *installation_->result_;
        }

    private:
        std::shared_ptr<Installation> installation_;
        std::coroutine_handle<> handle_;
    };

    void finish(std::optional<UpdateState> result, std::exception_ptr failure)
    {
        result_ = std::move(result);
        failure_ = std::move(failure);
        // One at a time from the live list: a resumed waiter may end another waiter's coroutine.
        while (!waiters_.empty()) {
            const std::coroutine_handle<> next = waiters_.front();
            waiters_.erase(waiters_.begin());
            next.resume();
        }
    }

private:
    std::optional<UpdateState> result_;
    std::exception_ptr failure_;
    std::vector<std::coroutine_handle<>> waiters_;
};

struct UpdateCoordinator::Fields {
    Services services;
    std::optional<UpdateCheckResult> lastCheckResult;
    std::optional<UpdateManifest> verifiedManifest;
    std::shared_ptr<const VerificationToken> verificationToken;
    std::shared_ptr<const ExecutionReadyInstaller> executionReadyInstaller;
    std::shared_ptr<Installation> installInFlight;
    // Installations are started from the event loop only while the coordinator exists.
    QObject lifetime;
};

UpdateCoordinator::UpdateCoordinator(Services services) : fields_(std::make_unique<Fields>())
{
    fields_->services = std::move(services);
}

UpdateCoordinator::~UpdateCoordinator() = default;

std::unique_ptr<UpdateCoordinator> UpdateCoordinator::production()
{
    // The trust service keeps its own unmodifiable copy of the validated pins.
    auto pins = PublisherPinPolicy().validatePins();
    Services services{
        .updateService = std::make_unique<UpdateService>(buildUpdateClient(),
                                                         std::make_shared<WindowsManifestSignatureService>(),
                                                         trustedManifestKeys(),
                                                         std::make_shared<const VerificationToken>()),
        .downloadService = std::make_unique<UpdateDownloadService>(UpdateDownloadService::buildDownloadClient()),
        .trustService = std::make_unique<InstallerTrustService>(std::move(pins)),
        .readinessService = std::make_unique<ExecutionReadinessService>(),
        .prelaunchService = std::make_unique<InstallerPrelaunchBoundaryService>(),
        .launchService = std::make_unique<VerifiedInstallerLaunchBoundaryService>(),
    };
    return std::make_unique<UpdateCoordinator>(std::move(services));
}

QCoro::Task<UpdateState> UpdateCoordinator::check()
{
    if (fields_->installInFlight)
        co_return failed(UpdateTexts::installationBusy);
    try {
        UpdateCheckResult result = co_await fields_->services.updateService->checkForUpdate();
        const UpdateState state = checkedState(result);
        fields_->verifiedManifest = result.manifest();
        fields_->verificationToken = result.verificationToken();
        fields_->lastCheckResult = std::move(result);
        fields_->executionReadyInstaller.reset();
        co_return state;
    } catch (const UpdateCheckException& error) {
        co_return failed(error.message());
    } catch (...) {
        co_return failed(UpdateTexts::checkFailed);
    }
}

QCoro::Task<UpdateState> UpdateCoordinator::downloadAndVerify(StateCallback onState)
{
    if (fields_->installInFlight)
        co_return failed(UpdateTexts::installationBusy);
    if (!fields_->verifiedManifest || !fields_->lastCheckResult
        || fields_->lastCheckResult->outcome() != UpdateCheckOutcome::updateAvailable)
        co_return failed(UpdateTexts::noVerifiedManifest);

    fields_->executionReadyInstaller.reset();
    onState = orIgnored(std::move(onState));
    onState(downloading(0.0));
    try {
        const auto reportProgress = [onState](std::int64_t received, std::int64_t total) {
            if (total <= 0)
                return;
            onState(downloading(std::clamp(static_cast<double>(received) / static_cast<double>(total), 0.0, 1.0)));
        };
        VerifiedInstaller downloaded = co_await fields_->services.downloadService->downloadAndVerify(
            *fields_->verifiedManifest, fields_->verificationToken, reportProgress);
        onState(stateOf(UpdateStatus::verifying, UpdateTexts::verifying));
        TrustedInstaller trusted = co_await fields_->services.trustService->verify(std::move(downloaded));
        ExecutionReadyInstaller ready = co_await fields_->services.readinessService->prepare(std::move(trusted));
        fields_->executionReadyInstaller = std::make_shared<const ExecutionReadyInstaller>(std::move(ready));
    } catch (const UpdateDownloadException& error) {
        co_return failed(error.message());
    } catch (const InstallerTrustException& error) {
        co_return failed(error.message());
    } catch (const ExecutionReadinessException& error) {
        co_return failed(error.message());
    } catch (...) {
        co_return failed(UpdateTexts::preparationFailed);
    }
    co_return stateOf(UpdateStatus::readyToInstall, UpdateTexts::readyToInstall);
}

QCoro::Task<UpdateState> UpdateCoordinator::installVerifiedUpdate(StateCallback onState)
{
    std::shared_ptr<Installation> installation = fields_->installInFlight;
    if (!installation) {
        installation = std::make_shared<Installation>();
        fields_->installInFlight = installation;
        // Started on the next turn of the event loop, so that it is in flight before it runs.
        QTimer::singleShot(0, &fields_->lifetime, [this, installation, onState = std::move(onState)] {
            runInstallation(installation, onState);
        });
    }
    co_return co_await Installation::Awaiter(installation);
}

QCoro::Task<> UpdateCoordinator::runInstallation(std::shared_ptr<Installation> installation, StateCallback onState)
{
    std::optional<UpdateState> result;
    std::exception_ptr failure;
    try {
        result = co_await installVerifiedUpdateOnce(std::move(onState));
    } catch (...) {
        failure = std::current_exception();
    }
    if (fields_->installInFlight == installation)
        fields_->installInFlight.reset();
    installation->finish(std::move(result), std::move(failure));
}

QCoro::Task<UpdateState> UpdateCoordinator::installVerifiedUpdateOnce(StateCallback onState)
{
    const std::shared_ptr<const ExecutionReadyInstaller> installer = fields_->executionReadyInstaller;
    if (!installer)
        co_return failed(UpdateTexts::noExecutionReadyUpdate);
    onState = orIgnored(std::move(onState));
    onState(stateOf(UpdateStatus::installing, UpdateTexts::installerPreparing));
    try {
        InstallerPrelaunchBoundaryVerification verification =
            co_await fields_->services.prelaunchService->verify(*installer);
        co_await fields_->services.launchService->launchAndShutdown(std::move(verification));
    } catch (const InstallerPrelaunchBoundaryException& error) {
        co_return failed(error.message());
    } catch (const VerifiedInstallerLaunchBoundaryException& error) {
        co_return failed(error.message());
    } catch (...) {
        co_return failed(UpdateTexts::installerFailed);
    }
    if (fields_->executionReadyInstaller == installer)
        fields_->executionReadyInstaller.reset();
    co_return stateOf(UpdateStatus::installerLaunched, UpdateTexts::installerLaunched);
}

const std::optional<UpdateCheckResult>& UpdateCoordinator::lastCheckResult() const
{
    return fields_->lastCheckResult;
}

const std::optional<UpdateManifest>& UpdateCoordinator::verifiedManifest() const
{
    return fields_->verifiedManifest;
}

bool UpdateCoordinator::hasExecutionReadyInstaller() const
{
    return fields_->executionReadyInstaller != nullptr;
}

bool UpdateCoordinator::isInstallInFlight() const
{
    return fields_->installInFlight != nullptr;
}

} // namespace corvane
