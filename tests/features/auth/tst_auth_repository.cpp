#include "core/json/json_document.h"
#include "features/auth/data/auth_repository.h"
#include "support/company_api_fixture.h"
#include "support/hostile_answers.h"
#include "support/repository_failure_table.h"
#include "support/task_outcome.h"

#include <QTest>

using corvane::ApiClient;
using corvane::AuthException;
using corvane::AuthRepository;
using corvane::test::addAnswerRow;
using corvane::test::CompanyApiFixture;
using corvane::test::confirmedJson;
using corvane::test::FakeResponse;
using corvane::test::waitForOutcome;

namespace {

const QByteArray ticket(43, 'T');
const QByteArray launchUrl = "https://erp.acme.test/corvane-one/sso/#ticket=" + ticket;

FakeResponse loginAnswer(const QByteArray& isActive)
{
    return confirmedJson(R"({"access": 12345, "refresh": "refresh-token",
                             "user": {"id": "12", "username": "amina", "is_active": )" + isActive + "}}");
}

FakeResponse handoffAnswer(const QByteArray& url)
{
    return confirmedJson(R"({"launch_url": ")" + url + R"("})");
}

// Compares a failure with the expected sentence and status.
bool failedWith(const std::optional<AuthException>& error, const QString& message, std::optional<int> status)
{
    if (!error) {
        qWarning("no AuthException");
        return false;
    }
    if (QString::fromStdString(error->message()) != message || error->statusCode() != status) {
        qWarning() << "got" << error->message().c_str() << error->statusCode().value_or(-1);
        return false;
    }
    return true;
}

// Both calls meet the faults below HTTP alike.
const corvane::test::TransportFailureMessages transportFailures{
    .timedOut = "The server took too long to respond.",
    .unreachable = "Unable to connect to the server.",
    .untrusted = "Unable to sign in. Please try again.",
    .closed = "Unable to sign in. Please try again.",
    .unreadable = "Unable to sign in. Please try again.",
};

// Both calls take a body nested past the bound for one that is no JSON.
const corvane::test::DeepAnswerMessages deepAnswers{
    .unreadable = "Unable to sign in. Please try again.",
    .unauthorized = "Invalid username or password.",
};

} // namespace

class AuthRepositoryTest : public QObject {
    Q_OBJECT

private slots:
    void signsInThenAsksForTheHandoffWithTheToken()
    {
        CompanyApiFixture api;
        api.server.route("POST", "/api/v1/auth/login/", loginAnswer("true"));
        api.server.route("POST", "/api/v1/auth/sso-ticket/", handoffAnswer("  " + launchUrl + "  "));
        AuthRepository repository(*api.client);

        const auto login = waitForOutcome(repository.login("  amina \t", "  secret  "));
        QVERIFY(login.value);
        QCOMPARE(login.value->accessToken(), "12345");
        QCOMPARE(login.value->user().id(), 12);
        QCOMPARE(login.value->user().username(), "amina");

        const auto handoff = waitForOutcome(repository.createWebErpHandoff());
        QVERIFY(handoff.value);
        QCOMPARE(handoff.value->toString(), launchUrl.toStdString());

        QCOMPARE(api.server.requests().size(), 2);
        const auto& sent = api.server.requests()[0];
        QCOMPARE(sent.method, "POST");
        QCOMPARE(sent.target, "/api/v1/auth/login/");
        QCOMPARE(sent.header("Content-Type"), "application/json");
        const nlohmann::json credentials = {{"username", "amina"}, {"password", "  secret  "}};
        QVERIFY2(nlohmann::json::parse(sent.body.toStdString()) == credentials, sent.body.constData());
        QCOMPARE(sent.header("Authorization"), std::nullopt);
        const auto& handoffRequest = api.server.requests()[1];
        QCOMPARE(handoffRequest.method, "POST");
        QCOMPARE(handoffRequest.target, "/api/v1/auth/sso-ticket/");
        QCOMPARE(handoffRequest.body, QByteArray());
        QCOMPARE(handoffRequest.header("Authorization"), "Bearer 12345");
    }

