// The workspace's engine made ahead, in the program as it starts (runner window, App library,
// workspace library on demand) with the real web engine in a real window: nothing of the engine
// before a company is chosen or on the sign-in without a company; a renderer while a company's
// sign-in shows, gone when the user leaves that sign-in; the workspace that follows a sign-in
// takes that page, in the same native window.
#include "runner/runner_window.h"
#include "soak/process_census.h"
#include "support/company_api_fixture.h"
#include "support/fake_company_server.h"
#include "support/wait_until.h"
#include "support/whole_program.h"
#include "support/window_user.h"

#include <QAbstractButton>
#include <QFile>
#include <QTest>

#include <unistd.h>

#include <algorithm>

using namespace corvane;
using namespace std::chrono_literals;
using corvane::test::CompanyApiFixture;
using corvane::test::engineProcessesUnder;
using corvane::test::FakeCompanyServer;
using corvane::test::waitUntil;
using corvane::test::WindowUser;

namespace {

// The engine reaps a renderer shortly after its page goes; this long at most.
constexpr auto rendererReapTime = 10s;

corvane::test::EngineEnvironment* environment = nullptr;


// Whether the web engine's library is in this process at all.
bool engineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

bool requested(const QByteArray& path)
{
    const auto requests = environment->server().requests();
    return std::any_of(requests.begin(), requests.end(), [&](const auto& request) { return request.path() == path; });
}

} // namespace

class TestWorkspaceWarmup : public QObject {
    Q_OBJECT

private:
    RunnerWindow* window_ = nullptr;

    [[nodiscard]] WindowUser user() const { return WindowUser(window_); }

    // The current screen, painted, and the event-loop turn after its first frame has run.
    void settle(const char* screenClass)
    {
        QWidget* screen = user().shown<QWidget>([&](const QWidget* w) { return w->inherits(screenClass); });
        QVERIFY2(screen, screenClass);
        (void)screen->grab();
        QCoreApplication::processEvents();
    }

    void chooseCompany()
    {
        QVERIFY(waitUntil([&] { return user().shown("companyAddressField") != nullptr; }, 20s));
        QVERIFY(corvane::test::WholeProgram::enterTestCompany(user()));
    }

    void waitForRenderers(int count)
    {
        QVERIFY2(waitUntil([&] { return engineProcessesUnder(getpid()).renderer == count; }, 30s),
                 qPrintable(QStringLiteral("%1 renderer(s), not %2").arg(engineProcessesUnder(getpid()).renderer).arg(count)));
    }

private slots:
    void initTestCase()
    {
        const QString error = corvane::test::WholeProgram::openWindow(window_);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }

    void nothingOfTheEngineBeforeACompanyIsChosen()
    {
        QVERIFY(waitUntil([&] { return user().shown("continueWithoutCompanyButton") != nullptr; }, 10s));
        settle("corvane::StartScreen");
        QVERIFY(user().click(user().shown<QAbstractButton>("continueWithoutCompanyButton")));
        QVERIFY(waitUntil([&] { return user().shown("signInButton") != nullptr; }, 10s));
        settle("corvane::LoginScreen");

        QCOMPARE(engineProcessesUnder(getpid()).total(), 0);
        QVERIFY2(!engineLoaded(), "the web engine was loaded for a sign-in without a company");
        QTest::keyClick(user().shown("usernameField"), Qt::Key_Escape);
    }

    void aCompanysSignInHoldsARendererThatGoesWithIt()
    {
        chooseCompany();
        waitForRenderers(1);
        // The renderer holds an empty document: nothing of the company's pages was asked for.
        QVERIFY(!requested("/corvane-one/sso/"));

        QVERIFY(user().click(user().shown<QAbstractButton>("changeCompanyButton")));
        QVERIFY(waitUntil([&] { return user().shown("companyAddressField") != nullptr; }, 10s));
        QVERIFY2(waitUntil([] { return engineProcessesUnder(getpid()).renderer == 0; }, rendererReapTime),
                 "a renderer outlived the sign-in it was started for");
    }

    void theWorkspaceTakesThatPageInTheSameWindow()
    {
        chooseCompany();
        waitForRenderers(1);
        const WId nativeWindow = window_->winId();

        QVERIFY(waitUntil([&] { return user().shown("signInButton") && user().shown("signInButton")->isEnabled(); }, 20s));
        QVERIFY(user().type("usernameField", QStringLiteral("amina")));
        QVERIFY(user().type("passwordField", QStringLiteral("correct horse")));
        QVERIFY(user().click(user().shown<QAbstractButton>("signInButton")));
        QVERIFY2(waitUntil([] { return requested(corvane::test::WholeProgram::shownPath); }, 60s), "the workspace did not show its page");

        // The warm page is the workspace's: no second page, and so no second renderer, is left.
        QVERIFY(waitUntil([] { return engineProcessesUnder(getpid()).renderer == 1; }, rendererReapTime));
        QCOMPARE(window_->winId(), nativeWindow);
        // The window's keys go to the page.
        QVERIFY(waitUntil([&] {
            for (const QWidget* w = window_->focusWidget(); w; w = w->parentWidget())
                if (w->inherits("corvane::PrivateWebView"))
                    return true;
            return false;
        }));
        // The empty document the renderer was started on is no page to go back to.
        QVERIFY(waitUntil([&] { return user().shownButton("Reload") != nullptr; }, 10s));
        QVERIFY(!user().shownButton("Back"));

        QVERIFY(user().click(user().shownButton("Sign out and change company")));
        QVERIFY(waitUntil([&] { return user().shown("companyAddressField") != nullptr; }, 20s));
        QVERIFY2(waitUntil([] { return engineProcessesUnder(getpid()).renderer == 0; }, rendererReapTime),
                 "a renderer outlived the sign-out");
    }

    void cleanupTestCase() { delete window_; }
};

int main(int argc, char* argv[])
{
    TestWorkspaceWarmup test;
    // A real window on the X display that xvfb-run provides, as on a desktop.
    return corvane::test::WholeProgram::run(test, argc, argv, "xcb", environment, [](FakeCompanyServer& server) {
        corvane::test::WholeProgram::routeTestCompany(
            server, {{.page = "<!doctype html><title>Acme ERP</title><h1>Acme ERP</h1>"
                              "<script>addEventListener('load', () => fetch('/app/shown'))</script>"}});
    });
}

#include "tst_workspace_warmup.moc"
