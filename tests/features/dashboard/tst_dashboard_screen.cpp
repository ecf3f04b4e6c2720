#include "app/app_routes.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/widgets/action_button.h"
#include "dashboard_answers.h"
#include "features/dashboard/presentation/dashboard_error.h"
#include "features/dashboard/presentation/dashboard_loading.h"
#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/dashboard/presentation/dashboard_screen_state.h"
#include "features/dashboard/presentation/dashboard_view.h"
#include "features/navigation/presentation/navigation_shell.h"
#include "signed_in_dashboard.h"
#include "support/company_api_fixture.h"
#include "support/task_outcome.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using corvane::ActionButton;
using corvane::AppRoutes;
using corvane::DashboardError;
using corvane::DashboardLoading;
using corvane::DashboardScreen;
using corvane::DashboardScreenState;
using corvane::DashboardView;
using corvane::NavigationShell;
using corvane::Navigator;
using corvane::test::CompanyApiFixture;
using corvane::test::confirmedJson;
using corvane::test::dashboardAnswer;
using corvane::test::dashboardPath;
using corvane::test::FakeResponse;
using corvane::test::navigationAnswer;
using corvane::test::navigationPath;
using corvane::test::shownButtonNamed;
using corvane::test::SignedInDashboard;
using corvane::test::waitForOutcome;
using corvane::test::waitUntil;

namespace {

const QByteArray token = "session-token";

// Every text the user can read or hear inside `root`.
QStringList readableTexts(const QWidget* root)
{
    QStringList texts;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        texts << widget->accessibleName();
    }
    return texts;
}

bool shows(const QWidget* root, const QString& text)
{
    const QStringList texts = readableTexts(root);
    return std::any_of(texts.begin(), texts.end(), [&](const QString& each) { return each.contains(text); });
}

// A dashboard screen on the navigator of a shown window, over the fake company server.
struct DashboardHarness {
    explicit DashboardHarness(CompanyApiFixture& api) : signedIn(api, token), client(signedIn.client), screen(signedIn.screen)
    {
        navigator.resize(1440, 900);
        navigator.show();
        navigator.push(screen);
    }

    [[nodiscard]] bool showsShell() const { return qobject_cast<NavigationShell*>(screen->body()) != nullptr; }
    [[nodiscard]] DashboardError* error() const { return qobject_cast<DashboardError*>(screen->body()); }
    [[nodiscard]] bool isLoading() const { return qobject_cast<DashboardLoading*>(screen->body()) != nullptr; }

    SignedInDashboard signedIn;
    corvane::ApiClient* client;
    QPointer<DashboardScreen> screen;
    AppRoutes routes;
    Navigator navigator{routes};
};

QList<QByteArray> pathsOf(const CompanyApiFixture& api)
{
    QList<QByteArray> paths;
    for (const auto& request : api.server.requests())
        paths << request.path();
    return paths;
}

} // namespace

class DashboardScreenTest : public QObject {
    Q_OBJECT

private slots:
    void loadsTheFiguresThenTheModulesWithTheToken()
    {
        CompanyApiFixture api;
        api.server.route("GET", dashboardPath, dashboardAnswer);
        api.server.route("GET", navigationPath, navigationAnswer);
        DashboardHarness dashboard(api);
        QVERIFY(dashboard.isLoading());

        QVERIFY(waitUntil([&] { return dashboard.showsShell(); }));
        QCOMPARE(pathsOf(api), (QList<QByteArray>{dashboardPath, navigationPath}));
        for (const auto& request : api.server.requests())
            QCOMPARE(request.header("Authorization"), "Bearer " + token);
        const auto* shell = static_cast<NavigationShell*>(dashboard.screen->body());
        QVERIFY(qobject_cast<DashboardView*>(shell->content()));
        QVERIFY(shows(shell, QStringLiteral("1,234,567.50 AFN")));
        QVERIFY(shows(shell, QStringLiteral("Acme Trading")));
        QVERIFY(!dashboard.screen->state().isLoading());
    }

    void showsTheFailureOfEitherRequest_data()
    {
        QTest::addColumn<FakeResponse>("dashboardReply");
        QTest::addColumn<FakeResponse>("navigationReply");
        QTest::addColumn<QList<QByteArray>>("requested");
        QTest::addColumn<QString>("message");
        QTest::newRow("dashboard fails: no navigation request")
            << confirmedJson("{}", 500) << navigationAnswer << QList<QByteArray>{dashboardPath}
            << "Unable to load dashboard information.";
        QTest::newRow("navigation denied") << dashboardAnswer << confirmedJson("{}", 403)
                                           << QList<QByteArray>{dashboardPath, navigationPath}
                                           << "Navigation access was denied by the server.";
        QTest::newRow("session expired") << confirmedJson("{}", 401) << navigationAnswer
                                         << QList<QByteArray>{dashboardPath}
                                         << "Your secure session has expired. Please sign in again.";
    }

