#include "app/app_routes.h"
#include "core/config/api_config.h"
#include "core/network/http_failure.h"
#include "core/ui/animation/animation_driver.h"
#include "core/ui/navigation/navigator.h"
#include "core/uri/uri.h"
#include "dashboard_answers.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "features/dashboard/presentation/dashboard_error.h"
#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/dashboard/presentation/dashboard_view.h"
#include "features/navigation/presentation/navigation_shell.h"
#include "features/start/presentation/start_screen.h"
#include "features/update/fake_update_services.h"
#include "features/update/presentation/update_host.h"
#include "signed_in_dashboard.h"
#include "support/company_api_fixture.h"
#include "support/task_outcome.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

using namespace corvane;
using namespace std::chrono_literals;
using corvane::test::CompanyApiFixture;
using corvane::test::confirmedJson;
using corvane::test::dashboardAnswer;
using corvane::test::dashboardPath;
using corvane::test::FakeResponse;
using corvane::test::navigationAnswer;
using corvane::test::navigationPath;
using corvane::test::waitForOutcome;
using corvane::test::waitUntil;

namespace {

const QByteArray firstToken = "session-token";
const FakeResponse bootstrapAnswer = confirmedJson(
    R"({"api_version": "1", "configured": true, "company": {"id": 3, "name": "Acme Trading", "currency": "AFN"}})");
const FakeResponse loginAnswer = confirmedJson(
    R"({"access": "token-123", "refresh": "r", "user": {"id": 7, "username": "amina", "is_active": true}})");

// The application's frame as the program builds it: one update host (over update services that
// offer nothing) around the navigator of the real screens, in a window whose animations run on a
// clock the test moves. The navigator starts on a signed-in dashboard over the fake company server.
struct SignedInWindow {
    SignedInWindow(CompanyApiFixture& api, int width) : signedIn(api, firstToken), dashboard(signedIn.screen), client(signedIn.client)
    {
        auto* navigator = new Navigator(routes);
        host = new UpdateHost(navigator, &window, [script = script] { return test::scriptedCoordinator(script); });
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(host);
        AnimationDriver::of(&window).setClock([this] { return now; });

        navigator->push(dashboard);
        window.resize(width, 800);
        window.show();
    }

    [[nodiscard]] Navigator* navigator() const { return qobject_cast<Navigator*>(host->child()); }

    // Lets every running animation finish.
    void settle()
    {
        now += 1s;
        AnimationDriver::of(&window).tick();
    }

    test::SignedInDashboard signedIn;
    QPointer<DashboardScreen> dashboard;
    ApiClient* client;
    std::shared_ptr<test::UpdateScript> script = std::make_shared<test::UpdateScript>();
    std::chrono::nanoseconds now{};
    AppRoutes routes;
    QWidget window;
    QPointer<UpdateHost> host;
};

QList<QByteArray> authorizationsOf(const CompanyApiFixture& api, const QByteArray& path)
{
    QList<QByteArray> values;
    for (const auto& request : api.server.requests()) {
        if (request.path() == path)
            values << request.header("Authorization").value_or("none");
    }
    return values;
}

} // namespace

class DashboardSignOutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void signOutEndsTheSessionAndTheNextSignInWorks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<FakeResponse>("dashboardReply");
        // How the user presses it: a click, or the keyboard from the control before it.
        QTest::addColumn<QString>("tabbedFrom");
        const FakeResponse expired = confirmedJson("{}", 401);
        QTest::newRow("desktop sidebar") << 1440 << dashboardAnswer << QString();
        QTest::newRow("tablet rail, keyboard") << 800 << dashboardAnswer << QStringLiteral("System Update");
        QTest::newRow("phone drawer") << 560 << dashboardAnswer << QString();
        QTest::newRow("expired session") << 1440 << expired << QString();
        QTest::newRow("expired session, keyboard") << 560 << expired << QStringLiteral("TRY AGAIN");
    }

    void signOutEndsTheSessionAndTheNextSignInWorks()
    {
        QFETCH(int, width);
        QFETCH(FakeResponse, dashboardReply);
        QFETCH(QString, tabbedFrom);
        CompanyApiFixture api;
        api.server.serveHost(QString::fromStdString(Uri::parse(ApiConfig::defaultBaseUrl()).host()));
        api.server.route("GET", dashboardPath, dashboardReply);
        api.server.route("GET", navigationPath, navigationAnswer);
        api.server.route("GET", "/api/v1/company/bootstrap/", bootstrapAnswer);
        api.server.route("POST", "/api/v1/auth/login/", loginAnswer);
        SignedInWindow app(api, width);
        const QPointer<UpdateHost> host = app.host;
        Navigator* navigator = app.navigator();
        DashboardScreen* dashboard = app.dashboard;

        const bool expired = dashboardReply.status == 401;
        QVERIFY(waitUntil([&] {
            return expired ? qobject_cast<DashboardError*>(dashboard->body()) != nullptr
                           : qobject_cast<NavigationShell*>(dashboard->body()) != nullptr;
        }));
        if (NavigationShell* shell = qobject_cast<NavigationShell*>(dashboard->body());
            shell && shell->currentLayout() == NavigationShell::Layout::phone) {
            QTest::mouseClick(test::shownButtonNamed(shell, QStringLiteral("Open navigation menu")), Qt::LeftButton);
            app.settle();
            QVERIFY(shell->isDrawerOpen());
        }
        QAbstractButton* signOut = test::shownButtonNamed(dashboard->body(), QStringLiteral("Sign out"));
        QVERIFY(signOut);
        const qsizetype requestsBefore = api.server.requests().size();

        if (tabbedFrom.isEmpty()) {
            QTest::mouseClick(signOut, Qt::LeftButton);
        } else {
            app.window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&app.window));
            QAbstractButton* before = test::shownButtonNamed(dashboard->body(), tabbedFrom);
            before->setFocus(Qt::TabFocusReason);
            QTest::keyClick(before, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), signOut);
            QTest::keyClick(signOut, Qt::Key_Space);
        }

        // At once: the start screen alone, inside the same host, and the client refuses to send.
        QVERIFY(qobject_cast<StartScreen*>(navigator->currentScreen()));
        QCOMPARE(navigator->depth(), 1);
        QVERIFY(host);
        QCOMPARE(app.host.data(), host.data());
        QVERIFY(host->isAncestorOf(navigator->currentScreen()));
        // The dashboard goes later, so its client may still be asked here.
        QVERIFY(app.dashboard);
        QVERIFY(!app.client->hasAccessToken());
        const auto probe = waitForOutcome(app.client->get("dashboard/"));
        QVERIFY(!probe.value);
        QCOMPARE(probe.errorAs<HttpFailure>().value().kind(), HttpFailureKind::cancellation);
        QVERIFY(waitUntil([&] { return app.dashboard.isNull(); }));
        QCOMPARE(api.server.requests().size(), requestsBefore);
        QVERIFY(app.window.findChildren<DashboardView*>().isEmpty());
        QVERIFY(app.window.findChildren<DashboardError*>().isEmpty());

        // A fresh sign-in, without a company connection, leads to a dashboard with its own token.
        api.server.route("GET", dashboardPath, dashboardAnswer);
        auto* start = qobject_cast<StartScreen*>(navigator->currentScreen());
        QTest::mouseClick(start->findChild<QWidget*>(QStringLiteral("continueWithoutCompanyButton")), Qt::LeftButton);
        auto* login = qobject_cast<LoginScreen*>(navigator->currentScreen());
        QVERIFY(login);
        QVERIFY(waitUntil([&] { return login->state()->formEnabled(); }));
        login->state()->setUsername(QStringLiteral("amina"));
        login->state()->setPassword(QStringLiteral("secret"));
        (void)login->state()->signIn();
        QVERIFY(waitUntil([&] {
            auto* again = qobject_cast<DashboardScreen*>(navigator->currentScreen());
            return again && qobject_cast<NavigationShell*>(again->body());
        }));
        QCOMPARE(navigator->depth(), 1);
        QCOMPARE(app.host.data(), host.data());
        const QByteArray second = "Bearer token-123";
        QCOMPARE(authorizationsOf(api, dashboardPath), (QList<QByteArray>{"Bearer " + firstToken, second}));
        QCOMPARE(authorizationsOf(api, navigationPath).last(), second);
    }
};

QTEST_MAIN(DashboardSignOutTest)
#include "tst_dashboard_sign_out.moc"
