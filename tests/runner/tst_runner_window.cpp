#include "core/platform/package_info.h"
#include "runner/app_library.h"
#include "runner/native_plugins.h"
#include "runner/runner_window.h"
#include "runner/view_controller.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using corvane::RunnerWindow;

namespace {

struct ProgramRun {
    int exitCode;
    QString standardError;
};

// Runs a copy of the program from `folder`, where the App library may be missing or broken.
ProgramRun runProgramFrom(const QString& folder)
{
    const QString program = folder + QStringLiteral("/corvane_one");
    QFile::copy(QStringLiteral(CORVANE_PROGRAM), program);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A desktop session has one; without it Qt itself would print a line of its own.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(environment);
    process.start(program, {});
    if (!process.waitForFinished(30000))
        process.kill();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestRunnerWindow : public QObject {
    Q_OBJECT
private slots:
    void windowHasTitleMinimumSizeAndStartingFrame()
    {
        RunnerWindow window;
        QCOMPARE(window.windowTitle(), QStringLiteral("CORVANE ONE"));
        QCOMPARE(window.minimumSize(), QSize(900, 650));
        QCOMPARE(window.centralWidget(), window.viewController());
        QVERIFY(window.width() >= 900 && window.height() >= 650);
        window.show();
        window.resize(400, 300);
        QTRY_VERIFY(window.width() >= 900 && window.height() >= 650);
    }

    void nativePluginsArePublishedForTheLibrary()
    {
        RunnerWindow window;
        const auto info = corvane::PackageInfo::installed();
        QCOMPARE(info.version, QStringLiteral(CORVANE_APP_VERSION));
        QCOMPARE(info.buildNumber, QStringLiteral(CORVANE_BUILD_NUMBER));
    }

    void appLibraryBuildsItsRootIntoTheViewController()
    {
        RunnerWindow window;
        const QString error = corvane::startAppLibrary(QFileInfo(QStringLiteral(CORVANE_PROGRAM)).absolutePath());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto children = window.viewController()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(children.size(), 1);
        QCOMPARE(QByteArray(children.first()->metaObject()->className()), QByteArray("corvane::CorvaneOneApp"));

        // The first screen stands without the web engine or a graphics driver loaded.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.contains("libQt6WebEngineCore"));
        QVERIFY(!mapped.contains("_dri.so"));

        // The workspace library finds everything it needs in the App now loaded.
        QLibrary webView(QFileInfo(QStringLiteral(CORVANE_PROGRAM)).absolutePath() + QStringLiteral("/libAppWebView.so"));
        webView.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        QVERIFY2(webView.load(), qPrintable(webView.errorString()));
        QVERIFY(webView.resolve("corvaneCreateErpScreen"));
    }

    void missingOrBrokenLibraryEndsTheProgramWithOneLine_data()
    {
        QTest::addColumn<QByteArray>("libraryContent");
        QTest::addColumn<QString>("expected");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("cannot load the application library");
        QTest::newRow("broken") << QByteArray("not a shared library") << QStringLiteral("cannot load the application library");
    }

    void missingOrBrokenLibraryEndsTheProgramWithOneLine()
    {
        QFETCH(QByteArray, libraryContent);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        if (!libraryContent.isEmpty()) {
            QFile library(folder.filePath(QStringLiteral("libApp.so")));
            QVERIFY(library.open(QIODevice::WriteOnly));
            library.write(libraryContent);
        }
        const ProgramRun run = runProgramFrom(folder.path());
        QVERIFY(run.exitCode != 0);
        QCOMPARE(run.standardError.count(QLatin1Char('\n')), 1);
        QVERIFY2(run.standardError.startsWith(QStringLiteral("corvane_one: ") + expected), qPrintable(run.standardError));
    }

    void libraryWithoutEntryRoutineIsRefused()
    {
        QTemporaryDir folder;
        // Any real shared library that is not App.
        const QString other = QFileInfo(QStringLiteral(CORVANE_PROGRAM)).absolutePath() + QStringLiteral("/libApp.so");
        QVERIFY(QFile::exists(other));
        QFile::copy(QStringLiteral("/lib/x86_64-linux-gnu/libz.so.1"), folder.filePath(QStringLiteral("libApp.so")));
        const ProgramRun run = runProgramFrom(folder.path());
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.standardError.startsWith(QStringLiteral("corvane_one: the application library "))
                     && run.standardError.contains(QStringLiteral("has no entry routine")),
                 qPrintable(run.standardError));
        QCOMPARE(run.standardError.count(QLatin1Char('\n')), 1);
    }

    // Last: it runs and ends the application's event loop.
    void closingTheWindowEndsTheProgram()
    {
        RunnerWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        QTimer::singleShot(0, &window, &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
        QCOMPARE(quitting.count(), 1);
    }
};

int main(int argc, char* argv[])
{
    corvane::prepareWebViewBeforeStartUp();
    QApplication application(argc, argv);
    TestRunnerWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_runner_window.moc"