    void showsTheFailureOfEitherRequest()
    {
        QFETCH(FakeResponse, dashboardReply);
        QFETCH(FakeResponse, navigationReply);
        QFETCH(QList<QByteArray>, requested);
        QFETCH(QString, message);
        CompanyApiFixture api;
        api.server.route("GET", dashboardPath, dashboardReply);
        api.server.route("GET", navigationPath, navigationReply);
        DashboardHarness dashboard(api);

        QVERIFY(waitUntil([&] { return dashboard.error() != nullptr; }));
        QCOMPARE(dashboard.error()->message(), message);
        QVERIFY(shows(dashboard.error(), QStringLiteral("Dashboard unavailable")));
        QVERIFY(dashboard.error()->retryButton()->isEnabled());
        QCOMPARE(pathsOf(api), requested);
    }

    void aRefreshThatFailsHidesTheEarlierFigures()
    {
        CompanyApiFixture api;
        api.server.route("GET", dashboardPath, dashboardAnswer);
        api.server.route("GET", navigationPath, navigationAnswer);
        DashboardHarness dashboard(api);
        QVERIFY(waitUntil([&] { return dashboard.showsShell(); }));

        api.server.route("GET", dashboardPath, confirmedJson("{}", 503));
        QAbstractButton* refresh = shownButtonNamed(dashboard.screen->body(), QStringLiteral("Refresh dashboard"));
        QVERIFY(refresh);
        refresh->click();
        // The loading view, which has nothing to press, replaces the page at once.
        QVERIFY(dashboard.isLoading());
        QVERIFY(dashboard.screen->state().isLoading());

        QVERIFY(waitUntil([&] { return dashboard.error() != nullptr; }));
        QCOMPARE(dashboard.error()->message(), "Unable to load dashboard information.");
        QVERIFY(!shows(dashboard.screen, QStringLiteral("1,234,567.50 AFN")));
        QVERIFY(dashboard.screen->findChildren<DashboardView*>().isEmpty()
                || !dashboard.screen->findChildren<DashboardView*>().front()->isVisibleTo(dashboard.screen));
        // Stored, not shown: the next successful load replaces them.
        QVERIFY(dashboard.screen->state().dashboard());
    }

    void tryAgainRepeatsBothRequestsWithTheSameToken()
    {
        CompanyApiFixture api;
        api.server.route("GET", dashboardPath, confirmedJson("{}", 401));
        api.server.route("GET", navigationPath, navigationAnswer);
        DashboardHarness dashboard(api);
        QVERIFY(waitUntil([&] { return dashboard.error() != nullptr; }));

        api.server.route("GET", dashboardPath, dashboardAnswer);
        dashboard.error()->retryButton()->click();
        QVERIFY(dashboard.isLoading());
        QVERIFY(waitUntil([&] { return dashboard.showsShell(); }));
        QCOMPARE(pathsOf(api), (QList<QByteArray>{dashboardPath, dashboardPath, navigationPath}));
        for (const auto& request : api.server.requests())
            QCOMPARE(request.header("Authorization"), "Bearer " + token);
    }

    void removedWhileLoadingClosesTheClientAndChangesNothing()
    {
        CompanyApiFixture api;
        api.server.route("GET", dashboardPath, corvane::test::stalled(dashboardAnswer));
        api.server.route("GET", navigationPath, navigationAnswer);
        DashboardHarness dashboard(api);
        QVERIFY(waitUntil([&] { return api.server.requests().size() == 1; }));
        QSignalSpy changes(&dashboard.screen->state(), &DashboardScreenState::changed);

        dashboard.navigator.replace(new corvane::Screen);
        // Closed at once: the client refuses everything from now on.
        QVERIFY(!waitForOutcome(dashboard.client->get("company/bootstrap/")).value);
        QVERIFY(waitUntil([&] { return dashboard.screen.isNull(); }));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(pathsOf(api), QList<QByteArray>{dashboardPath});
    }
};

QTEST_MAIN(DashboardScreenTest)
#include "tst_dashboard_screen.moc"
