#include "app/platform_registration.h"
#include "app/web_view_module.h"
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
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral(CORVANE_APPLICATION_ID));
    }

    void withTheProgramsRegistrationsNothingIsPrinted()
    {
        corvane::PluginChannel::publish(corvane::PluginChannel::webView, "registered", true);
        const QString output = captureStandardError([] { corvane::registerPlatformImplementations(); });
        QVERIFY2(output.isEmpty(), qPrintable(output));
    }

    void workspaceLibraryThatCannotBeLoadedIsNamedInTheFailure()
    {
        namespace WebViewModule = corvane::WebViewModule;
        WebViewModule::setLoader({});
        const auto uri = corvane::Uri::parse("https://erp.acme.test/corvane-one/sso/#ticket=" + std::string(32, 'a'));
        const corvane::CompanyConnection connection{"https://erp.acme.test/api/v1/", corvane::CompanyLaunchMode::webErp,
                                                    "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b", "Acme"};
        try {
            (void)WebViewModule::createErpScreen(uri, QStringLiteral("Acme"), connection);
            QFAIL("opened a workspace without one registered");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("no web view implementation is registered"));
        }
        try {
            (void)WebViewModule::loadLibrary(QStringLiteral("/nonexistent"));
            QFAIL("loaded a library that is not there");
        } catch (const std::runtime_error& error) {
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(QStringLiteral("cannot load the web view library")),
                     error.what());
        }
    }
};

QTEST_GUILESS_MAIN(TestPlatformRegistration)
#include "tst_platform_registration.moc"
