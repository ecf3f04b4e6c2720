#include "features/update/models/update_manifest.h"
#include "features/update/services/check/update_service.h"
#include "features/update/services/installer/execution_readiness_service.h"
#include "features/update/services/installer/installer_prelaunch_boundary_service.h"
#include "features/update/services/installer/installer_trust_service.h"
#include "features/update/services/installer/update_download_service.h"
#include "features/update/services/installer/verified_installer_launch_boundary_service.h"
#include "features/update/services/update_coordinator.h"
#include "signed_manifest.h"
#include "support/task_outcome.h"

#include <QTest>

#include <coroutine>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

using corvane::ExecutionReadinessException;
using corvane::ExecutionReadinessService;
using corvane::ExecutionReadyInstaller;
using corvane::InstallerPrelaunchBoundaryException;
using corvane::InstallerPrelaunchBoundaryService;
using corvane::InstallerPrelaunchBoundaryVerification;
using corvane::InstallerTrustException;
using corvane::InstallerTrustService;
using corvane::TrustedInstaller;
using corvane::UpdateCheckException;
using corvane::UpdateCheckResult;
using corvane::UpdateChecker;
using corvane::UpdateCoordinator;
using corvane::UpdateDownloadException;
using corvane::UpdateDownloadService;
using corvane::UpdateManifest;
using corvane::UpdateState;
using corvane::UpdateStatus;
using corvane::VerificationToken;
using corvane::VerifiedInstaller;
using corvane::VerifiedInstallerLaunchBoundaryException;
using corvane::VerifiedInstallerLaunchBoundaryResult;
using corvane::VerifiedInstallerLaunchBoundaryService;
using corvane::test::captureOutcome;
using corvane::test::waitForOutcome;

Q_DECLARE_METATYPE(std::exception_ptr)
Q_DECLARE_METATYPE(std::optional<UpdateCheckResult>)

namespace {

const QString busyMessage = "Update installation is already in progress.";

// Holds a fake service's call until the test opens it; opening resumes the held calls at once.
class Gate {
public:
    class Awaiter {
    public:
        explicit Awaiter(Gate& gate) : gate_(gate) {}
        [[nodiscard]] bool await_ready() const noexcept { return gate_.open_; }
        void await_suspend(std::coroutine_handle<> held) { gate_.held_.push_back(held); }
        void await_resume() const noexcept {}

    private:
        Gate& gate_;
    };

    [[nodiscard]] Awaiter pass() { return Awaiter(*this); }

    void open()
    {
        open_ = true;
        for (const std::coroutine_handle<> held : std::exchange(held_, {}))
            held.resume();
    }

    [[nodiscard]] bool isWaiting() const { return !held_.empty(); }

private:
    bool open_ = false;
    std::vector<std::coroutine_handle<>> held_;
};

// How the calls of one fake service end: counted, held at the gate when there is one, then
// failing with `failure` when one is set.
struct Step {
    int calls = 0;
    std::exception_ptr failure;
    Gate* gate = nullptr;

    QCoro::Task<> run()
    {
        ++calls;
        if (gate)
            co_await gate->pass();
        if (failure)
            std::rethrow_exception(failure);
    }
};

class FakeChecker : public UpdateChecker {
public:
    struct Script {
        int calls = 0;
        std::optional<UpdateCheckResult> result;
        std::exception_ptr failure;
    };

    explicit FakeChecker(Script& script) : script_(script) {}

    QCoro::Task<UpdateCheckResult> checkForUpdate() const override
    {
        ++script_.calls;
        if (script_.failure)
            std::rethrow_exception(script_.failure);
        co_return *script_.result;
    }

private:
    Script& script_;
};

// Overrides only the work, so it runs under the real download lock.
class FakeDownload : public UpdateDownloadService {
public:
    struct Script {
        Step step;
        std::vector<std::pair<std::int64_t, std::int64_t>> progress; // received, total
        std::shared_ptr<const VerificationToken> receivedToken;
        std::string receivedVersion;
    };

