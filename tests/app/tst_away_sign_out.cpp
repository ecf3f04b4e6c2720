// The sign-out when the desk is left, on buses of the test's own: a session bus and a system bus
// from dbus-daemon with this test's configuration files, where a small service of the test owns the
// screen savers' names and login1's, answers GetSessionByPID and sends their signals. The idle
// time-out runs on a clock the test moves. From the dashboard, a sign-in in progress and the
// workspace, each sign-out leaves the start screen saying why, and nothing of the session behind.
#include "app/app_routes.h"
#include "app/away_sign_out.h"
#include "core/config/api_config.h"
#include "core/ui/navigation/navigator.h"
#include "core/uri/uri.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/erp/presentation/embedded_erp_screen.h"
#include "features/erp/presentation/macos_erp_screen.h"
#include "features/erp/presentation/private_web_view.h"
#include "features/policy/data/session_lock_watch.h"
#include "features/policy/presentation/idle_warning.h"
#include "features/start/presentation/start_screen.h"
#include "features/update/presentation/update_host.h"
#include "soak/process_census.h"
#include "support/company_api_fixture.h"
#include "support/engine_environment.h"
#include "support/test_certificate_authority.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <csignal>
#include <cstdio>
#include <memory>

#include <unistd.h>

using namespace corvane;
using namespace std::chrono_literals;
using corvane::test::confirmedJson;
using corvane::test::EngineEnvironment;
using corvane::test::FakeResponse;
using corvane::test::waitUntil;

namespace {

// Points at the local object in main, which sets it before the tests run and keeps it until they
// end. initTestCase sets up the fake server through it and openSession watches that server's
// requests.
EngineEnvironment* environment = nullptr;

constexpr auto companyHost = "erp.acme.test";
// Both the answer of GetSessionByPID and the path the Lock signal is sent from. The two must be
// the same, since the watch learns from the answer which session to follow.
constexpr auto loginSessionPath = "/org/freedesktop/login1/session/_34";
// The policies and the clock steps are worked out from this number, but the notice in noticeFor
// spells out "5 minutes", so a change here needs a change there.
constexpr int idleMinutes = 5;
// The served page fetches this path once it has loaded, so a request for it shows that the page's
// script ran. The page's HTML spells the path out again; change both together.
const QByteArray shownPath = "/app/shown";
// The ticket stands in the URL's fragment, which a browser does not send, so the server sees a
// plain request for /corvane-one/sso/ and the route without a ticket matches. The host has to be
// companyHost, which initTestCase serves.
const std::string handoff = "https://erp.acme.test/corvane-one/sso/#ticket=" + std::string(43, 'T');

// One dbus-daemon with a configuration file of this test, in the background until the test ends.
class TestBus {
public:
    // Starts the daemon through a shell and reads its two lines of output: the address first, then
    // the process id. Any failure leaves the address empty or the id at 0, which isRunning
    // reports; the constructor itself raises nothing.
    explicit TestBus(const char* configFile)
    {
        const QByteArray command =
            QByteArray("dbus-daemon --fork --print-address=1 --print-pid=1 --config-file=") + configFile;
        FILE* out = popen(command.constData(), "r");
        if (!out)
            return;
        char line[512];
        // The line break has to go, because the address is used as it stands in an environment
        // variable and in connectToBus.
        if (std::fgets(line, sizeof line, out))
            address_ = QByteArray(line).trimmed();
        if (std::fgets(line, sizeof line, out))
            pid_ = QByteArray(line).trimmed().toInt();
        // Waits for the started command to end. With --fork that happens once the daemon runs in
        // the background, so this does not wait for the bus itself.
        pclose(out);
    }
    ~TestBus()
    {
        // The check matters beyond a failed start: kill with process id 0 would send the signal to
        // the test's own process group.
        if (pid_ > 0)
            kill(pid_, SIGTERM);
    }
    // A copy would hold the same process id, and the first of the two to be destroyed would end
    // the bus under the other.
    TestBus(const TestBus&) = delete;
    TestBus& operator=(const TestBus&) = delete;

