/*
 * Takes a `LoginState` through the company check and the sign-in against a fake company server and
 * checks what it sends, shows and hands over. A test gives the server its answers, builds a
 * `LoginHarness`, calls `loadCompany()` and waits for the form to open before it types and signs
 * in. The harness stands in for the rest of the app: its callbacks record where the sign-in leads
 * instead of opening anything. Where a server is used it is declared before the harness, so it
 * outlives the client that talks to it.
 */
#include "app/app_routes.h"
#include "core/config/api_config.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/screen.h"
#include "core/uri/uri.h"
#include "features/auth/presentation/login_state.h"
#include "support/company_api_fixture.h"
#include "support/task_outcome.h"

#include <QSignalSpy>
#include <QTest>

using namespace corvane;
using corvane::test::CompanyApiFixture;
using corvane::test::confirmedJson;
using corvane::test::FakeResponse;
using corvane::test::waitForOutcome;

namespace {

// The constants build on each other, from the ticket to the launch URL to the hand-off answer, so
// they have to stay in this order.
const QByteArray ticket(43, 'T');
const QByteArray launchUrl = "https://erp.acme.test/corvane-one/sso/#ticket=" + ticket;
// The name differs on purpose from the one the server reports, so a test can tell which of the two
// was passed on.
const CompanyConnection acme{CompanyApiFixture::baseUrl, CompanyLaunchMode::webErp,
                             CompanyApiFixture::companyId.toStdString(), "Acme (as typed)"};

const FakeResponse bootstrapAnswer = confirmedJson(
    R"({"api_version": "1", "configured": true, "company": {"id": 3, "name": "Acme Trading", "currency": "AFN"}})");
// The `access` value is what later requests must carry as their bearer token.
const FakeResponse loginAnswer = confirmedJson(
    R"({"access": "token-123", "refresh": "r", "user": {"id": 7, "username": "amina", "is_active": true}})");
// The URL is pasted into the JSON without escaping, so it must not contain a quote or a backslash.
const FakeResponse handoffAnswer = confirmedJson(R"({"launch_url": ")" + launchUrl + R"("})");

// The screen a login state belongs to; it lets the state go as the login screen does.
class HostScreen : public Screen {
public:
    // Stays null on the blank screen that `leave()` pushes, which is why `onRemoved()` checks it.
    LoginState* state = nullptr;

protected:
    // Runs when the navigator takes the screen away, which is earlier than the screen's deletion.
    // Releasing here is what stops a running request at once.
    void onRemoved() override
    {
        if (state)
            state->release();
    }
};

// A login state on a shown screen, with the places a sign-in leads to recorded.
struct LoginHarness {
    explicit LoginHarness(std::optional<CompanyConnection> connection)
    {
        // The screen is on the navigator before the state is built on it, as it would be in a
        // running app.
        navigator.push(screen);
        // The callbacks write into this harness through `this`, so it must not be moved and has to
        // outlive the sign-in.
        LoginDestinations destinations{
            .openWebErp = [this](const Uri& uri, const QString& name) { webErp = std::make_pair(uri, name); },
            .openDashboard =
                [this](std::unique_ptr<ApiClient> client, const AuthUser& user) {
                    // Takes over ownership, so the client lives on in the harness after the login
                    // screen is gone.
                    dashboardClient = std::move(client);
                    dashboardUser = user;
                },
            .openStart = nullptr,
        };
        state = new LoginState(std::move(connection), screen, std::move(destinations));
        // Makes the screen delete the state along with itself; nothing here deletes it by hand.
        state->setParent(screen);
        screen->state = state;
    }

    // Once the event loop has run after this call, `screen` and `state` point to deleted objects.
    // A test that still needs the state has to watch it through a `QPointer`.
    void leave() { navigator.removeAllAndPush(new HostScreen); }

    // Comes before `navigator`, which is built from it; members are initialised in the order they
    // are declared.
    AppRoutes routes;
    Navigator navigator{routes};
    HostScreen* screen = new HostScreen;
    LoginState* state = nullptr;
    std::optional<std::pair<Uri, QString>> webErp;
    std::unique_ptr<ApiClient> dashboardClient;
    std::optional<AuthUser> dashboardUser;
};

// A company server that lets "amina" sign in and hands her off to the web ERP.
void routeWholeSignIn(test::FakeCompanyServer& server)
{
    server.route("GET", "/api/v1/company/bootstrap/", bootstrapAnswer);
    server.route("POST", "/api/v1/auth/login/", loginAnswer);
    server.route("POST", "/api/v1/auth/sso-ticket/", handoffAnswer);
}

void typeCredentials(LoginState& state, const QString& password = QStringLiteral("secret"))
{
    state.setUsername(QStringLiteral("amina"));
    state.setPassword(password);
}

// Lists the requests in the order of arrival, so one comparison covers which were sent, how many
// and in what order.
QList<QByteArray> targets(const test::FakeCompanyServer& server)
{
    QList<QByteArray> result;
    for (const auto& request : server.requests())
        result << request.method + ' ' + request.target;
    return result;
}

} // namespace

