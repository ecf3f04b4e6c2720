#include "fake_update_services.h"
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
using corvane::UpdateCoordinator;
using corvane::UpdateDownloadException;
using corvane::UpdateDownloadService;
using corvane::UpdateManifest;
using corvane::UpdateState;
using corvane::UpdateStatus;
using corvane::VerificationToken;
using corvane::VerifiedInstaller;
using corvane::VerifiedInstallerLaunchBoundaryException;
using corvane::VerifiedInstallerLaunchBoundaryService;
using corvane::test::UpdateScript;
using corvane::test::captureOutcome;
using corvane::test::scriptedCoordinator;
using corvane::test::scriptedDownload;
using corvane::test::waitForOutcome;

Q_DECLARE_METATYPE(std::exception_ptr)
Q_DECLARE_METATYPE(std::optional<UpdateCheckResult>)

namespace {

const QString busyMessage = "Update installation is already in progress.";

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
        script = std::make_shared<UpdateScript>();
        script->progress = {}; // a test that looks at progress says what the download reports
        token = std::make_shared<const VerificationToken>();
        script->checkResult = UpdateCheckResult::updateAvailable(offeredManifest(), false, token);
        coordinator = scriptedCoordinator(script);
    }

    // A test that stopped early leaves no service held, and so no download lock taken.
    void cleanup()
    {
        script->openGates();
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
        const auto offerToken = std::make_shared<const VerificationToken>();

        answer("no release published", UpdateCheckResult::feedUnavailable(),
               "idle | Update service is not publishing a release yet.");
        answer("nothing newer", UpdateCheckResult::upToDate(offeredManifest()), "upToDate | CORVANE ONE is up to date.");
        answer("optional update", UpdateCheckResult::updateAvailable(offeredManifest(), false, offerToken),
               "available | A new CORVANE ONE update is available.");
        answer("required update", UpdateCheckResult::updateAvailable(offeredManifest(), true, offerToken),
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
        script->checkResult = result;
        script->checkFailure = failure;

        QCOMPARE(described(QCoro::waitFor(coordinator->check())), expected);

        QCOMPARE(script->checks, 1);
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
        script->checkResult = checked;
        if (checkFails)
            script->checkFailure = std::make_exception_ptr(UpdateCheckException("Update platform mismatch."));
        if (checked || checkFails)
            (void)QCoro::waitFor(coordinator->check());
        StateLog log;

        QCOMPARE(described(QCoro::waitFor(coordinator->downloadAndVerify(log.callback()))),
                 failedWith("No verified update manifest is available."));
        QVERIFY(log.states().isEmpty());
        QCOMPARE(script->download.calls, 0);
    }

    // Progress is received over total, clamped to 1; a report without a total shows nothing.
    void downloadReportsEachStepAndBecomesReady()
    {
        script->progress = {{50, 200}, {300, 200}, {10, 0}, {10, -1}};
        QCOMPARE(described(QCoro::waitFor(coordinator->check())), "available | A new CORVANE ONE update is available.");
        StateLog log;

        QCOMPARE(described(QCoro::waitFor(coordinator->downloadAndVerify(log.callback()))), readyState);

        QCOMPARE(log.states(), (QStringList{downloading0, "downloading 0.25 | Downloading secure update...",
                                            "downloading 1 | Downloading secure update...", verifyingState}));
        QCOMPARE(script->receivedToken, token);
        QCOMPARE(script->receivedVersion, "1.2.0+6");
        QVERIFY(coordinator->hasExecutionReadyInstaller());
    }

    // The offered release survives a later failed check.
    void downloadsAfterAFailedCheckThatFollowedAnOffer()
    {
        (void)QCoro::waitFor(coordinator->check());
        script->checkFailure = std::make_exception_ptr(std::runtime_error("no network"));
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
        corvane::test::Step* steps[] = {&script->download, &script->trust, &script->readiness};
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
        QCOMPARE(script->prelaunch.calls, 1);
        QCOMPARE(script->launch.calls, 1);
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
        corvane::test::Step& failing = launchFails ? script->launch : script->prelaunch;
        failing.failure = failure;
        StateLog log;

        QCOMPARE(described(QCoro::waitFor(coordinator->installVerifiedUpdate(log.callback()))), expected);
        QCOMPARE(log.states(), QStringList{installingState});
        QVERIFY(coordinator->hasExecutionReadyInstaller());
        QVERIFY(!coordinator->isInstallInFlight());

        failing.failure = nullptr;
        QCOMPARE(described(QCoro::waitFor(coordinator->installVerifiedUpdate({}))), launchedState);
        QCOMPARE(script->prelaunch.calls, 2);
        QCOMPARE(script->download.calls, 1);
        QVERIFY(!coordinator->hasExecutionReadyInstaller());
    }

    void refusesAnInstallationWithoutAReadyInstaller()
    {
        (void)QCoro::waitFor(coordinator->check());
        StateLog log;

        QCOMPARE(described(QCoro::waitFor(coordinator->installVerifiedUpdate(log.callback()))),
                 failedWith("No execution-ready update is available."));
        QVERIFY(log.states().isEmpty());
        QCOMPARE(script->prelaunch.calls, 0);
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
        QCOMPARE(script->prelaunch.calls, 0);
        auto secondCall = captureOutcome(coordinator->installVerifiedUpdate(second.callback()));

        QCOMPARE(described(*QCoro::waitFor(std::move(firstCall)).value), launchedState);
        QCOMPARE(described(*QCoro::waitFor(std::move(secondCall)).value), launchedState);
        QCOMPARE(script->prelaunch.calls, 1);
        QCOMPARE(script->launch.calls, 1);
        QCOMPARE(first.states(), QStringList{installingState});
        QVERIFY(second.states().isEmpty());
        QVERIFY(!coordinator->isInstallInFlight());
    }

    // While an installation runs, a check or a download would change what it relies on.
    void refusesCheckAndDownloadDuringAnInstallation()
    {
        becomeReady();
        script->prelaunch.gate.shut();
        auto installation = captureOutcome(coordinator->installVerifiedUpdate({}));
        QTRY_VERIFY(script->prelaunch.gate.isHolding());
        StateLog log;

        QCOMPARE(described(QCoro::waitFor(coordinator->check())), failedWith(busyMessage));
        QCOMPARE(described(QCoro::waitFor(coordinator->downloadAndVerify(log.callback()))), failedWith(busyMessage));

        QCOMPARE(script->checks, 1);
        QCOMPARE(script->download.calls, 1);
        QVERIFY(log.states().isEmpty());
        script->prelaunch.gate.open();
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
        script->download.gate.shut();
        std::optional<QCoro::Task<corvane::test::TaskOutcome<UpdateState>>> pending;

        if (event == "download") {
            pending = captureOutcome(coordinator->downloadAndVerify({}));
            QVERIFY(script->download.gate.isHolding());
        } else {
            if (event == "failed check")
                script->checkFailure = std::make_exception_ptr(UpdateCheckException("Update channel mismatch."));
            (void)QCoro::waitFor(coordinator->check());
        }

        QCOMPARE(coordinator->hasExecutionReadyInstaller(), stillReady);
        script->download.gate.open();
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
        script->download.failure = firstEndsWith;
        script->download.gate.shut();
        const auto otherScript = std::make_shared<UpdateScript>();
        const auto first = scriptedDownload(script);
        const auto other = scriptedDownload(otherScript);

        auto running = captureOutcome(first->downloadAndVerify(offeredManifest(), token, {}));
        const QString busy = "Another installer download is already in progress.";

        QCOMPARE(refusal<UpdateDownloadException>(other->downloadAndVerify(offeredManifest(), token, {})), busy);
        QCOMPARE(refusal<UpdateDownloadException>(first->downloadAndVerify(offeredManifest(), token, {})), busy);
        QCOMPARE(otherScript->download.calls, 0);
        QCOMPARE(script->download.calls, 1);

        script->download.gate.open();
        const auto firstOutcome = QCoro::waitFor(std::move(running));
        QCOMPARE(firstOutcome.value.has_value(), !firstEndsWith);
        QVERIFY(waitForOutcome(other->downloadAndVerify(offeredManifest(), token, {})).value);
    }

    // Through the coordinator a second download shows its start, then the lock's refusal.
    void reportsTheLockOfAnotherCoordinator()
    {
        script->download.gate.shut();
        (void)QCoro::waitFor(coordinator->check());
        auto running = captureOutcome(coordinator->downloadAndVerify({}));
        const auto otherScript = std::make_shared<UpdateScript>();
        otherScript->checkResult = script->checkResult;
        const auto other = scriptedCoordinator(otherScript);
        (void)QCoro::waitFor(other->check());
        StateLog log;

        QCOMPARE(described(QCoro::waitFor(other->downloadAndVerify(log.callback()))),
                 failedWith("Another installer download is already in progress."));
        QCOMPARE(log.states(), QStringList{downloading0});

        script->download.gate.open();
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
        const auto freshDownload = scriptedDownload(std::make_shared<UpdateScript>());
        QVERIFY(waitForOutcome(freshDownload->downloadAndVerify(offeredManifest(), token, {})).value);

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

    std::shared_ptr<UpdateScript> script; // its gates are shut by the tests that need an operation to wait
    std::shared_ptr<const VerificationToken> token;
    std::unique_ptr<UpdateCoordinator> coordinator;
};

QTEST_GUILESS_MAIN(UpdateCoordinatorTest)
#include "tst_update_coordinator.moc"
