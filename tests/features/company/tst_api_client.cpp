#include "core/config/api_config.h"
#include "core/format_exception.h"
#include "features/company/data/api_client.h"
#include "support/company_api_fixture.h"
#include "support/hostile_answers.h"
#include "support/task_outcome.h"
#include "support/test_certificate_authority.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <memory>
#include <stdexcept>

using corvane::ApiClient;
using corvane::ApiClientTimeouts;
using corvane::HttpFailure;
using corvane::HttpFailureKind;
using corvane::test::CompanyApiFixture;
using corvane::test::FakeCompanyServer;
using corvane::test::FakeResponse;
using corvane::test::HeaderList;
using corvane::test::ProxyEnvironment;
using corvane::test::stalled;
using corvane::test::TaskOutcome;
using corvane::test::waitForOutcome;
using Json = nlohmann::json;
using namespace std::chrono_literals;

// Test tables carry these types through addColumn and QFETCH, which need them known to Qt's
// meta-type system. The macro specialises a Qt template, so it has to stand at global scope, ahead
// of the first use.
Q_DECLARE_METATYPE(HeaderList)
Q_DECLARE_METATYPE(HttpFailureKind)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// References to the fixture's constants, so that the id a client is given and the id that
// confirmed() puts into an answer are the same bytes.
const std::string& baseUrl = CompanyApiFixture::baseUrl;
const QByteArray& companyId = CompanyApiFixture::companyId;
// A pause far longer than the time-out of the phase it stalls.
constexpr auto stall = 60s;

using Outcome = TaskOutcome<std::optional<Json>>;

// Compact JSON text, or "none": readable when a comparison fails.
QByteArray dumped(const std::optional<Json>& body)
{
    // Object keys come out in alphabetical order, so an expected text with several keys has to
    // list them that way. A JSON string keeps its quotes, which tells the text "none" in a body
    // from no body at all.
    return body ? QByteArray::fromStdString(body->dump()) : QByteArray("none");
}

// A JSON object whose text is exactly `size` bytes long.
QByteArray jsonObjectOfSize(qint64 size)
{
    // The bare object is 14 bytes long and the padding goes in at index 12, between the two last
    // quotes. For a size of 20 that is 6 letters, 14 + 6 = 20. A size below 14 cannot be met and
    // yields the 14 bytes.
    QByteArray text = R"({"padding":""})";
    text.insert(text.size() - 2, QByteArray(size - text.size(), 'x'));
    return text;
}

// Returns a copy of the failure, so the outcome may be a temporary. It throws on anything else
// because QVERIFY and QCOMPARE leave by a plain return, which a function with a result cannot use.
HttpFailure failureOf(const Outcome& outcome)
{
    if (const auto failure = outcome.errorAs<HttpFailure>())
        return *failure;
    // The outer optional of the value is set once the request succeeded, even when the answer had
    // no body; the inner one tells whether there was a body.
    throw std::logic_error(outcome.value ? "the request succeeded" : "the request failed with another exception");
}

} // namespace

class ApiClientTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init: the clients of the later tests must already accept
    // certificates of the test authority when they connect.
    void initTestCase() { corvane::test::trustTestCertificateAuthority(); }

    void init()
    {
        // The server comes first because the proxy environment is built from its address, and it
        // serves the host before any client can ask for it.
        server = std::make_unique<FakeCompanyServer>();
        server->serveHost("erp.acme.test");
        proxy = std::make_unique<ProxyEnvironment>(server->proxyUrl());
    }

    void cleanup()
    {
        // The reverse of init: the settings that point at the server go before the server does.
        proxy.reset();
        server.reset();
    }

    // The blank row expects another exception type than the rest: emptiness is checked ahead of
    // the address rules, so blanks are not reported as a malformed address.
    void rejectsBaseUrlsAtConstruction_data()
    {
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<bool>("empty");
        QTest::newRow("blank is empty before it is an address") << "   " << true;
        QTest::newRow("no trailing slash") << "https://erp.acme.test/api/v1" << false;
        QTest::newRow("plain http") << "http://erp.acme.test/api/v1/" << false;
        QTest::newRow("another API path") << "https://erp.acme.test/api/v2/" << false;
    }

    void rejectsBaseUrlsAtConstruction()
    {
        // Hides the file's constant of the same name: from here on baseUrl is the address of the
        // row.
        QFETCH(QString, baseUrl);
        QFETCH(bool, empty);
        try {
            ApiClient client(baseUrl.toStdString());
            // Reached only if the constructor did not throw. The catches below tell the two kinds
            // of refusal apart by type, and the flag of the row says which one is due; another
            // exception type would leave the test uncaught.
            QFAIL("the client accepted the base URL");
        } catch (const std::invalid_argument& error) {
            QVERIFY(empty);
            QCOMPARE(QByteArray(error.what()), "API base URL cannot be empty.");
        } catch (const corvane::FormatException& error) {
            QVERIFY(!empty);
            QCOMPARE(error.message(), "Invalid licensed company address.");
        }
    }

    void usesTheDefaultBaseUrlWithoutOne()
    {
        // Without an argument the address comes from ApiConfig; a given one is handed back
        // unchanged, with its trailing slash.
        QCOMPARE(ApiClient().baseUrl(), corvane::ApiConfig::defaultBaseUrl());
        QCOMPARE(ApiClient(baseUrl).baseUrl(), baseUrl);
    }

    // The limits as the system sets them; a client made without any, as every service's is, runs
    // under them.
    void usesTheDefaultTimeOuts()
    {
        // Both clients are built in place inside the braced list and live until the loop ends, so
        // nothing is copied. The second one shows that an address and a company id leave the
        // limits alone.
        for (const ApiClient& client : {ApiClient(), ApiClient(baseUrl, companyId.toStdString())}) {
            QCOMPARE(client.timeouts().connect, 15s);
            QCOMPARE(client.timeouts().send, 20s);
            QCOMPARE(client.timeouts().receive, 20s);
            QCOMPARE(client.timeouts().overall, 60s);
        }
    }

    void sendsJsonAndCompanyHeaders_data()
    {
        QTest::addColumn<bool>("withCompanyId");
        QTest::newRow("with a company id") << true;
        QTest::newRow("without a company id") << false;
    }

    // Without a company id nothing is confirmed either: an answer without the header passes.
    void sendsJsonAndCompanyHeaders()
    {
        QFETCH(bool, withCompanyId);
        FakeResponse answer = FakeResponse::json(200, R"({"configured":true})");
        // A client with a company id refuses a 200 that lacks the confirmation header, so the
        // answer gets it in that row only.
        server->enqueue(withCompanyId ? CompanyApiFixture::confirmed(answer) : answer);
        ApiClient client(baseUrl, withCompanyId ? std::optional(companyId.toStdString()) : std::nullopt);

        const Outcome outcome = waitForOutcome(client.get("company/bootstrap/"));

        QVERIFY(outcome.value);
        QCOMPARE(dumped(*outcome.value), R"({"configured":true})");
        // The proxy was asked for a tunnel to the host by name and port, and exactly once for this
        // one request.
        QCOMPARE(server->tunnelTargets(), QList<QByteArray>{"erp.acme.test:443"});
        QCOMPARE(server->requests().size(), 1);
        const auto& request = server->requests().front();
        QCOMPARE(request.method, "GET");
        QCOMPARE(request.target, "/api/v1/company/bootstrap/");
        QCOMPARE(request.header("Accept"), "application/json");
        // Sent with a GET too, although it has no body.
        QCOMPARE(request.header("Content-Type"), "application/json");
        // An empty optional means the header is absent altogether, which is not the same as a
        // header with an empty value.
        QCOMPARE(request.header("X-K7-Company-ID"), withCompanyId ? std::optional(companyId) : std::nullopt);
        QCOMPARE(request.header("Authorization"), std::nullopt);
    }

    // One route answers both posts. The client has no company id, so the plain answers need no
    // confirmation header.
    void postsJsonBodies()
    {
        server->route("POST", "/api/v1/auth/login/", FakeResponse::json(200, "{}"));
        ApiClient client(baseUrl);
        // The blanks around the password are there on purpose: the value must arrive untrimmed.
        // The number must stay a number as well.
        const Json credentials = {{"username", "ana"}, {"password", " pass word "}, {"remember", 1}};

        QVERIFY(waitForOutcome(client.post("auth/login/", credentials)).value);
        QVERIFY(waitForOutcome(client.post("auth/login/")).value);

        QCOMPARE(server->requests().size(), 2);
        QCOMPARE(server->requests()[0].method, "POST");
        // Compared as parsed JSON, since the order of keys and the spacing of the text carry no
        // meaning.
        QVERIFY(Json::parse(server->requests()[0].body.toStdString()) == credentials);
        // A post without a body sends no bytes at all, neither null nor an empty object, yet still
        // states a length of 0.
        QCOMPARE(server->requests()[1].body, QByteArray());
        QCOMPARE(server->requests()[1].header("Content-Length"), "0");
    }

    void confirmsTheCompany_data()
    {
        QTest::addColumn<HeaderList>("headers");
        QTest::addColumn<bool>("accepted");
        // The header's name matches in any case, its value only byte for byte. The header must
        // also occur once: two are refused even though both hold the right id.
        QTest::newRow("the id") << HeaderList{{"x-k7-company-id", companyId}} << true;
        QTest::newRow("the name in upper case") << HeaderList{{"X-K7-COMPANY-ID", companyId}} << true;
        QTest::newRow("missing") << HeaderList{} << false;
        QTest::newRow("twice") << HeaderList{{"x-k7-company-id", companyId}, {"X-K7-Company-ID", companyId}} << false;
        QTest::newRow("the id in upper case") << HeaderList{{"x-k7-company-id", companyId.toUpper()}} << false;
        QTest::newRow("another id") << HeaderList{{"x-k7-company-id", "6f1c2d3e-0000-4c6d-8e9f-0a1b2c3d4e5f"}} << false;
        QTest::newRow("empty") << HeaderList{{"x-k7-company-id", ""}} << false;
    }

    void confirmsTheCompany()
    {
        QFETCH(HeaderList, headers);
        QFETCH(bool, accepted);
        FakeResponse answer = FakeResponse::json(200, R"({"name":"Acme"})");
        // Appended to the headers the answer already has, so the row with the id twice really
        // sends two of them.
        answer.headers += headers;
        server->enqueue(answer);
        ApiClient client(baseUrl, companyId.toStdString());

        const Outcome outcome = waitForOutcome(client.get("company/bootstrap/"));

        if (accepted) {
            QVERIFY(outcome.value);
            QCOMPARE(dumped(*outcome.value), R"({"name":"Acme"})");
            return;
        }
        // The answer was a 200 with a good body, but neither its status nor its body is passed on:
        // unconfirmed data must not look like the company's.
        const HttpFailure failure = failureOf(outcome);
        QCOMPARE(failure.kind(), HttpFailureKind::other);
        QCOMPARE(failure.message(), "The server did not confirm the registered company.");
        QCOMPARE(failure.statusCode(), std::nullopt);
        QVERIFY(!failure.body());
    }

    // Answers outside 200-299 are reported with status and body, confirmation header or not.
    void reportsBadResponses_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The blanks inside the detail stay as they were sent; the client hands over the body
        // without tidying its text.
        QTest::newRow("401 with a padded detail")
            << FakeResponse::json(401, R"({"detail":"  Token expired.  "})") << 401
            << QByteArray(R"({"detail":"  Token expired.  "})");
        // A body that is not JSON is kept as a JSON string, so the expected text has quotes around
        // the page. The malformed row below works the same way.
        QTest::newRow("500 HTML page") << FakeResponse::html(500, "<html><body>Oops</body></html>") << 500
                                       << QByteArray(R"("<html><body>Oops</body></html>")");
        // An empty body is reported as no body, not as an empty string. The target lies inside the
        // API, so the client has no reason but its own rule to leave the redirect alone.
        QTest::newRow("302 redirect") << FakeResponse::json(302, "").header("Location", "https://erp.acme.test/api/v1/x/")
                                      << 302 << QByteArray();
        QTest::newRow("429 malformed JSON kept as text")
            << FakeResponse::json(429, "{slow down") << 429 << QByteArray("\"{slow down\"");
    }

    void reportsBadResponses()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        server->enqueue(answer);
        ApiClient client(baseUrl, companyId.toStdString());

        // The answers carry no confirmation header although the client has a company id. A
        // badResponse here shows that the status is judged first; otherwise the unconfirmed
        // company would be reported instead.
        const HttpFailure failure = failureOf(waitForOutcome(client.get("auth/me/")));

        QCOMPARE(failure.kind(), HttpFailureKind::badResponse);
        QCOMPARE(failure.statusCode(), status);
        QCOMPARE(failure.message(), "The server answered with HTTP " + std::to_string(status) + ".");
        QCOMPARE(dumped(failure.body()), body.isEmpty() ? "none" : body);
        QCOMPARE(server->requests().size(), 1); // a redirect is never followed
    }

    void acceptsOnlyStatusesFrom200To299_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("200") << 200 << true;
        // The two edges of the range: 299 is the last status accepted and 300 the first refused.
        QTest::newRow("299") << 299 << true;
        QTest::newRow("300") << 300 << false;
    }

    void acceptsOnlyStatusesFrom200To299()
    {
        QFETCH(int, status);
        QFETCH(bool, accepted);
        // Confirmed whatever the status, so that only the status can decide between the rows.
        server->enqueue(CompanyApiFixture::confirmed(FakeResponse::json(status, R"({"ok":true})")));
        ApiClient client(baseUrl, companyId.toStdString());

        const Outcome outcome = waitForOutcome(client.get("dashboard/"));

        if (accepted) {
            QVERIFY(outcome.value);
            QCOMPARE(dumped(*outcome.value), R"({"ok":true})");
            return;
        }
        const HttpFailure failure = failureOf(outcome);
        QCOMPARE(failure.kind(), HttpFailureKind::badResponse);
        QCOMPARE(failure.statusCode(), status);
        // The refused answer still delivers its body, unlike an answer that failed the company's
        // confirmation.
        QCOMPARE(dumped(failure.body()), R"({"ok":true})");
    }

    void decodesSuccessfulBodies_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QByteArray>("expected"); // empty: no body; "!": not a JSON object
        QTest::newRow("object") << FakeResponse::json(200, R"({"a":[1,"x"]})") << QByteArray(R"({"a":[1,"x"]})");
        QTest::newRow("object with charset")
            << FakeResponse{.status = 201, .headers = {{"Content-Type", "application/json; charset=utf-8"}}, .body = "{}"}
            << QByteArray("{}");
        QTest::newRow("object after a byte order mark")
            << FakeResponse::json(200, "\xEF\xBB\xBF{\"a\":1}") << QByteArray(R"({"a":1})");
        QTest::newRow("empty body") << FakeResponse::json(204, "") << QByteArray();
        QTest::newRow("JSON null") << FakeResponse::json(200, " null ") << QByteArray();
        QTest::newRow("null not declared as JSON")
            << FakeResponse{.headers = {{"Content-Type", "text/plain"}}, .body = "null"} << QByteArray("!");
        QTest::newRow("array") << FakeResponse::json(200, "[1,2]") << QByteArray("!");
        QTest::newRow("string") << FakeResponse::json(200, R"("ok")") << QByteArray("!");
        QTest::newRow("malformed JSON") << FakeResponse::json(200, R"({"a":)") << QByteArray("!");
        QTest::newRow("HTML page") << FakeResponse::html(200, "<html></html>") << QByteArray("!");
        QTest::newRow("object not declared as JSON")
            << FakeResponse{.headers = {{"Content-Type", "text/plain"}}, .body = "{}"} << QByteArray("!");
    }

    void decodesSuccessfulBodies()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(QByteArray, expected);
        server->enqueue(answer);
        // Made without a company id, so no row needs the confirmation header and the body alone
        // decides.
        ApiClient client(baseUrl);

        const Outcome outcome = waitForOutcome(client.get("dashboard/"));

        if (expected == "!") {
            const HttpFailure failure = failureOf(outcome);
            QCOMPARE(failure.kind(), HttpFailureKind::other);
            QCOMPARE(failure.message(), "The server's answer is not a JSON object.");
            QCOMPARE(failure.statusCode(), std::nullopt);
            return;
        }
        // Set even where no body is expected; only the inner optional is empty then, which dumped
        // shows as "none".
        QVERIFY(outcome.value);
        QCOMPARE(dumped(*outcome.value), expected.isEmpty() ? "none" : expected);
    }

    // 1 and 1.0 are equal as numbers, so the test asks for the stored type: a decoder that turned
    // both into doubles would pass a comparison of values.
    void keepsIntegersApartFromFractions()
    {
        server->enqueue(FakeResponse::json(200, R"({"count":1,"ratio":1.0})"));
        ApiClient client(baseUrl);

        const Outcome outcome = waitForOutcome(client.get("dashboard/"));

        // Both levels are checked before the double dereference below, which would be undefined on
        // an empty optional.
        QVERIFY(outcome.value && *outcome.value);
        QVERIFY((**outcome.value)["count"].is_number_integer());
        QVERIFY((**outcome.value)["ratio"].is_number_float());
    }

    void refusesAddressesOutsideTheApi_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("another host") << "https://other.acme.test/api/v1/company/bootstrap/";
        QTest::newRow("a sub-domain") << "https://www.erp.acme.test/api/v1/company/bootstrap/";
        QTest::newRow("outside the API path") << "https://erp.acme.test/corvane-one/sso/";
        QTest::newRow("an explicit port") << "https://erp.acme.test:8443/api/v1/company/bootstrap/";
        QTest::newRow("plain http") << "http://erp.acme.test/api/v1/company/bootstrap/";
        QTest::newRow("a fragment") << "company/bootstrap/#top";
        // Even a fragment without text is refused, so the check has to look for the mark itself
        // and not for a non-empty fragment.
        QTest::newRow("an empty fragment") << "company/bootstrap/#";
        // Joined to the base this is /api/v1/company/../../../admin/. The three steps up remove
        // company, v1 and api in turn and leave /admin/, so the check must look at the resolved
        // path, not at how the text begins.
        QTest::newRow("dot segments out of the API path") << "company/../../../admin/";
        // An encoded dot means the same as a plain one in either case of its hex digits, so these
        // segments climb out just as the row above does.
        QTest::newRow("encoded dot segments") << "company/%2E%2E/%2e%2e/%2E%2E/admin/";
    }

    void refusesAddressesOutsideTheApi()
    {
        QFETCH(QString, path);
        ApiClient client(baseUrl, companyId.toStdString());

        // Both methods have to refuse, and with the same failure.
        for (const bool post : {false, true}) {
            const HttpFailure failure = failureOf(
                waitForOutcome(post ? client.post(path.toStdString(), Json::object()) : client.get(path.toStdString())));
            QCOMPARE(failure.kind(), HttpFailureKind::other);
            QCOMPARE(failure.message(), "Request is outside the licensed company server.");
            QCOMPARE(failure.statusCode(), std::nullopt);
        }
        // No tunnel was even asked for: the address is refused before any connection, so no header
        // or body can leave for a foreign address.
        QVERIFY(server->tunnelTargets().isEmpty());
        QVERIFY(server->requests().isEmpty());
    }

    void acceptsQueriesAndAbsoluteUrlsInsideTheApi_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("query") << "navigation/?depth=2" << QByteArray("/api/v1/navigation/?depth=2");
        // A host in upper case and the default port written out name the same server, so the
        // address passes and only its path reaches the request line.
        QTest::newRow("absolute") << "https://ERP.acme.test:443/api/v1/dashboard/" << QByteArray("/api/v1/dashboard/");
        // /api/v1/navigation/../dashboard/ resolves to /api/v1/dashboard/, which is still inside:
        // dot segments are judged by where they lead, not refused as such.
        QTest::newRow("dot segment inside") << "navigation/../dashboard/" << QByteArray("/api/v1/dashboard/");
    }

    void acceptsQueriesAndAbsoluteUrlsInsideTheApi()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, target);
        server->enqueue(FakeResponse::json(200, "{}"));
        ApiClient client(baseUrl);

        QVERIFY(waitForOutcome(client.get(path.toStdString())).value);
        QCOMPARE(server->requests().size(), 1);
        QCOMPARE(server->requests().front().target, target);
    }

    void sendsTheBearerToken_data()
    {
        QTest::addColumn<QStringList>("tokens"); // given to setAccessToken in order
        QTest::addColumn<bool>("clearAfterwards");
        QTest::addColumn<QByteArray>("authorization"); // empty: no header
        QTest::newRow("none") << QStringList{} << false << QByteArray();
        QTest::newRow("trimmed") << QStringList{"  abc.def-1  "} << false << QByteArray("Bearer abc.def-1");
        QTest::newRow("replaced") << QStringList{"first", "second"} << false << QByteArray("Bearer second");
        // A blank token acts as a removal: it neither keeps the earlier one nor sends a Bearer
        // with nothing after it.
        QTest::newRow("blank removes") << QStringList{"abc", " \t "} << false << QByteArray();
        QTest::newRow("blank alone") << QStringList{"   "} << false << QByteArray();
        QTest::newRow("cleared") << QStringList{"abc"} << true << QByteArray();
    }

    void sendsTheBearerToken()
    {
        QFETCH(QStringList, tokens);
        QFETCH(bool, clearAfterwards);
        QFETCH(QByteArray, authorization);
        server->enqueue(FakeResponse::json(200, "{}"));
        ApiClient client(baseUrl);
        for (const QString& token : tokens)
            client.setAccessToken(token.toStdString());
        if (clearAfterwards)
            client.clearAccessToken();

        QVERIFY(waitForOutcome(client.get("navigation/")).value);

        QCOMPARE(server->requests().size(), 1);
        // The empty text of a row stands for a missing header and is turned into an empty
        // optional, since a header with an empty value would be wrong too.
        QCOMPARE(server->requests().front().header("Authorization"),
                 authorization.isEmpty() ? std::nullopt : std::optional(authorization));
        // Setting a token again must replace the header. Counting shows a second one that a lookup
        // of a single value need not reveal.
        QVERIFY(server->requests().front().headerCount("Authorization") <= 1);
    }

    // A token comes from a server; a line break in it must not add headers of its own.
    void refusesATokenThatWouldSplitTheHeader()
    {
        ApiClient client(baseUrl);
        // Setting the token does not throw; the refusal comes out of the request's task, where
        // callers handle failures anyway.
        client.setAccessToken("abc\r\nX-Injected: 1");

        const HttpFailure failure = failureOf(waitForOutcome(client.get("navigation/")));

        QCOMPARE(failure.kind(), HttpFailureKind::other);
        QCOMPARE(failure.message(), "A request header holds characters that HTTP does not allow.");
        QVERIFY(server->tunnelTargets().isEmpty());
    }

    // The company id goes into every request head and must come back exactly as sent.
    void refusesACompanyIdHoldingAControlCharacter_data()
    {
        QTest::addColumn<QByteArray>("id");
        // HTTP does not count blanks around a header's value as part of it, so an id ending in a
        // tab could not come back as it was sent.
        QTest::newRow("tab at the end") << companyId + '\t';
        // The line feed takes the place of the first dash, at index 8, so the id keeps its length
        // and a check of the length alone would miss it.
        QTest::newRow("line feed inside") << companyId.left(8) + '\n' + companyId.mid(9);
        QTest::newRow("carriage return and a header") << companyId + "\r\nX-Injected: 1";
        // The escape stands in a literal of its own: written in front of the id's first digits, it
        // would take them in as further hex digits.
        QTest::newRow("start of heading") << QByteArray("\x01") + companyId;
        // Delete lies above the printable characters, so a check for codes below the blank does
        // not catch it.
        QTest::newRow("delete") << companyId + '\x7f';
    }

    void refusesACompanyIdHoldingAControlCharacter()
    {
        QFETCH(QByteArray, id);
        // The constructor takes the id as it is; the failure shows with the first request.
        ApiClient client(baseUrl, id.toStdString());

        for (const bool post : {false, true}) {
            const HttpFailure failure =
                failureOf(waitForOutcome(post ? client.post("auth/login/", Json::object()) : client.get("dashboard/")));
            QCOMPARE(failure.kind(), HttpFailureKind::other);
            QCOMPARE(failure.message(), "A request header holds characters that HTTP does not allow.");
        }
        QVERIFY(server->tunnelTargets().isEmpty());
        QVERIFY(server->requests().isEmpty());
    }

    void reportsEachTimeOutAsItsOwnKind_data()
    {
        QTest::addColumn<QString>("stalls");
        QTest::addColumn<HttpFailureKind>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("connecting") << "tunnel" << HttpFailureKind::connectionTimeout
                                    << "The connection to the server timed out.";
        QTest::newRow("sending") << "upload" << HttpFailureKind::sendTimeout
                                 << "Sending the request to the server timed out.";
        QTest::newRow("before the answer") << "headers" << HttpFailureKind::receiveTimeout
                                           << "The server took too long to answer.";
        QTest::newRow("before the answer to a POST without a body")
            << "headers after empty POST" << HttpFailureKind::receiveTimeout << "The server took too long to answer.";
        QTest::newRow("in the middle of the body") << "body" << HttpFailureKind::receiveTimeout
                                                   << "The server took too long to answer.";
        // The overall limit has no kind of its own: it is reported like a slow answer.
        QTest::newRow("a body that trickles past the whole deadline")
            << "trickle" << HttpFailureKind::receiveTimeout << "The server took too long to answer.";
    }

    // Each row shortens only the time-out of the phase that stalls, so another phase timing out
    // would show as the wrong kind. Where nothing at all arrives in that phase, any limit ends the
    // same way, so it is as short as it gets.
    void reportsEachTimeOutAsItsOwnKind()
    {
        QFETCH(QString, stalls);
        QFETCH(HttpFailureKind, kind);
        QFETCH(QString, message);
        ApiClientTimeouts timeouts;
        std::optional<Json> body;
        FakeResponse answer = FakeResponse::json(200, R"({"padding":"................"})");
        if (stalls == "tunnel") {
            // Asking the proxy for the tunnel counts as connecting, so a proxy that accepts the
            // socket and then stays silent runs into this limit.
            server->setTunnelDelay(stall);
            timeouts.connect = 10ms;
        } else if (stalls == "upload") {
            // Sending ends once the whole body is on its way: to a server that reads nothing,
            // 16 MiB never are (the sender's buffer grows to
            // 4 MiB at most by Linux's defaults, the receiver's only as the server reads).
            server->setReadsRequests(false);
            body = Json{{"blob", std::string(16 * 1024 * 1024, 'x')}};
            timeouts.send = 10ms;
        } else if (stalls.startsWith("headers")) {
            answer = stalled(answer);
            timeouts.receive = 10ms;
        } else if (stalls == "trickle") {
            // Every byte comes well within the gap allowed, none of them ever ends the body.
            answer.stream = FakeResponse::Stream{" ", std::nullopt, 20ms};
            // With a byte every 20 ms about 25 of them arrive before the limit. The receive limit
            // keeps its default of 20 s and starts again with the bytes that come, so only the
            // overall one can end this.
            timeouts.overall = 500ms;
        } else {
            // The first half of the body must come within the limit.
            answer.delayInBody = stall;
            timeouts.receive = 300ms;
        }
        server->enqueue(answer);
        ApiClient client(baseUrl, std::nullopt, timeouts);

        // Decided before the body is moved away below. In the row of the empty post the body stays
        // unset, and the client posts without one.
        const bool post = body || stalls == "headers after empty POST";
        const HttpFailure failure =
            failureOf(waitForOutcome(post ? client.post("upload/", std::move(body)) : client.get("dashboard/")));

        QCOMPARE(failure.kind(), kind);
        QCOMPARE(failure.message(), message.toStdString());
        QCOMPARE(failure.statusCode(), std::nullopt);
    }

    void bodyPastTheLimitIsNotRead_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<std::optional<qint64>>("bodyBytes"); // a JSON object this long, or endless
        QTest::addColumn<std::optional<int>>("failureStatus");
        // A typed empty optional, since a table cell must have exactly its column's type;
        // std::nullopt is a type of its own.
        const std::optional<qint64> endless;
        QTest::newRow("endless answer") << 200 << endless << std::optional<int>();
        // The smallest size refused. bodyAtTheLimitIsRead covers one byte less, and together they
        // fix the limit as inclusive.
        QTest::newRow("one byte too many") << 200 << std::optional(ApiClient::maxBodyBytes + 1) << std::optional<int>();
        // An error's body is given up too; its status still counts.
        QTest::newRow("endless error") << 500 << endless << std::optional(500);
        QTest::newRow("error one byte too long") << 500 << std::optional(ApiClient::maxBodyBytes + 1)
                                                 << std::optional(500);
    }

    void bodyPastTheLimitIsNotRead()
    {
        QFETCH(int, status);
        QFETCH(std::optional<qint64>, bodyBytes);
        QFETCH(std::optional<int>, failureStatus);
        FakeResponse answer = FakeResponse::json(status, bodyBytes ? jsonObjectOfSize(*bodyBytes) : QByteArray());
        // Blanks may stand before any JSON text, so the content gives no reason to stop; only the
        // amount can end the reading.
        if (!bodyBytes)
            answer.stream = FakeResponse::Stream{QByteArray(64 * 1024, ' '), std::nullopt};
        server->enqueue(answer);
        ApiClient client(baseUrl);

        const HttpFailure failure = failureOf(waitForOutcome(client.get("dashboard/")));

        QCOMPARE(failure.statusCode(), failureStatus);
        // What was read up to the limit is dropped, not handed over as a truncated body.
        QVERIFY(!failure.body());
        if (!failureStatus) {
            QCOMPARE(failure.kind(), HttpFailureKind::other);
            QCOMPARE(failure.message(), "The server's answer is not a JSON object.");
        }
    }

    // Whatever the status, framing or coding, the client reads no more than its limit and what
    // was already on the way when it stopped.
    void hostileAnswersEndAtTheLimit_data()
    {
        using namespace corvane::test::HostileAnswers;
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<std::optional<int>>("failureStatus");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("boundBytes"); // what the server may have written at most
        const qint64 pastTheLimit = ApiClient::maxBodyBytes + slackBytes;
        for (const int status : {401, 407}) {
            const QString http = QStringLiteral("The server answered with HTTP %1.").arg(status);
            QTest::addRow("endless %d, chunked", status)
                << endlessBody(status, Framing::chunked) << std::optional(status) << http << pastTheLimit;
            QTest::addRow("endless %d, declared length", status)
                << endlessBody(status, Framing::declaredLength) << std::optional(status) << http << pastTheLimit;
        }
        QTest::newRow("endless 200") << endlessBody(200, Framing::chunked) << std::optional<int>()
                                     << "The server's answer is not a JSON object." << pastTheLimit;
        QTest::newRow("gzip inflating without end") << endlessInflation(200, "application/json")
                                                    << std::optional<int>()
                                                    << "The server's answer is not a JSON object." << slackBytes;
        QTest::newRow("401 inflating without end")
            << endlessInflation(401, "application/json") << std::optional(401)
            << "The server answered with HTTP 401." << slackBytes;
        QTest::newRow("endless header lines") << endlessHeaders(200) << std::optional<int>()
                                              << "The server's answer headers are too large." << slackBytes;
    }

    void hostileAnswersEndAtTheLimit()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(std::optional<int>, failureStatus);
        QFETCH(QString, message);
        QFETCH(qint64, boundBytes);
        server->enqueue(answer);
        ApiClient client(baseUrl);

        const HttpFailure failure = failureOf(waitForOutcome(client.get("dashboard/")));

        QCOMPARE(failure.statusCode(), failureStatus);
        QCOMPARE(failure.kind(), failureStatus ? HttpFailureKind::badResponse : HttpFailureKind::other);
        QCOMPARE(failure.message(), message.toStdString());
        QVERIFY(!failure.body());
        QVERIFY2(server->bytesWritten() <= boundBytes, QByteArray::number(server->bytesWritten()));
    }

    void bodyAtTheLimitIsRead()
    {
        server->enqueue(FakeResponse::json(200, jsonObjectOfSize(ApiClient::maxBodyBytes)));
        ApiClient client(baseUrl);

        const Outcome outcome = waitForOutcome(client.get("dashboard/"));

        QVERIFY(outcome.value && *outcome.value);
        QVERIFY((**outcome.value).contains("padding"));
    }

    void reportsCertificateFailures_data()
    {
        QTest::addColumn<bool>("trustedIssuer");
        QTest::newRow("issuer nobody trusts") << false;
        QTest::newRow("trusted issuer, another host name") << true;
    }

    void reportsCertificateFailures()
    {
        QFETCH(bool, trustedIssuer);
        // Serves the host again with another identity, before the client connects. One row breaks
        // the trust in the issuer, the other keeps it and breaks only the match with the host
        // name, so both checks are needed to pass.
        server->serveHost("erp.acme.test", trustedIssuer
                                               ? corvane::test::testCertificateAuthority().issue({"other.acme.test"})
                                               : corvane::test::untrustedIdentity("erp.acme.test"));
        server->enqueue(FakeResponse::json(200, "{}"));
        ApiClient client(baseUrl);

        const HttpFailure failure = failureOf(waitForOutcome(client.get("dashboard/")));

        QCOMPARE(failure.kind(), HttpFailureKind::certificateFailure);
        QCOMPARE(failure.message(), "The server's certificate could not be verified.");
        // The handshake fails before the request is sent, so its headers do not reach a server
        // that could not prove who it is.
        QVERIFY(server->requests().isEmpty());
    }

    void reportsUnreachableServers_data()
    {
        QTest::addColumn<bool>("proxyListens");
        QTest::newRow("nothing listens on the port") << false;
        QTest::newRow("the proxy cannot reach the host") << true;
    }

    void reportsUnreachableServers()
    {
        QFETCH(bool, proxyListens);
        FakeCompanyServer elsewhere; // serves no host at all
        QByteArray proxyUrl = elsewhere.proxyUrl();
        if (!proxyListens) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            // The port is read while the probe still listens, as it is 0 afterwards. The probe
            // closes at the end of this block, which leaves a port that was free a moment ago.
            proxyUrl = "http://127.0.0.1:" + QByteArray::number(closed.serverPort());
        }
        // Takes the place of the environment from init for this test. Declared after the server it
        // may point to, it is destroyed before it.
        const ProxyEnvironment environment(proxyUrl);
        ApiClient client(baseUrl);

        const HttpFailure failure = failureOf(waitForOutcome(client.get("dashboard/")));

        QCOMPARE(failure.kind(), HttpFailureKind::connectionError);
        QCOMPARE(failure.message(), "The server could not be reached.");
        QVERIFY(elsewhere.requests().isEmpty());
    }

    void closingCancelsRunningRequests_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("close") << false;
        QTest::newRow("destroy the client") << true;
    }

    // The server holds its answers far longer than the receive time-out: only the cancellation
    // can end these requests as one.
    void closingCancelsRunningRequests()
    {
        QFETCH(bool, destroy);
        const FakeResponse held = stalled(FakeResponse::json(200, "{}"));
        server->route("GET", "/api/v1/dashboard/", held);
        server->route("POST", "/api/v1/auth/login/", held);
        // Held by pointer so that one row can destroy the client while its requests are still
        // running.
        auto client = std::make_unique<ApiClient>(baseUrl, std::nullopt, ApiClientTimeouts{.receive = 30s});
        // Set up before the requests start, since a spy records only what is emitted after it is
        // connected.
        QSignalSpy received(server.get(), &FakeCompanyServer::requestReceived);

        // Both tasks are started without waiting, so they run side by side in the client.
        auto first = corvane::test::captureOutcome(client->get("dashboard/"));
        auto second = corvane::test::captureOutcome(client->post("auth/login/", Json{{"a", 1}}));
        // Cancelling earlier could hit a request that was not sent yet. The wait gives up after
        // Qt's default of 5 s and fails the test instead of hanging.
        while (received.size() < 2)
            QVERIFY(received.wait());
        QVERIFY(!first.isReady() && !second.isReady());

        if (destroy)
            client.reset();
        else
            client->close();

        // Checked without returning to the event loop in between: closing or destroying the client
        // must finish its tasks on the spot, before the call returns.
        QVERIFY(first.isReady() && second.isReady());
        for (auto* task : {&first, &second}) {
            const HttpFailure failure = failureOf(QCoro::waitFor(*task));
            QCOMPARE(failure.kind(), HttpFailureKind::cancellation);
            QCOMPARE(failure.message(), "The request was cancelled.");
        }
        if (destroy)
            return;
        // A closed client stays closed: a later request ends as cancelled too, and the count below
        // stays at 2 because it is not sent.
        const HttpFailure later = failureOf(waitForOutcome(client->get("dashboard/")));
        QCOMPARE(later.kind(), HttpFailureKind::cancellation);
        QCOMPARE(server->requests().size(), 2);
    }

    void followsTheProxyEnvironment_data()
    {
        QTest::addColumn<ProxyEnvironment::Variables>("variables");
        QTest::addColumn<bool>("reached");
        // The table is filled before init makes the server, so its port is not known yet; the test
        // puts it in place of the mark.
        const QByteArray proxyUrl = "http://127.0.0.1:<port>";
        QTest::newRow("https_proxy") << ProxyEnvironment::Variables{{"https_proxy", proxyUrl}} << true;
        QTest::newRow("HTTPS_PROXY") << ProxyEnvironment::Variables{{"HTTPS_PROXY", proxyUrl}} << true;
        // The proxy is set here as well, but the host is exempt from it, so the client tries to go
        // there directly and fails.
        QTest::newRow("host in no_proxy")
            << ProxyEnvironment::Variables{{"https_proxy", proxyUrl}, {"no_proxy", "localhost,erp.acme.test"}} << false;
        QTest::newRow("no proxy") << ProxyEnvironment::Variables{} << false;
    }

    // erp.acme.test has no address here: only the proxy leads to it.
    void followsTheProxyEnvironment()
    {
        QFETCH(ProxyEnvironment::Variables, variables);
        QFETCH(bool, reached);
        for (auto& variable : variables)
            variable.second.replace("<port>", QByteArray::number(server->port()));
        const ProxyEnvironment environment(variables);
        // Scripted in the rows that must fail too: a client that wrongly used the proxy would get
        // a good answer and be noticed.
        server->enqueue(FakeResponse::json(200, "{}"));
        ApiClient client(baseUrl);

        const Outcome outcome = waitForOutcome(client.get("dashboard/"));

        if (reached) {
            QVERIFY(outcome.value);
            QCOMPARE(server->tunnelTargets(), QList<QByteArray>{"erp.acme.test:443"});
            return;
        }
        QCOMPARE(failureOf(outcome).kind(), HttpFailureKind::connectionError);
        // Shows that the failure came from the direct way and not from a proxy that was asked and
        // refused.
        QVERIFY(server->tunnelTargets().isEmpty());
    }

private:
    // Filled by init and emptied by cleanup, so both are null while a _data slot runs.
    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<ProxyEnvironment> proxy;
};

// Runs the tests under a QCoreApplication: the sockets and the waits need an event loop but no
// display. The include below is needed because a class with Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(ApiClientTest)
#include "tst_api_client.moc"