class LoginFlowTest : public QObject {
    Q_OBJECT
private slots:
    void withAConnectionSignInHandsOffToTheWebErp()
    {
        CompanyApiFixture api;
        routeWholeSignIn(api.server);
        LoginHarness login(acme);
        (void)login.state->loadCompany();
        // The check is already under way when `loadCompany()` returns, and the form stays closed
        // until it has ended.
        QVERIFY(login.state->isVerifyingCompany());
        QVERIFY(!login.state->formEnabled());
        // Keeps the event loop running until the condition holds or a time limit is reached. The
        // answers arrive through that loop, so a plain check here would come too early.
        QTRY_VERIFY(!login.state->isVerifyingCompany());
        QVERIFY(login.state->formEnabled());
        QCOMPARE(login.state->company()->name(), "Acme Trading");

        typeCredentials(*login.state);
        (void)login.state->signIn();
        QVERIFY(login.state->isSigningIn());
        QTRY_VERIFY(login.webErp);

        QCOMPARE(targets(api.server), (QList<QByteArray>{"GET /api/v1/company/bootstrap/", "POST /api/v1/auth/login/",
                                                         "POST /api/v1/auth/sso-ticket/"}));
        // Request 1 is the login, sent before there is a token. Request 2 asks for the ticket and
        // has to carry the token from the login's answer.
        QCOMPARE(api.server.requests()[1].header("Authorization"), std::nullopt);
        QCOMPARE(api.server.requests()[2].header("Authorization"), QByteArray("Bearer token-123"));
        // Compares the whole URL, as the ticket stands behind the `#` and would be lost if the
        // fragment were dropped.
        QCOMPARE(QByteArray::fromStdString(login.webErp->first.toString()), launchUrl);
        // The verified company's name, not the one typed at the start.
        QCOMPARE(login.webErp->second, QStringLiteral("Acme Trading"));
        // A successful sign-in wipes the password, while a failed one keeps it for another try.
        QVERIFY(login.state->password().isEmpty());
        // On the way to the web ERP the state keeps its client; only the dashboard takes it over.
        QVERIFY(!login.state->apiClientHandedOver());

        // The token is gone from the client once the hand-off is made.
        const auto after = waitForOutcome(login.state->apiClient()->get("company/bootstrap/"));
        QVERIFY(after.value);
        QCOMPARE(api.server.requests().last().header("Authorization"), std::nullopt);
    }

    // The one client the company check, the sign-in, the dashboard and the navigation all use.
    void everyServiceWaitsAsLongAsTheDefaultTimeOutsAllow_data()
    {
        QTest::addColumn<bool>("withConnection");
        QTest::newRow("company connection") << true;
        QTest::newRow("default company API") << false;
    }

    void everyServiceWaitsAsLongAsTheDefaultTimeOutsAllow()
    {
        QFETCH(bool, withConnection);
        // Needs no server, since the client exists as soon as the state is built and the test
        // sends nothing.
        LoginHarness login(withConnection ? std::optional(acme) : std::nullopt);
        const ApiClientTimeouts& timeouts = login.state->apiClient()->timeouts();
        QCOMPARE(timeouts.connect, std::chrono::seconds(15));
        QCOMPARE(timeouts.send, std::chrono::seconds(20));
        QCOMPARE(timeouts.receive, std::chrono::seconds(20));
        // The overall limit leaves room for the others in a row: 15 + 20 + 20 = 55 seconds.
        QCOMPARE(timeouts.overall, std::chrono::seconds(60));
    }

    void aCompanyIdHoldingAControlCharacterIsRefusedBeforeSending_data()
    {
        QTest::addColumn<QByteArray>("controlCharacter");
        QTest::newRow("tab") << QByteArray("\t");
        QTest::newRow("line feed") << QByteArray("\n");
        QTest::newRow("start of heading") << QByteArray("\x01");
        // Lies outside the range 0x00 to 0x1f that holds the other three, so a check for low
        // values alone would let it through.
        QTest::newRow("delete") << QByteArray("\x7f");
    }

    void aCompanyIdHoldingAControlCharacterIsRefusedBeforeSending()
    {
        QFETCH(QByteArray, controlCharacter);
        CompanyApiFixture api;
        // The server would answer the check properly, so an error can only come from the client's
        // own refusal.
        api.server.route("GET", "/api/v1/company/bootstrap/", bootstrapAnswer);
        CompanyConnection connection = acme;
        // Appends to a valid id, which leaves the control character as the only thing wrong with
        // it.
        connection.companyId += controlCharacter.toStdString();
        LoginHarness login(connection);

        (void)login.state->loadCompany();
        QTRY_VERIFY(!login.state->isVerifyingCompany());

        QCOMPARE(login.state->companyError(), QStringLiteral("Unable to verify the company server."));
        QVERIFY(!login.state->formEnabled());
        // Says more than an empty list of requests: not even a connection to the company's host
        // was asked for.
        QVERIFY(api.server.tunnelTargets().isEmpty());
    }

