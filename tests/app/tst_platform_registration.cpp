#include "app/platform_registration.h"
#include "core/platform/plugin_channel.h"

#include <QCoreApplication>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace {

// Runs `work` with standard error sent to a file and returns what was written.
QString captureStandardError(const std::function<void()>& work)
{
    QTemporaryFile file;
    if (!file.open())
        return QStringLiteral("<no temporary file>");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(file.handle(), STDERR_FILENO);
    work();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    file.seek(0);
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestPlatformRegistration : public QObject {
    Q_OBJECT
private slots:
    void failingRegistrationPrintsOneLineAndStartUpGoesOn()
    {
        bool secondRan = false;
        const QString output = captureStandardError([&] {
            QVERIFY(!corvane::registerGuarded("the web view", [] { throw std::runtime_error("boom"); }));
            QVERIFY(corvane::registerGuarded("the file-system paths provider", [&] { secondRan = true; }));
        });
        QVERIFY(secondRan);
        QCOMPARE(output.count(QLatin1Char('\n')), 1);
        QVERIFY(output.contains(QStringLiteral("the web view")));
        QVERIFY(output.contains(QStringLiteral("boom")));
        QVERIFY(output.contains(QStringLiteral("may not work as expected")));
    }

    void withoutTheProgramsWebViewOnlyThatRegistrationFails()
    {
        QVERIFY(!corvane::PluginChannel::isRegistered(corvane::PluginChannel::webView));
        const QString output = captureStandardError([] { corvane::registerPlatformImplementations(); });
        QCOMPARE(output.count(QLatin1Char('\n')), 1);
        QVERIFY(output.contains(QStringLiteral("the web view")));
        // The paths provider after it still registered.
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("corvane-one"));
    }

    void withTheProgramsRegistrationsNothingIsPrinted()
    {
        corvane::PluginChannel::publish(corvane::PluginChannel::webView, "registered", true);
        const QString output = captureStandardError([] { corvane::registerPlatformImplementations(); });
        QVERIFY2(output.isEmpty(), qPrintable(output));
    }
};

int main(int argc, char* argv[])
{
    // As the program does before start-up.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication application(argc, argv);
    TestPlatformRegistration test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_platform_registration.moc"
