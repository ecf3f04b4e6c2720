// Later starts of the real program against a running one: in this process (its window can be
// watched) or as a real program of its own.
#include "runner/native_plugins.h"
#include "runner/runner_window.h"
#include "runner/single_instance.h"
#include "support/proxy_environment.h"
#include "support/throwaway_home.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using corvane::RunnerWindow;
using corvane::SingleInstance;
using corvane::test::waitUntil;
using namespace std::chrono_literals;

namespace {

constexpr auto startBound = 30s;

// A runtime folder as a desktop session has it: private to the user.
std::unique_ptr<QTemporaryDir> makeRuntimeFolder()
{
    auto folder = std::make_unique<QTemporaryDir>();
    QFile::setPermissions(folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return folder;
}

QProcessEnvironment environmentWithRuntime(const QString& runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    return environment;
}

std::unique_ptr<QProcess> start(const QString& program, const QProcessEnvironment& environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    process->start(program, {});
    return process;
}

bool finishes(QProcess& process)
{
    return waitUntil([&] { return process.state() == QProcess::NotRunning; }, startBound);
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Without the App library beside it a start that goes on to open ends at once with a
        // line of its own, so its status tells whether it handed over.
        QVERIFY(programFolder_.isValid());
        QVERIFY(QFile::copy(QStringLiteral(CORVANE_PROGRAM), programFolder_.filePath(QStringLiteral("corvane_one"))));
    }

    void laterStartBringsTheWindowForwardOnlyInItsSession_data()
    {
        QTest::addColumn<bool>("sameRuntimeFolder");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("handsOver");
        QTest::newRow("same session") << true << QString() << true;
        QTest::newRow("another runtime folder") << false << QString() << false;
        QTest::newRow("another display") << true << QStringLiteral(":97") << false;
    }

    void laterStartBringsTheWindowForwardOnlyInItsSession()
    {
        QFETCH(bool, sameRuntimeFolder);
        QFETCH(QString, display);
        QFETCH(bool, handsOver);

        RunnerWindow window;
        SingleInstance running;
        QCOMPARE(running.claim(), SingleInstance::Start::First);
        running.bringForwardOnRequest(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showMinimized();
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        const auto otherRuntime = makeRuntimeFolder();
        QProcessEnvironment environment =
            environmentWithRuntime(sameRuntimeFolder ? qEnvironmentVariable("XDG_RUNTIME_DIR") : otherRuntime->path());
        if (!display.isEmpty()) {
            environment.insert(QStringLiteral("DISPLAY"), display);
            environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        }
        const auto later = start(programFolder_.filePath(QStringLiteral("corvane_one")), environment);
        QVERIFY(finishes(*later));
        const QString standardError = QString::fromUtf8(later->readAllStandardError());

        if (handsOver) {
            QCOMPARE(later->exitCode(), 0);
            QCOMPARE(standardError, QString());
            QVERIFY(!window.isMinimized());
            QVERIFY(QTest::qWaitForWindowActive(&window));
        } else {
            QCOMPARE(later->exitCode(), 2);
            QVERIFY2(standardError.startsWith(QStringLiteral("corvane_one: cannot load the application library")),
                     qPrintable(standardError));
            QVERIFY(window.isMinimized());
            QVERIFY(other.isActiveWindow());
        }
    }

    // Only the request of a later start brings the window forward; anything else is hung up on.
    void otherRequestsAreRefused()
    {
        RunnerWindow window;
        SingleInstance running;
        QCOMPARE(running.claim(), SingleInstance::Start::First);
        running.bringForwardOnRequest(window);
        window.showMinimized();

        QLocalSocket client;
        client.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
        client.connectToServer(SingleInstance::sessionName());
        QVERIFY(client.waitForConnected());
        client.write("quit\n");
        QVERIFY(waitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; }));
        QCOMPARE(client.readAll(), QByteArray());
        QVERIFY(window.isMinimized());
    }

    void programThatHoldsTheNameButDoesNotAnswer()
    {
        QLocalServer silent;
        silent.setSocketOptions(QLocalServer::AbstractNamespaceOption);
        QVERIFY(silent.listen(SingleInstance::sessionName()));
        SingleInstance later(SingleInstance::sessionName(), 50ms);
        QCOMPARE(later.claim(), SingleInstance::Start::Unanswered);
    }

    // The real program, twice at once: one of them runs, the other hands over to it. The name goes
    // with the running one, even when it is killed, and leaves nothing in the runtime folder.
    void oneOfTwoStartsAtOnceRunsAndItsNameEndsWithIt()
    {
        const auto runtime = makeRuntimeFolder();
        const QProcessEnvironment environment = environmentWithRuntime(runtime->path());
        const auto first = start(QStringLiteral(CORVANE_PROGRAM), environment);
        const auto second = start(QStringLiteral(CORVANE_PROGRAM), environment);
        QVERIFY(waitUntil([&] { return first->state() == QProcess::NotRunning || second->state() == QProcess::NotRunning; },
                          startBound));
        const bool firstRuns = first->state() != QProcess::NotRunning;
        QProcess& running = firstRuns ? *first : *second;
        QProcess& handedOver = firstRuns ? *second : *first;
        QCOMPARE(handedOver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(handedOver.exitCode(), 0);
        QCOMPARE(running.state(), QProcess::Running);

        running.kill();
        QVERIFY(finishes(running));
        const auto afterCrash = start(programFolder_.filePath(QStringLiteral("corvane_one")), environment);
        QVERIFY(finishes(*afterCrash));
        QCOMPARE(afterCrash->exitCode(), 2);
        QCOMPARE(QDir(runtime->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

private:
    QTemporaryDir programFolder_;
};

int main(int argc, char* argv[])
{
    // The test's own session, and an update check of the real program that never leaves the machine.
    const corvane::test::ThrowawayHome home;
    const corvane::test::ProxyEnvironment proxy("http://127.0.0.1:9");
    corvane::prepareWebViewBeforeStartUp();
    QApplication application(argc, argv);
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_single_instance.moc"