    // Needs both lines of the daemon's output: without the address nothing can connect, and
    // without the id the destructor could not end the process.
    [[nodiscard]] bool isRunning() const { return pid_ > 0 && !address_.isEmpty(); }
    [[nodiscard]] const QByteArray& address() const { return address_; }

private:
    QByteArray address_;
    pid_t pid_ = 0;
};

// login1's manager as the service of the test offers it: every process is in one session.
class FakeLoginManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
    // Process ids in the order of the calls. The object serves all test rows, so a test looks at
    // the last entry for its own frame's question.
    QList<uint> askedFor;

public slots:
    // The slot's name and its uint parameter form the D-Bus method that callers see, and
    // ExportAllSlots publishes it under the interface named in Q_CLASSINFO. Renaming it or making
    // it private would break the call.
    QDBusObjectPath GetSessionByPID(uint pid)
    {
        askedFor << pid;
        return QDBusObjectPath(QString::fromLatin1(loginSessionPath));
    }
};

// What is open when the desk is left; openSession builds each of them.
enum class Place { dashboard, signingIn, workspace };
// The first four arrive as D-Bus signals and need signOutOnLock; idle needs the idle minutes and
// the test's clock. The KDE case uses the freedesktop interface name on a different object path.
enum class Leave { freedesktopScreenSaver, gnomeScreenSaver, kdeScreenSaverPath, loginSessionLock, idle };

AuthUser amina()
{
    return AuthUser::fromJson({{"id", 7}, {"username", "amina"}, {"roles", {"Accountant"}}});
}

CompanyConnection acme()
{
    return {"https://erp.acme.test/api/v1/", CompanyLaunchMode::webErp, "6f1c2d3e-4a5b-4c6d-8e9f-0a1b2c3d4e5f",
            "Acme Trading"};
}

// The application's frame as the program builds it, under `policy`, with an idle clock the test moves.
struct Frame {
    // The order counts: the host encloses the navigator, and AwaySignOut takes both, so it is
    // built last, with the start screen already pushed. The clock function captures this frame's
    // address, so a Frame must stay where it was built.
    explicit Frame(const OrganisationPolicy& policy)
    {
        navigator = new Navigator(routes);
        host = new UpdateHost(navigator, &window, &UpdateCoordinator::production, UpdateChecks::turnedOff);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(host);
        navigator->push(routes.startScreen());
        away = std::make_unique<AwaySignOut>(policy, *navigator, routes, *host, [this] { return now; });
        window.resize(1100, 760);
        window.show();
    }

    // Null while any other screen is current, so waiting for a non-null result is waiting for the
    // return to the start.
    [[nodiscard]] StartScreen* start() const { return qobject_cast<StartScreen*>(navigator->currentScreen()); }

    // Empty when another screen is current, when there is no label, or when the label is hidden.
    // isVisibleTo asks about the label within its screen, so the answer does not depend on the
    // window being shown.
    [[nodiscard]] QString startNotice() const
    {
        const StartScreen* screen = start();
        const auto* label = screen ? screen->findChild<QLabel*>(QStringLiteral("signedOutNotice")) : nullptr;
        return label && label->isVisibleTo(screen) ? label->text() : QString();
    }

    // Moves the idle clock and lets the watch look at it, as its timer would at that moment.
    void idleFor(std::chrono::minutes minutes)
    {
        // Steps add up: 4 minutes and then 1 make 5 since the frame was built. The callers use
        // policies that set idle minutes, as the next line uses the idle watch without a check.
        now += minutes;
        away->idleWatch()->evaluate();
    }

    // Declared before the window, so it is destroyed after the window and the screens in it.
    AppRoutes routes;
    QWidget window;
    // Moves only in idleFor, so the real seconds spent on opening a session do not count as idle
    // time.
    std::chrono::nanoseconds now{};
    Navigator* navigator = nullptr;
    UpdateHost* host = nullptr;
    // Last member, so it is destroyed first, while the navigator, the host and the clock it was
    // given still exist.
    std::unique_ptr<AwaySignOut> away;
};

// Counts the engine's renderer processes below this test's process, so browsers running elsewhere
// on the machine do not disturb the result.
int renderers()
{
    return corvane::test::engineProcessesUnder(getpid()).renderer;
}

} // namespace