    void aPasswordOfOnlySpacesIsSentAsTyped()
    {
        CompanyApiFixture api;
        routeWholeSignIn(api.server);
        LoginHarness login(acme);
        (void)login.state->loadCompany();
        QTRY_VERIFY(login.state->formEnabled());

        // Trimming the password would make it empty; the spaces have to reach the server
        // unchanged.
        typeCredentials(*login.state, QStringLiteral("   "));
        (void)login.state->signIn();
        QTRY_VERIFY(login.webErp);

        // Index 1 is the login, as the company check is always the first request here.
        const auto sent = nlohmann::json::parse(api.server.requests()[1].body.toStdString());
        QCOMPARE(sent.at("password").get<std::string>(), "   ");
    }

    void aServerThatIsNotConfiguredKeepsTheFormClosed()
    {
        CompanyApiFixture api;
        // The request itself succeeds; it is the `configured` flag in the answer that keeps the
        // form closed.
        api.server.route("GET", "/api/v1/company/bootstrap/",
                         confirmedJson(R"({"api_version": "1", "configured": false,
                             "company": {"id": 3, "name": "Acme", "currency": "AFN"}})"));
        LoginHarness login(acme);
        (void)login.state->loadCompany();
        QTRY_VERIFY(!login.state->isVerifyingCompany());
        QCOMPARE(login.state->companyError(), QStringLiteral("This company server is not configured."));
        QVERIFY(!login.state->company());
        QVERIFY(!login.state->formEnabled());

        (void)login.state->signIn();
        // With the form closed `signIn()` does nothing, so the company check remains the only
        // request.
        QVERIFY(!login.state->isSigningIn());
        QCOMPARE(api.server.requests().size(), 1);
    }

    void aFailedCompanyCheckCanBeRetried()
    {
        CompanyApiFixture api;
        // The failure is queued for the first check and the path gets no route yet. The route
        // added further down then answers the retry.
        api.server.enqueue(confirmedJson(R"({"detail": "down"})", 500));
        LoginHarness login(acme);
        (void)login.state->loadCompany();
        QTRY_VERIFY(!login.state->isVerifyingCompany());
        QVERIFY(login.state->companyError());
        QVERIFY(!login.state->formEnabled());

        api.server.route("GET", "/api/v1/company/bootstrap/", bootstrapAnswer);
        // Attached after the failed check, so it counts the signals of the retry alone.
        QSignalSpy changes(login.state, &LoginState::changed);
        (void)login.state->loadCompany();
        // The retry clears the message at once and shows the check running.
        QVERIFY(login.state->isVerifyingCompany());
        QVERIFY(!login.state->companyError());
        QTRY_VERIFY(login.state->formEnabled());
        // One signal for the start, which clears the message and shows the check together, and one
        // for the result.
        QCOMPARE(changes.count(), 2);
    }

    void aFailedSignInKeepsBothFieldsAndTheNextOneClearsTheMessage()
    {
        CompanyApiFixture api;
        api.server.route("GET", "/api/v1/company/bootstrap/", bootstrapAnswer);
        // The spaces around the message are there to show that the state trims the server's text
        // before showing it.
        api.server.route("POST", "/api/v1/auth/login/", confirmedJson(R"({"detail": "  Wrong password.  "})", 401));
        LoginHarness login(acme);
        (void)login.state->loadCompany();
        QTRY_VERIFY(login.state->formEnabled());
        typeCredentials(*login.state, QStringLiteral("wrong"));
        (void)login.state->signIn();
        QTRY_VERIFY(!login.state->isSigningIn());
        QCOMPARE(login.state->signInError(), QStringLiteral("Wrong password."));
        QCOMPARE(login.state->username(), QStringLiteral("amina"));
        QCOMPARE(login.state->password(), QStringLiteral("wrong"));
        QVERIFY(!login.webErp);

        (void)login.state->signIn();
        // The old message goes as soon as the new attempt starts, not when its answer arrives. The
        // same answer then fails the attempt again, and the last line waits for that.
        QVERIFY(login.state->isSigningIn());
        QVERIFY(!login.state->signInError());
        QTRY_VERIFY(!login.state->isSigningIn());
    }