    explicit FakeDownload(Script& script) : UpdateDownloadService(nullptr), script_(script) {}

protected:
    QCoro::Task<VerifiedInstaller> downloadAndVerifyUnlocked(UpdateManifest manifest,
                                                             std::shared_ptr<const VerificationToken> token,
                                                             ProgressCallback onProgress) override
    {
        script_.receivedToken = token;
        script_.receivedVersion = manifest.version().toString();
        for (const auto& [received, total] : script_.progress)
            onProgress(received, total);
        co_await script_.step.run();
        co_return VerifiedInstaller("/downloads/installer.exe");
    }

private:
    Script& script_;
};

class FakeTrust : public InstallerTrustService {
public:
    explicit FakeTrust(Step& step) : InstallerTrustService({}), step_(step) {}
    QCoro::Task<TrustedInstaller> verify(VerifiedInstaller installer) override
    {
        co_await step_.run();
        co_return TrustedInstaller(installer.file());
    }

private:
    Step& step_;
};

class FakeReadiness : public ExecutionReadinessService {
public:
    explicit FakeReadiness(Step& step) : step_(step) {}
    QCoro::Task<ExecutionReadyInstaller> prepare(TrustedInstaller installer) override
    {
        co_await step_.run();
        co_return ExecutionReadyInstaller(installer.file());
    }

private:
    Step& step_;
};

class FakePrelaunch : public InstallerPrelaunchBoundaryService {
public:
    explicit FakePrelaunch(Step& step) : step_(step) {}
    QCoro::Task<InstallerPrelaunchBoundaryVerification> verify(ExecutionReadyInstaller installer) override
    {
        co_await step_.run();
        co_return InstallerPrelaunchBoundaryVerification(installer.file());
    }

private:
    Step& step_;
};

class FakeLaunch : public VerifiedInstallerLaunchBoundaryService {
public:
    explicit FakeLaunch(Step& step) : step_(step) {}
    QCoro::Task<VerifiedInstallerLaunchBoundaryResult> launchAndShutdown(InstallerPrelaunchBoundaryVerification) override
    {
        co_await step_.run();
        co_return VerifiedInstallerLaunchBoundaryResult(4242);
    }

private:
    Step& step_;
};

// Every state an operation reported, in a form that shows what differs when a comparison fails.
class StateLog {
public:
    [[nodiscard]] UpdateCoordinator::StateCallback callback()
    {
        return [this](const UpdateState& state) { states_.append(describe(state)); };
    }
    [[nodiscard]] const QStringList& states() const { return states_; }

    static QString describe(const UpdateState& state)
    {
        static const char* const names[] = {"idle",      "checking",        "upToDate",   "available",
                                            "downloading", "verifying",     "readyToInstall", "installing",
                                            "installerLaunched", "failed"};
        QString text = names[static_cast<int>(state.status)];
        if (state.progress)
            text += ' ' + QString::number(*state.progress);
        if (state.message)
            text += " | " + QString::fromStdString(*state.message);
        return text;
    }

private:
    QStringList states_;
};

QString described(const UpdateState& state)
{
    return StateLog::describe(state);
}

QString failedWith(const QString& message)
{
    return "failed | " + message;
}

const QString downloading0 = "downloading 0 | Downloading secure update...";
const QString verifyingState = "verifying | Verifying signed CORVANE ONE release...";
const QString readyState = "readyToInstall | Update passed secure execution-readiness verification.";
const QString installingState = "installing | Secure installer launch is being prepared...";
const QString launchedState = "installerLaunched | Secure installer launched and controlled shutdown was requested.";

// The message of the task's failure when it is an `E`.
template <typename E, typename T>
QString refusal(QCoro::Task<T> task)
{
    const auto error = waitForOutcome(std::move(task)).template errorAs<E>();
    return error ? QString::fromStdString(error->message()) : "(no such failure)";
}

UpdateManifest offeredManifest()
{
    return UpdateManifest::fromJson(corvane::test::manifest());
}

} // namespace

class UpdateCoordinatorTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        checker = {};
        download = {};
        trust = {};
        readiness = {};
        prelaunch = {};
        launch = {};
        token = std::make_shared<const VerificationToken>();
        gate = std::make_unique<Gate>();
        checker.result = UpdateCheckResult::updateAvailable(offeredManifest(), false, token);
        coordinator = std::make_unique<UpdateCoordinator>(UpdateCoordinator::Services{
            .updateService = std::make_unique<FakeChecker>(checker),
            .downloadService = std::make_unique<FakeDownload>(download),
            .trustService = std::make_unique<FakeTrust>(trust),
            .readinessService = std::make_unique<FakeReadiness>(readiness),
            .prelaunchService = std::make_unique<FakePrelaunch>(prelaunch),
            .launchService = std::make_unique<FakeLaunch>(launch),
        });
    }

    // A test that stopped early leaves no service held, and so no download lock taken.
    void cleanup()
    {
        gate->open();
        coordinator.reset();
    }

    void checkYieldsAStateForEachAnswer_data()
    {
        QTest::addColumn<std::optional<UpdateCheckResult>>("result");
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("expected");
        const auto answer = [](const char* name, std::optional<UpdateCheckResult> result, const char* expected) {
            QTest::newRow(name) << std::move(result) << std::exception_ptr() << QString(expected);
        };
        const auto failure = [](const char* name, std::exception_ptr error, const char* message) {
            QTest::newRow(name) << std::optional<UpdateCheckResult>() << error << failedWith(message);
        };
        const auto token = std::make_shared<const VerificationToken>();

        answer("no release published", UpdateCheckResult::feedUnavailable(),
               "idle | Update service is not publishing a release yet.");
        answer("nothing newer", UpdateCheckResult::upToDate(offeredManifest()), "upToDate | CORVANE ONE is up to date.");
        answer("optional update", UpdateCheckResult::updateAvailable(offeredManifest(), false, token),
               "available | A new CORVANE ONE update is available.");
        answer("required update", UpdateCheckResult::updateAvailable(offeredManifest(), true, token),
               "available | A required CORVANE ONE update is available.");
        failure("refused check", std::make_exception_ptr(UpdateCheckException("Update channel mismatch.")),
                "Update channel mismatch.");
        failure("any other failure", std::make_exception_ptr(std::runtime_error("Invalid application version.")),
                "Unable to check for updates securely.");
    }

    void checkYieldsAStateForEachAnswer()
    {
        QFETCH(std::optional<UpdateCheckResult>, result);
        QFETCH(std::exception_ptr, failure);
        QFETCH(QString, expected);
        checker.result = result;
        checker.failure = failure;

        QCOMPARE(described(QCoro::waitFor(coordinator->check())), expected);

        QCOMPARE(checker.calls, 1);
        QCOMPARE(coordinator->lastCheckResult().has_value(), result.has_value());
        if (result) {
            QCOMPARE(coordinator->lastCheckResult()->outcome(), result->outcome());
            QCOMPARE(coordinator->verifiedManifest().has_value(), result->manifest().has_value());
        }
    }

    void refusesADownloadWithoutAnOfferedRelease_data()
    {
        QTest::addColumn<std::optional<UpdateCheckResult>>("checked"); // none: no check made
        QTest::addColumn<bool>("checkFails");
        QTest::newRow("no check yet") << std::optional<UpdateCheckResult>() << false;
        QTest::newRow("nothing newer") << std::optional(UpdateCheckResult::upToDate(offeredManifest())) << false;
        QTest::newRow("no release published") << std::optional(UpdateCheckResult::feedUnavailable()) << false;
        QTest::newRow("only a failed check") << std::optional<UpdateCheckResult>() << true;
    }

    void refusesADownloadWithoutAnOfferedRelease()
    {
        QFETCH(std::optional<UpdateCheckResult>, checked);
        QFETCH(bool, checkFails);
        checker.result = checked;
        if (checkFails)
            checker.failure = std::make_exception_ptr(UpdateCheckException("Update platform mismatch."));
        if (checked || checkFails)
            (void)QCoro::waitFor(coordinator->check());
        StateLog log;

        QCOMPARE(described(QCoro::waitFor(coordinator->downloadAndVerify(log.callback()))),
                 failedWith("No verified update manifest is available."));
        QVERIFY(log.states().isEmpty());
        QCOMPARE(download.step.calls, 0);
    }

    // Progress is received over total, clamped to 1; a report without a total shows nothing.
    void downloadReportsEachStepAndBecomesReady()
    {
        download.progress = {{50, 200}, {300, 200}, {10, 0}, {10, -1}};
        QCOMPARE(described(QCoro::waitFor(coordinator->check())), "available | A new CORVANE ONE update is available.");
        StateLog log;

        QCOMPARE(described(QCoro::waitFor(coordinator->downloadAndVerify(log.callback()))), readyState);

        QCOMPARE(log.states(), (QStringList{downloading0, "downloading 0.25 | Downloading secure update...",
                                            "downloading 1 | Downloading secure update...", verifyingState}));
        QCOMPARE(download.receivedToken, token);
        QCOMPARE(download.receivedVersion, "1.2.0+6");
        QVERIFY(coordinator->hasExecutionReadyInstaller());
    }

    // The offered release survives a later failed check.
    void downloadsAfterAFailedCheckThatFollowedAnOffer()
    {
        (void)QCoro::waitFor(coordinator->check());
        checker.failure = std::make_exception_ptr(std::runtime_error("no network"));
        QCOMPARE(described(QCoro::waitFor(coordinator->check())), failedWith("Unable to check for updates securely."));

        QVERIFY(coordinator->lastCheckResult());
        QVERIFY(coordinator->verifiedManifest());
        QCOMPARE(described(QCoro::waitFor(coordinator->downloadAndVerify({}))), readyState);
    }

    void reportsEachPreparationFailure_data()
    {
        QTest::addColumn<int>("failingStep"); // 0 download, 1 trust, 2 readiness
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("reported");
        const auto other = std::make_exception_ptr(std::runtime_error("disk full"));
        const QString otherMessage = failedWith("Secure update preparation failed.");
        const QStringList untilDownload{downloading0};
        const QStringList untilVerifying{downloading0, verifyingState};

        QTest::newRow("download refused")
            << 0 << std::make_exception_ptr(UpdateDownloadException("Installer digest mismatch."))
            << failedWith("Installer digest mismatch.") << untilDownload;
        QTest::newRow("download failed otherwise") << 0 << other << otherMessage << untilDownload;
        QTest::newRow("trust refused")
            << 1 << std::make_exception_ptr(InstallerTrustException("Installer publisher is not trusted."))
            << failedWith("Installer publisher is not trusted.") << untilVerifying;
        QTest::newRow("trust failed otherwise") << 1 << other << otherMessage << untilVerifying;
        QTest::newRow("readiness refused")
            << 2 << std::make_exception_ptr(ExecutionReadinessException("Installer could not be staged."))
            << failedWith("Installer could not be staged.") << untilVerifying;
        QTest::newRow("readiness failed otherwise") << 2 << other << otherMessage << untilVerifying;
    }

    void reportsEachPreparationFailure()
    {
        QFETCH(int, failingStep);
        QFETCH(std::exception_ptr, failure);
        QFETCH(QString, expected);
        QFETCH(QStringList, reported);
        Step* steps[] = {&download.step, &trust, &readiness};
        steps[failingStep]->failure = failure;
        (void)QCoro::waitFor(coordinator->check());
        StateLog log;

        QCOMPARE(described(QCoro::waitFor(coordinator->downloadAndVerify(log.callback()))), expected);

        QCOMPARE(log.states(), reported);
        QVERIFY(!coordinator->hasExecutionReadyInstaller());
        QCOMPARE(described(QCoro::waitFor(coordinator->installVerifiedUpdate({}))),
                 failedWith("No execution-ready update is available."));
    }

    void installsTheReadyInstallerOnce()
    {
        becomeReady();
        StateLog log;

        QCOMPARE(described(QCoro::waitFor(coordinator->installVerifiedUpdate(log.callback()))), launchedState);

        QCOMPARE(log.states(), QStringList{installingState});
        QCOMPARE(prelaunch.calls, 1);
        QCOMPARE(launch.calls, 1);
        QVERIFY(!coordinator->hasExecutionReadyInstaller());
        QVERIFY(!coordinator->isInstallInFlight());
    }

    // A failed installation keeps the ready installer, so a second one needs no new download.
    void reportsEachInstallationFailureAndCanTryAgain_data()
    {
        QTest::addColumn<bool>("launchFails"); // else the pre-launch check fails
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("expected");
        const auto other = std::make_exception_ptr(std::runtime_error("access denied"));
        const QString otherMessage = failedWith("Secure installer execution failed.");
        QTest::newRow("pre-launch refused")
            << false << std::make_exception_ptr(InstallerPrelaunchBoundaryException("Installer changed on disk."))
            << failedWith("Installer changed on disk.");
        QTest::newRow("pre-launch failed otherwise") << false << other << otherMessage;
        QTest::newRow("launch refused")
            << true << std::make_exception_ptr(VerifiedInstallerLaunchBoundaryException("Installer did not start."))
            << failedWith("Installer did not start.");
        QTest::newRow("launch failed otherwise") << true << other << otherMessage;
    }

    void reportsEachInstallationFailureAndCanTryAgain()
    {
        QFETCH(bool, launchFails);
        QFETCH(std::exception_ptr, failure);
        QFETCH(QString, expected);
        becomeReady();
        Step& failing = launchFails ? launch : prelaunch;
        failing.failure = failure;
        StateLog log;

        QCOMPARE(described(QCoro::waitFor(coordinator->installVerifiedUpdate(log.callback()))), expected);
        QCOMPARE(log.states(), QStringList{installingState});
        QVERIFY(coordinator->hasExecutionReadyInstaller());
        QVERIFY(!coordinator->isInstallInFlight());

        failing.failure = nullptr;
        QCOMPARE(described(QCoro::waitFor(coordinator->installVerifiedUpdate({}))), launchedState);
        QCOMPARE(prelaunch.calls, 2);
        QCOMPARE(download.step.calls, 1);
        QVERIFY(!coordinator->hasExecutionReadyInstaller());
    }

    void refusesAnInstallationWithoutAReadyInstaller()
    {
        (void)QCoro::waitFor(coordinator->check());
        StateLog log;

        QCOMPARE(described(QCoro::waitFor(coordinator->installVerifiedUpdate(log.callback()))),
                 failedWith("No execution-ready update is available."));
        QVERIFY(log.states().isEmpty());
        QCOMPARE(prelaunch.calls, 0);
    }

    // Set before the call returns, started on a later turn of the event loop, and shared by every
    // caller; only the first caller hears the intermediate states.
    void sharesOneInstallationBetweenCallers()
    {
        becomeReady();
        StateLog first;
        StateLog second;

        auto firstCall = captureOutcome(coordinator->installVerifiedUpdate(first.callback()));
        QVERIFY(coordinator->isInstallInFlight());
        QCOMPARE(prelaunch.calls, 0);
        auto secondCall = captureOutcome(coordinator->installVerifiedUpdate(second.callback()));

        QCOMPARE(described(*QCoro::waitFor(std::move(firstCall)).value), launchedState);
        QCOMPARE(described(*QCoro::waitFor(std::move(secondCall)).value), launchedState);
        QCOMPARE(prelaunch.calls, 1);
        QCOMPARE(launch.calls, 1);
        QCOMPARE(first.states(), QStringList{installingState});
        QVERIFY(second.states().isEmpty());
        QVERIFY(!coordinator->isInstallInFlight());
    }

    // While an installation runs, a check or a download would change what it relies on.
    void refusesCheckAndDownloadDuringAnInstallation()
    {
        becomeReady();
        prelaunch.gate = gate.get();
        auto installation = captureOutcome(coordinator->installVerifiedUpdate({}));
        QTRY_VERIFY(gate->isWaiting());
        StateLog log;

        QCOMPARE(described(QCoro::waitFor(coordinator->check())), failedWith(busyMessage));
        QCOMPARE(described(QCoro::waitFor(coordinator->downloadAndVerify(log.callback()))), failedWith(busyMessage));

        QCOMPARE(checker.calls, 1);
        QCOMPARE(download.step.calls, 1);
        QVERIFY(log.states().isEmpty());
        gate->open();
        QCOMPARE(described(*QCoro::waitFor(std::move(installation)).value), launchedState);
        QCOMPARE(described(QCoro::waitFor(coordinator->check())), "available | A new CORVANE ONE update is available.");
    }

    void dropsTheReadyInstaller_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("stillReady");
        QTest::newRow("a new download starts") << "download" << false;
        QTest::newRow("a new check succeeds") << "check" << false;
        QTest::newRow("a check fails") << "failed check" << true;
    }

    void dropsTheReadyInstaller()
    {
        QFETCH(QString, event);
        QFETCH(bool, stillReady);
        becomeReady();
        download.step.gate = gate.get();
        std::optional<QCoro::Task<corvane::test::TaskOutcome<UpdateState>>> pending;

        if (event == "download") {
            pending = captureOutcome(coordinator->downloadAndVerify({}));
            QVERIFY(gate->isWaiting());
        } else {
            if (event == "failed check")
                checker.failure = std::make_exception_ptr(UpdateCheckException("Update channel mismatch."));
            (void)QCoro::waitFor(coordinator->check());
        }

        QCOMPARE(coordinator->hasExecutionReadyInstaller(), stillReady);
        gate->open();
        if (pending)
            QCOMPARE(described(*QCoro::waitFor(std::move(*pending)).value), readyState);
    }

    // One download at a time in the whole process, whichever service started it; the lock is
    // free again however the download ended.
    void admitsOneDownloadAtATime_data()
    {
        QTest::addColumn<std::exception_ptr>("firstEndsWith");
        QTest::newRow("first succeeds") << std::exception_ptr();
        QTest::newRow("first fails") << std::make_exception_ptr(UpdateDownloadException("Installer size mismatch."));
        QTest::newRow("first throws something else") << std::make_exception_ptr(std::runtime_error("disk full"));
    }

    void admitsOneDownloadAtATime()
    {
        QFETCH(std::exception_ptr, firstEndsWith);
        download.step = {.failure = firstEndsWith, .gate = gate.get()};
        FakeDownload::Script otherScript;
        FakeDownload first(download);
        FakeDownload other(otherScript);

        auto running = captureOutcome(first.downloadAndVerify(offeredManifest(), token, {}));
        const QString busy = "Another installer download is already in progress.";

        QCOMPARE(refusal<UpdateDownloadException>(other.downloadAndVerify(offeredManifest(), token, {})), busy);
        QCOMPARE(refusal<UpdateDownloadException>(first.downloadAndVerify(offeredManifest(), token, {})), busy);
        QCOMPARE(otherScript.step.calls, 0);
        QCOMPARE(download.step.calls, 1);

        gate->open();
        const auto firstOutcome = QCoro::waitFor(std::move(running));
        QCOMPARE(firstOutcome.value.has_value(), !firstEndsWith);
        QVERIFY(waitForOutcome(other.downloadAndVerify(offeredManifest(), token, {})).value);
    }

    // Through the coordinator a second download shows its start, then the lock's refusal.
    void reportsTheLockOfAnotherCoordinator()
    {
        download.step.gate = gate.get();
        (void)QCoro::waitFor(coordinator->check());
        auto running = captureOutcome(coordinator->downloadAndVerify({}));
        FakeChecker::Script otherChecker{.result = checker.result};
        FakeDownload::Script otherDownload;
        Step otherStep;
        UpdateCoordinator other(UpdateCoordinator::Services{
            .updateService = std::make_unique<FakeChecker>(otherChecker),
            .downloadService = std::make_unique<FakeDownload>(otherDownload),
            .trustService = std::make_unique<FakeTrust>(otherStep),
            .readinessService = std::make_unique<FakeReadiness>(otherStep),
            .prelaunchService = std::make_unique<FakePrelaunch>(otherStep),
            .launchService = std::make_unique<FakeLaunch>(otherStep),
        });
        (void)QCoro::waitFor(other.check());
        StateLog log;

        QCOMPARE(described(QCoro::waitFor(other.downloadAndVerify(log.callback()))),
                 failedWith("Another installer download is already in progress."));
        QCOMPARE(log.states(), QStringList{downloading0});

        gate->open();
        QCOMPARE(described(*QCoro::waitFor(std::move(running)).value), readyState);
    }

    // On this platform the real services refuse at once, and the download frees its lock.
    void realServicesRefuseOffWindows()
    {
#ifdef Q_OS_WIN
        QSKIP("The installer services work on Windows.");
#endif
        UpdateDownloadService realDownload(UpdateDownloadService::buildDownloadClient());
        QCOMPARE(refusal<UpdateDownloadException>(realDownload.downloadAndVerify(offeredManifest(), token, {})),
                 "Windows updater is only available on Windows.");
        FakeDownload::Script script;
        QVERIFY(waitForOutcome(FakeDownload(script).downloadAndVerify(offeredManifest(), token, {})).value);

        InstallerTrustService realTrust({});
        QCOMPARE(refusal<InstallerTrustException>(realTrust.verify(VerifiedInstaller("a.exe"))),
                 "Installer trust verification is only available on Windows.");
        ExecutionReadinessService realReadiness;
        QCOMPARE(refusal<ExecutionReadinessException>(realReadiness.prepare(TrustedInstaller("a.exe"))),
                 "Installer execution readiness is only available on Windows.");
        InstallerPrelaunchBoundaryService realPrelaunch;
        QCOMPARE(refusal<InstallerPrelaunchBoundaryException>(realPrelaunch.verify(ExecutionReadyInstaller("a.exe"))),
                 "Installer pre-launch boundary is only available on Windows.");
        VerifiedInstallerLaunchBoundaryService realLaunch;
        QVERIFY(refusal<VerifiedInstallerLaunchBoundaryException>(
                    realLaunch.launchAndShutdown(InstallerPrelaunchBoundaryVerification("a.exe")))
                    .endsWith(" is only available on Windows."));
    }

private:
    void becomeReady()
    {
        (void)QCoro::waitFor(coordinator->check());
        QCOMPARE(described(QCoro::waitFor(coordinator->downloadAndVerify({}))), readyState);
    }

    FakeChecker::Script checker;
    FakeDownload::Script download;
    Step trust;
    Step readiness;
    Step prelaunch;
    Step launch;
    std::shared_ptr<const VerificationToken> token;
    std::unique_ptr<Gate> gate; // held shut by the tests that need an operation to wait
    std::unique_ptr<UpdateCoordinator> coordinator;
};

QTEST_GUILESS_MAIN(UpdateCoordinatorTest)
#include "tst_update_coordinator.moc"