class AwaySignOutTest : public QObject {
    Q_OBJECT
public:
    // Connections with names of their own are separate from QDBusConnection::sessionBus() and
    // systemBus(). The service side is therefore a different peer on each bus from the program
    // under test, and signals really travel through the daemon.
    AwaySignOutTest(const QByteArray& sessionAddress, const QByteArray& systemAddress)
        : sessionService_(QDBusConnection::connectToBus(QString::fromLatin1(sessionAddress), QStringLiteral("service-session"))),
          systemService_(QDBusConnection::connectToBus(QString::fromLatin1(systemAddress), QStringLiteral("service-system")))
    {
    }

private:
    QDBusConnection sessionService_;
    QDBusConnection systemService_;
    FakeLoginManager manager_;
    // Runs on over all rows and is not reset, so openSession compares it with the count it read
    // beforehand.
    int pagesShown_ = 0;

    // Turns on just one of the two rules, so that a sign-out in a row can only stem from the way
    // of leaving that the row names.
    static OrganisationPolicy policyFor(Leave leave)
    {
        OrganisationPolicy policy;
        if (leave == Leave::idle)
            policy.signOutAfterIdleMinutes = idleMinutes;
        else
            policy.signOutOnLock = true;
        return policy;
    }

    // Once the watch follows the login session, a call on each bus that returns after the bus has
    // taken the watch's subscriptions.
    static bool watchIsListening(const Frame& frame)
    {
        SessionLockWatch* watch = frame.away->lockWatch();
        // Without a lock watch there are no subscriptions to wait for.
        if (!watch)
            return true;
        // The path is filled in when GetSessionByPID has been answered; until then the watch
        // cannot know whose Lock signal concerns it.
        if (!waitUntil([watch] { return !watch->loginSessionPath().isEmpty(); }))
            return false;
        // The bus handles the messages of one connection in order, so a reply here means that what
        // was sent earlier on that connection has been dealt with. Without this a signal sent
        // straight afterwards could be missed. It also fails if initTestCase did not register the
        // names.
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.ScreenSaver"))
            && QDBusConnection::systemBus().interface()->isServiceRegistered(QString::fromLatin1(SessionLockWatch::login1Service));
    }