    void twoQuickPressesStartOneSignIn()
    {
        CompanyApiFixture api;
        routeWholeSignIn(api.server);
        LoginHarness login(acme);
        (void)login.state->loadCompany();
        QTRY_VERIFY(login.state->formEnabled());
        typeCredentials(*login.state);
        (void)login.state->signIn();
        (void)login.state->signIn();
        // The second call came before the event loop could run, so the first sign-in was certainly
        // still in progress.
        QTRY_VERIFY(login.webErp);
        int logins = 0;
        for (const auto& request : api.server.requests())
            logins += request.path() == "/api/v1/auth/login/" ? 1 : 0;
        QCOMPARE(logins, 1);
    }

    void leavingDuringAWaitAbortsItAndChangesNothing_data()
    {
        QTest::addColumn<bool>("duringSignIn");
        QTest::newRow("company check") << false;
        QTest::newRow("sign-in") << true;
    }

    void leavingDuringAWaitAbortsItAndChangesNothing()
    {
        QFETCH(bool, duringSignIn);
        CompanyApiFixture api;
        // Used for both cases, though it wraps a login answer: the wait is cut short, so its
        // content does not matter.
        const FakeResponse stalled = corvane::test::stalled(loginAnswer);
        if (duringSignIn) {
            api.server.route("GET", "/api/v1/company/bootstrap/", bootstrapAnswer);
            api.server.route("POST", "/api/v1/auth/login/", stalled);
        } else {
            api.server.route("GET", "/api/v1/company/bootstrap/", stalled);
        }
        LoginHarness login(acme);
        (void)login.state->loadCompany();
        if (duringSignIn) {
            QTRY_VERIFY(login.state->formEnabled());
            typeCredentials(*login.state);
            (void)login.state->signIn();
        }
        // Leaves only once the server has the request in question, so the wait is really in
        // progress. During a sign-in that is the second request, after the company check.
        QTRY_COMPARE(api.server.requests().size(), duringSignIn ? 2 : 1);
        QSignalSpy changes(login.state, &LoginState::changed);
        // The state is deleted after `leave()`; this pointer allows looking at it until then and
        // shows when it is gone.
        const QPointer<LoginState> state(login.state);
        login.leave();
        // The abort ends the wait at once; the screen and its state are deleted afterwards.
        QCOMPARE(state->isVerifyingCompany(), !duringSignIn);
        // The flags keep the values they had on leaving, because an aborted wait writes nothing
        // back into the state.
        QCOMPARE(state->isSigningIn(), duringSignIn);
        QVERIFY(!state->companyError());
        QVERIFY(!state->signInError());
        // The request was aborted: the client refuses everything from now on.
        auto refused = state->apiClient()->get("company/bootstrap/");
        QVERIFY(!waitForOutcome(std::move(refused)).value);
        QTRY_VERIFY(!state);
        // Covers the whole way from leaving to deletion: a screen on its way out must not be told
        // to update.
        QCOMPARE(changes.count(), 0);
        QVERIFY(!login.webErp);
    }

    void withoutAConnectionTheDashboardTakesOverTheClient()
    {
        CompanyApiFixture api;
        // Read from the configuration instead of written out, so the test follows a change of the
        // default address. The fake server has to be told to answer for that host.
        const std::string host = Uri::parse(ApiConfig::defaultBaseUrl()).host();
        api.server.serveHost(QString::fromStdString(host));
        api.server.route("GET", "/api/v1/company/bootstrap/", bootstrapAnswer);
        api.server.route("POST", "/api/v1/auth/login/", loginAnswer);
        LoginHarness login(std::nullopt);
        (void)login.state->loadCompany();
        QTRY_VERIFY(login.state->formEnabled());
        QCOMPARE(api.server.requests().front().tunnelTarget, QByteArray::fromStdString(host + ":443"));
        // Without a connection there is no company id, so the header has to be missing, not empty.
        QCOMPARE(api.server.requests().front().header("X-K7-Company-ID"), std::nullopt);

        typeCredentials(*login.state);
        (void)login.state->signIn();
        QTRY_VERIFY(login.dashboardUser);
        QCOMPARE(login.dashboardUser->username(), "amina");
        QVERIFY(login.state->apiClientHandedOver());
        // The client has moved to the dashboard, so the state must not offer it any longer.
        QVERIFY(!login.state->apiClient());
        QVERIFY(!login.webErp);

        // The login screen going away leaves the handed-over client working, token and all.
        login.leave();
        const auto after = waitForOutcome(login.dashboardClient->get("company/bootstrap/"));
        QVERIFY(after.value);
        QCOMPARE(api.server.requests().last().header("Authorization"), QByteArray("Bearer token-123"));
        // The ticket belongs to the web ERP alone; a sign-in that leads to the dashboard must not
        // ask for one.
        for (const auto& request : api.server.requests())
            QVERIFY(request.path() != "/api/v1/auth/sso-ticket/");
    }
};

QTEST_MAIN(LoginFlowTest)
#include "tst_login_flow.moc"