    void refusesMissingCredentialsWithoutSending_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::newRow("blank user name") << " \t\u00A0" << "secret";
        QTest::newRow("empty password") << "amina" << "";
        QTest::newRow("both empty") << "" << "";
    }

    void refusesMissingCredentialsWithoutSending()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        CompanyApiFixture api;
        api.server.route("POST", "/api/v1/auth/login/", loginAnswer("true"));

        const auto outcome =
            waitForOutcome(AuthRepository(*api.client).login(username.toStdString(), password.toStdString()));
        QVERIFY(failedWith(outcome.errorAs<AuthException>(), "Username and password are required.", 400));
        QVERIFY(api.server.requests().isEmpty());
        QVERIFY(api.server.tunnelTargets().isEmpty());
    }

    // Only the user name must hold more than white space; the password is the user's own business.
    void sendsAPasswordOfOnlySpacesAsTyped_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("one space") << " ";
        QTest::newRow("spaces") << "    ";
        QTest::newRow("tab and no-break space") << " \t\u00A0";
    }

    void sendsAPasswordOfOnlySpacesAsTyped()
    {
        QFETCH(QString, password);
        CompanyApiFixture api;
        api.server.route("POST", "/api/v1/auth/login/", loginAnswer("true"));

        const auto outcome = waitForOutcome(AuthRepository(*api.client).login("amina", password.toStdString()));

        QVERIFY(outcome.value);
        QCOMPARE(api.server.requests().size(), 1);
        const auto sent = nlohmann::json::parse(api.server.requests().front().body.toStdString());
        QCOMPARE(QString::fromStdString(sent.at("password").get<std::string>()), password);
    }

    void refusesAnInactiveAccountBeforeInstallingItsToken_data()
    {
        QTest::addColumn<QByteArray>("isActive");
        QTest::newRow("false") << QByteArray("false");
        QTest::newRow("the text true") << QByteArray(R"("true")");
        QTest::newRow("the number 1") << QByteArray("1");
        QTest::newRow("null") << QByteArray("null");
    }

    void refusesAnInactiveAccountBeforeInstallingItsToken()
    {
        QFETCH(QByteArray, isActive);
        CompanyApiFixture api;
        api.server.route("POST", "/api/v1/auth/login/", loginAnswer(isActive));
        api.server.route("POST", "/api/v1/auth/sso-ticket/", handoffAnswer(launchUrl));
        AuthRepository repository(*api.client);

        const auto outcome = waitForOutcome(repository.login("amina", "secret"));
        QVERIFY(failedWith(outcome.errorAs<AuthException>(), "This account is inactive.", 401));

        // The next request goes without the refused account's token.
        (void)waitForOutcome(repository.createWebErpHandoff());
        QCOMPARE(api.server.requests().size(), 2);
        QCOMPARE(api.server.requests()[1].header("Authorization"), std::nullopt);
    }

    void translatesLoginFailures_data()
    {
        corvane::test::addFailureColumns();
        addAnswerRow(
            "401 with a padded detail",
            FakeResponse::json(401, R"({"detail": "  No active account found with the given credentials.  "})"),
            "No active account found with the given credentials.", 401);
        addAnswerRow("401 with two field errors",
                     FakeResponse::json(401, R"({"non_field_errors": ["First.", "Second."]})"), "First.", 401);
        addAnswerRow("401 with a blank detail", FakeResponse::json(401, R"({"detail": "   "})"),
                     "Invalid username or password.", 401);
        // Past the client's limit no server message is read: the status's own sentence is shown.
        using namespace corvane::test::HostileAnswers;
        addAnswerRow("endless 401", endlessBody(401, Framing::chunked), "Invalid username or password.", 401);
        addAnswerRow("endless 407", endlessBody(407, Framing::declaredLength), "Unable to sign in. Please try again.",
                     407);
        addAnswerRow("endless header lines", endlessHeaders(200), "Unable to sign in. Please try again.");
        addAnswerRow("400 without a message", FakeResponse::json(400, R"({"username": ["This field is required."]})"),
                     "Please check the submitted information.", 400);
        addAnswerRow("400 with a message", FakeResponse::json(400, R"({"error": "Username is malformed."})"),
                     "Username is malformed.", 400);
        addAnswerRow("429 with a message", FakeResponse::json(429, R"({"message": "Slow down."})"), "Slow down.", 429);
        addAnswerRow("429 without body", FakeResponse::json(429, ""),
                     "Too many login attempts. Please try again later.", 429);
        addAnswerRow("403 with a message", FakeResponse::json(403, R"({"detail": "Company is suspended."})"),
                     "Company is suspended.", 403);
        addAnswerRow("403 without a message", FakeResponse::json(403, "{}"), "Unable to sign in. Please try again.",
                     403);
        addAnswerRow("500 page", FakeResponse::html(500, "<html><body><h1>Server Error</h1></body></html>"),
                     "Unable to sign in. Please try again.", 500);
        addAnswerRow("302 is not followed",
                     FakeResponse::html(302, "").header("Location", "https://erp.acme.test/api/v1/auth/login/"),
                     "Unable to sign in. Please try again.", 302);
        addAnswerRow("empty body", confirmedJson(""), "The server returned an empty response.");
        addAnswerRow("empty refresh token",
                     confirmedJson(R"({"access": "a", "refresh": "", "user": {"is_active": true}})"),
                     "The authentication response was not valid.");
        addAnswerRow("user as text", confirmedJson(R"({"access": "a", "refresh": "r", "user": "amina"})"),
                     "The authentication response was not valid.");
        addAnswerRow("company not confirmed", FakeResponse::json(200, R"({"access": "a", "refresh": "r", "user": {}})"),
                     "Unable to sign in. Please try again.");
        addAnswerRow("page instead of JSON", CompanyApiFixture::confirmed(FakeResponse::html(200, "<html></html>")),
                     "Unable to sign in. Please try again.");
        corvane::test::addDeepAnswerRows(deepAnswers);
        // Nested as deep as a document may be, the body still names its message.
        addAnswerRow("401 body at the bound",
                     FakeResponse::json(401, R"({"detail": "Account locked.", "trace": )"
                                                 + corvane::test::nestedArrays(corvane::maxJsonDepth - 1) + "}"),
                     "Account locked.", 401);
        corvane::test::addTransportRows(transportFailures);
        corvane::test::addUnsentRequestRow(transportFailures.timedOut);
    }

    void translatesLoginFailures()
    {
        corvane::test::verifyFailureRow<AuthException>([](ApiClient& client, CompanyApiFixture::Fault fault) {
            const std::string password = fault == CompanyApiFixture::Fault::unreadRequest
                ? std::string(corvane::test::bodyBeyondNetworkBuffers, 'p')
                : std::string("secret");
            return waitForOutcome(AuthRepository(client).login("amina", password));
        });
    }

    void translatesHandoffFailures_data()
    {
        corvane::test::addFailureColumns();
        const char* unsafe = "The ERP launch URL failed security validation.";
        const char* missing = "The server did not provide a secure ERP launch URL.";
        addAnswerRow("empty body", confirmedJson(""), "The server returned an empty SSO response.");
        addAnswerRow("no launch URL", confirmedJson(R"({"url": "x"})"), missing);
        addAnswerRow("launch URL as a number", confirmedJson(R"({"launch_url": 42})"), missing);
        addAnswerRow("blank launch URL", confirmedJson(R"({"launch_url": " \t "})"), missing);
        addAnswerRow("ticket of 31 characters",
                     handoffAnswer("https://erp.acme.test/corvane-one/sso/#ticket=" + QByteArray(31, 'T')), unsafe);
        addAnswerRow("query beside the ticket",
                     handoffAnswer("https://erp.acme.test/corvane-one/sso/?next=1#ticket=" + ticket), unsafe);
        addAnswerRow("another host", handoffAnswer("https://evil.example.test/corvane-one/sso/#ticket=" + ticket),
                     unsafe);
        addAnswerRow("company sub-domain", handoffAnswer("https://sso.erp.acme.test/corvane-one/sso/#ticket=" + ticket),
                     unsafe);
        addAnswerRow("plain http", handoffAnswer("http://erp.acme.test/corvane-one/sso/#ticket=" + ticket), unsafe);
        addAnswerRow("no URI at all", handoffAnswer("https://erp acme test/#ticket=" + ticket), unsafe);
        addAnswerRow("401 without a message", FakeResponse::json(401, "{}"), "Invalid username or password.", 401);
        addAnswerRow("401 with a message", FakeResponse::json(401, R"({"detail": "Session expired."})"),
                     "Session expired.", 401);
        addAnswerRow("500 page", FakeResponse::html(500, "<html></html>"), "Unable to sign in. Please try again.", 500);
        corvane::test::addDeepAnswerRows(deepAnswers);
        corvane::test::addTransportRows(transportFailures);
    }

    void translatesHandoffFailures()
    {
        corvane::test::verifyFailureRow<AuthException>(
            [](ApiClient& client) { return waitForOutcome(AuthRepository(client).createWebErpHandoff()); });
    }

    void translatesEveryTimeOutKind_data() { corvane::test::addTimeoutKindRows(transportFailures.timedOut); }

    void translatesEveryTimeOutKind()
    {
        corvane::test::verifyTimeoutKindRow(
            [](const corvane::HttpFailure& failure) { return AuthRepository::mapRequestError(failure).message(); });
    }
};

QTEST_GUILESS_MAIN(AuthRepositoryTest)
#include "tst_auth_repository.moc"