    // QVERIFY returns from this helper alone: after a failure the calling test function runs on. A
    // successful send means the message was queued, not that the watch has received it, so callers
    // wait for the effect.
    void sendScreenSaverActive(const char* path, const char* interface, bool active)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(path), QString::fromLatin1(interface),
                                                         QStringLiteral("ActiveChanged"));
        signal << active;
        QVERIFY(sessionService_.send(signal));
    }

    void sendLoginSessionLock()
    {
        QVERIFY(systemService_.send(QDBusMessage::createSignal(QString::fromLatin1(loginSessionPath),
                                                                QString::fromLatin1(SessionLockWatch::login1Session),
                                                                QStringLiteral("Lock"))));
    }

    // Leaves the desk as `leave` says: the desktop locks, or the minutes pass with the warning first.
    void leaveTheDesk(Frame& frame, Leave leave)
    {
        switch (leave) {
        case Leave::freedesktopScreenSaver:
            sendScreenSaverActive("/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", true);
            break;
        case Leave::gnomeScreenSaver:
            sendScreenSaverActive("/org/gnome/ScreenSaver", "org.gnome.ScreenSaver", true);
            break;
        case Leave::kdeScreenSaverPath:
            sendScreenSaverActive("/ScreenSaver", "org.freedesktop.ScreenSaver", true);
            break;
        case Leave::loginSessionLock:
            sendLoginSessionLock();
            break;
        case Leave::idle: {
            // 5 - 1 = 4 idle minutes: one minute is left, which is when the warning opens and why
            // its title says 60 seconds.
            frame.idleFor(std::chrono::minutes(idleMinutes) - 1min);
            IdleWarning* warning = frame.away->warning();
            QVERIFY(warning && warning->isOpen());
            QCOMPARE(warning->title(), QStringLiteral("You will be signed out in 60 seconds."));
            QCOMPARE(warning->actions().size(), 1u);
            // Takes the accessible name where one is set and the visible text otherwise, which is
            // what a screen reader would announce.
            QCOMPARE(warning->actions().front()->accessibleName().isEmpty() ? warning->actions().front()->text()
                                                                             : warning->actions().front()->accessibleName(),
                     QStringLiteral("Stay signed in"));
            // Keyboard reachable: the button holds the focus.
            QVERIFY(warning->actions().front()->hasFocus());
            // Brings the clock to the full 5 minutes with no input in between, which is the moment
            // of the sign-out.
            frame.idleFor(1min);
            break;
        }
        }
    }

    [[nodiscard]] static QString noticeFor(Leave leave)
    {
        // The four kinds of lock share one notice; only the idle case has its own.
        return leave == Leave::idle ? QStringLiteral("You were signed out after 5 minutes without activity.")
                                    : QStringLiteral("You were signed out because the screen was locked.");
    }

    // Opens a session at `place`; returns its screen.
    Screen* openSession(Frame& frame, Place place)
    {
        // Created before any screen is pushed, so requests left over from earlier rows cannot
        // satisfy the waits below. A wait that runs out makes the function return null, which the
        // caller has to check.
        FakeCompanyServerRequests requests(environment->server());
        switch (place) {
        case Place::dashboard: {
            auto client = std::make_unique<ApiClient>();
            client->setAccessToken("token-dash");
            auto* dashboard = new DashboardScreen(std::move(client), amina());
            frame.navigator->push(dashboard);
            // The request shows that the dashboard is in use and talking to the server before the
            // desk is left.
            if (!waitUntil([&] { return requests.sawPath("/api/v1/navigation/"); }, 20s))
                return nullptr;
            return dashboard;
        }
        case Place::signingIn: {
            auto* login = new LoginScreen(std::nullopt);
            frame.navigator->push(login);
            // The form does not take a sign-in from the start, so the fields are filled in once it
            // is enabled.
            if (!waitUntil([&] { return login->state()->formEnabled(); }, 20s))
                return nullptr;
            login->state()->setUsername(QStringLiteral("amina"));
            login->state()->setPassword(QStringLiteral("correct horse"));
            (void)login->state()->signIn();
            // The server holds its answer: the sign-in is on its way.
            if (!waitUntil([&] { return requests.sawPath("/api/v1/auth/login/"); }, 20s) || !login->state()->isSigningIn())
                return nullptr;
            return login;
        }
        case Place::workspace: {
            const int shownBefore = pagesShown_;
            auto* workspace = new EmbeddedErpScreen(Uri::parse(handoff), QStringLiteral("Acme Trading"), acme());
            frame.navigator->push(workspace);
            // The page has to have loaded and a renderer has to be seen, or the later check that
            // no renderer is left would prove nothing.
            if (!waitUntil([&] { return pagesShown_ > shownBefore; }, 60s) || !waitUntil([] { return renderers() > 0; }, 20s))
                return nullptr;
            return workspace;
        }
        }
        return nullptr;
    }

    // The requests the server receives from now on.
    class FakeCompanyServerRequests {
    public:
        // Remembers how many requests there were at construction. With 12 recorded by then,
        // sawPath starts at index 12, the first request to arrive afterwards.
        explicit FakeCompanyServerRequests(test::FakeCompanyServer& server) : server_(server), mark_(server.requests().size()) {}
        [[nodiscard]] bool sawPath(const QByteArray& path) const
        {
            const auto requests = server_.requests();
            for (qsizetype i = mark_; i < requests.size(); ++i) {
                if (requests[i].path() == path)
                    return true;
            }
            return false;
        }

    private:
        test::FakeCompanyServer& server_;
        qsizetype mark_;
    };

private slots:
    void initTestCase()
    {
        QVERIFY(sessionService_.isConnected());
        QVERIFY(systemService_.isConnected());
        // The names must be owned before the first Frame is built, as watchIsListening asks the
        // buses for them.
        QVERIFY(sessionService_.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        QVERIFY(sessionService_.registerService(QStringLiteral("org.gnome.ScreenSaver")));
        QVERIFY(systemService_.registerService(QString::fromLatin1(SessionLockWatch::login1Service)));
        QVERIFY(systemService_.registerObject(QString::fromLatin1(SessionLockWatch::login1ManagerPath), &manager_,
                                              QDBusConnection::ExportAllSlots));

        // The API clients trust the server as the engine does.
        test::trustTestCertificateAuthority();
        test::FakeCompanyServer& server = environment->server();
        server.serveHost(QString::fromLatin1(companyHost));
        // The dashboard's ApiClient and the LoginScreen are created without a company address, so
        // the default address has to lead to the fake server too.
        server.serveHost(QString::fromStdString(Uri::parse(ApiConfig::defaultBaseUrl()).host()));
        server.route("GET", "/api/v1/company/bootstrap/",
                     confirmedJson(R"({"api_version": "1", "configured": true,
                                       "company": {"id": 3, "name": "Acme Trading", "currency": "AFN"}})"));
        // Stalled, so that the sign-in is still in progress when the desk is left; an answer would
        // end that state.
        server.route("POST", "/api/v1/auth/login/", test::stalled(confirmedJson("{}")));
        server.route("GET", "/api/v1/dashboard/", confirmedJson(R"({"sales": 1234567.5, "customers": 1500})"));
        server.route("GET", "/api/v1/navigation/", confirmedJson(R"({"modules": [], "is_admin": true})"));
        server.route("GET", "/corvane-one/sso/", FakeResponse::html(200, R"(<!doctype html><html><head>
<meta charset=utf-8><title>Acme ERP</title></head><body><h1>Acme ERP</h1>
<script>addEventListener('load', () => fetch('/app/shown'));</script></body></html>)"));
        server.route("GET", shownPath, FakeResponse::json(200, "{}"));
        // Counts finished page loads for openSession; requests for other paths pass by.
        connect(&server, &test::FakeCompanyServer::requestReceived, this, [this](const test::ReceivedRequest& request) {
            if (request.path() == shownPath)
                ++pagesShown_;
        });
    }

    void leavingTheDeskSignsOut_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<Leave>("leave");
        const std::pair<const char*, Place> places[] = {
            {"dashboard", Place::dashboard}, {"sign-in in progress", Place::signingIn}, {"workspace", Place::workspace}};
        const std::pair<const char*, Leave> leaves[] = {
            {"freedesktop screen saver", Leave::freedesktopScreenSaver},
            {"GNOME screen saver", Leave::gnomeScreenSaver},
            {"screen saver on another object path", Leave::kdeScreenSaverPath},
            {"login session locked", Leave::loginSessionLock},
            {"idle minutes", Leave::idle},
        };
        // Five ways each for the dashboard and the sign-in and three for the workspace give 13
        // rows.
        for (const auto& [placeName, place] : places) {
            for (const auto& [leaveName, leave] : leaves) {
                // The workspace is costly to open: two ways of leaving tell what the others would.
                if (place == Place::workspace && leave != Leave::loginSessionLock && leave != Leave::idle
                    && leave != Leave::gnomeScreenSaver)
                    continue;
                QTest::addRow("%s, %s", placeName, leaveName) << place << leave;
            }
        }
    }

    void leavingTheDeskSignsOut()
    {
        QFETCH(Place, place);
        QFETCH(Leave, leave);
        // A new frame for each row, with its own navigator and a clock at zero, so no row inherits
        // a session or idle time.
        Frame frame(policyFor(leave));
        QVERIFY(watchIsListening(frame));
        if (frame.away->lockWatch())
            QCOMPARE(manager_.askedFor.last(), static_cast<uint>(QCoreApplication::applicationPid()));
        // A QPointer turns null when the screen is deleted, which is how the end of the session is
        // observed below.
        const QPointer<Screen> session = openSession(frame, place);
        QVERIFY2(session, "the session did not open");
        // Stays null for the dashboard and the sign-in, so the wait for its end passes at once
        // there.
        QPointer<PrivateWebView> webView;
        if (auto* workspace = qobject_cast<EmbeddedErpScreen*>(session.data()))
            webView = workspace->workspace()->webView();

        leaveTheDesk(frame, leave);

        // A lock reaches the program through the bus and the event loop, so the start screen
        // cannot be expected immediately.
        QVERIFY(waitUntil([&] { return frame.start() != nullptr; }));
        QCOMPARE(frame.startNotice(), noticeFor(leave));
        // Depth 1 shows that the start screen replaced the session's screens instead of being
        // stacked on them, where going back could reopen one.
        QCOMPARE(frame.navigator->depth(), 1);
        QVERIFY(!frame.away->warning() || !frame.away->warning()->isOpen());
        // The screen, and with it the API client and its token, goes; the web view and its renderer too.
        QVERIFY(waitUntil([&] { return !session; }));
        QVERIFY(waitUntil([&] { return !webView; }));
        if (place == Place::workspace)
            QVERIFY2(waitUntil([] { return renderers() == 0; }, 10s), "a renderer outlived the sign-out");
    }

    void stayingKeepsTheSession_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("screen saver turning inactive") << QStringLiteral("inactive");
        QTest::newRow("lock on the start screen") << QStringLiteral("start");
        QTest::newRow("lock on a sign-in form at rest") << QStringLiteral("form");
        QTest::newRow("Stay signed in, by the keyboard") << QStringLiteral("stay");
        QTest::newRow("input to the window during the warning") << QStringLiteral("input");
    }

    void stayingKeepsTheSession()
    {
        QFETCH(QString, how);
        // Both rules are on, so a session that stays open does so because of what happened, not
        // because a rule was off.
        OrganisationPolicy policy;
        policy.signOutOnLock = true;
        policy.signOutAfterIdleMinutes = idleMinutes;
        Frame frame(policy);
        QVERIFY(watchIsListening(frame));
        QSignalSpy locks(frame.away->lockWatch(), &SessionLockWatch::locked);
        QPointer<Screen> shown = frame.navigator->currentScreen();

        if (how == QLatin1String("inactive")) {
            shown = openSession(frame, Place::dashboard);
            sendScreenSaverActive("/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", false);
            // Sent after it on the same connection, so it arrives after it: the lock counts once.
            sendLoginSessionLock();
            QVERIFY(waitUntil([&] { return locks.count() == 1; }));
            QVERIFY(waitUntil([&] { return frame.start() != nullptr; }));
            return;
        }
        if (how == QLatin1String("form")) {
            auto* login = new LoginScreen(std::nullopt);
            frame.navigator->push(login);
            shown = login;
        }
        if (how == QLatin1String("start") || how == QLatin1String("form")) {
            sendLoginSessionLock();
            QVERIFY(waitUntil([&] { return locks.count() == 1; }));
            // The spy shows that the lock was reported; this round of events lets work queued in
            // response run, so a wrong sign-out would show in the checks that follow.
            QCoreApplication::processEvents();
            QCOMPARE(frame.navigator->currentScreen(), shown.data());
            QVERIFY(frame.startNotice().isEmpty());
            // Nor does the idle count warn where no session is open.
            frame.idleFor(std::chrono::minutes(idleMinutes) - 1min);
            // After 4 idle minutes an open session would have its warning; here none may even have
            // been created.
            QVERIFY(!frame.away->warning());
            return;
        }

        shown = openSession(frame, Place::dashboard);
        QVERIFY(shown);
        frame.idleFor(std::chrono::minutes(idleMinutes) - 1min);
        QVERIFY(frame.away->warning() && frame.away->warning()->isOpen());
        QAbstractButton* stay = frame.away->warning()->actions().front();
        // Space presses a focused button, while the mouse movement goes to the navigator and
        // touches no button, so both an explicit answer and mere activity are covered.
        if (how == QLatin1String("stay"))
            QTest::keyClick(stay, Qt::Key_Space);
        else
            QTest::mouseMove(frame.navigator, QPoint(200, 200));
        QVERIFY(waitUntil([&] { return !frame.away->warning() || !frame.away->warning()->isOpen(); }));
        // The count began again at the input: the minute that was left passes without a sign-out.
        frame.idleFor(1min);
        // The input came at minute 4 and the clock now shows 5, so only 1 minute counts as idle.
        QCOMPARE(frame.navigator->currentScreen(), shown.data());
        // 5 - 2 = 3 more minutes, with the 1 already passed, make 4 idle minutes since the input:
        // the warning is due again, at minute 8 of the clock.
        frame.idleFor(std::chrono::minutes(idleMinutes) - 2min);
        QVERIFY(frame.away->warning() && frame.away->warning()->isOpen());
    }
};

int main(int argc, char* argv[])
{
    // Declared first, so it is destroyed last, after the application and the buses.
    EngineEnvironment engine;
    environment = &engine;
    // Before the application object: the program's buses are the test's from its first use on.
    const TestBus sessionBus(CORVANE_TEST_DBUS_CONFIG_DIR "/session.conf");
    const TestBus systemBus(CORVANE_TEST_DBUS_CONFIG_DIR "/system.conf");
    // Stops here, as the tests must not run against the desktop's real buses.
    if (!sessionBus.isRunning() || !systemBus.isRunning()) {
        std::fprintf(stderr, "tst_away_sign_out: dbus-daemon did not start\n");
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", sessionBus.address());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", systemBus.address());
    // Qt reads this attribute when the application object is created, so it has to be set before.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    if (!engine.start())
        return 1;
    // Connects to the buses by address, so it needs them running; being declared last, it is gone
    // before they are ended.
    AwaySignOutTest test(sessionBus.address(), systemBus.address());
    return engine.exec(test, argc, argv);
}

#include "tst_away_sign_out.moc"
