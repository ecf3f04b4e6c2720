#include "features/company/company_api_fixture.h"
#include "features/navigation/data/navigation_repository.h"
#include "support/task_outcome.h"

#include <QTest>

using corvane::NavigationException;
using corvane::NavigationRepository;
using corvane::test::CompanyApiFixture;
using corvane::test::FakeResponse;
using corvane::test::waitForOutcome;
using Fault = CompanyApiFixture::Fault;

namespace {

FakeResponse confirmedJson(QByteArray body)
{
    return CompanyApiFixture::confirmed(FakeResponse::json(200, std::move(body)));
}

} // namespace

class NavigationRepositoryTest : public QObject {
    Q_OBJECT

private slots:
    void fetchesTheAuthorizedModulesWithTheToken()
    {
        CompanyApiFixture api;
        api.server.route("GET", "/api/v1/navigation/", confirmedJson(R"({"api_version": "1", "is_admin": true,
            "module_count": "7", "modules": [
                {"key": "dashboard", "title": "Dashboard", "icon": "dashboard", "route": "/"},
                {"key": "sales", "title": "Sales", "children": [{"key": "orders", "title": "Orders"}]}]})"));
        api.client->setAccessToken("  session-token \n");

        const auto outcome = waitForOutcome(NavigationRepository(*api.client).fetchNavigation());
        QVERIFY(outcome.value);
        QVERIFY(outcome.value->isAdmin());
        QCOMPARE(outcome.value->moduleCount(), 7);
        QCOMPARE(outcome.value->modules().size(), 2u);
        QCOMPARE(outcome.value->modules()[1].children().front().title(), "Orders");

        QCOMPARE(api.server.requests().size(), 1);
        const auto& request = api.server.requests().front();
        QCOMPARE(request.method, "GET");
        QCOMPARE(request.target, "/api/v1/navigation/");
        QCOMPARE(request.body, QByteArray());
        QCOMPARE(request.header("Authorization"), "Bearer session-token");
        QCOMPARE(request.header("X-K7-Company-ID"), CompanyApiFixture::companyId);
    }

    void reportsEveryFailureInOneSentence_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<QString>("message");

        const char* unavailable = "Unable to load your authorized modules.";
        const auto row = [](const char* name, const FakeResponse& response, const char* message) {
            QTest::newRow(name) << Fault::none << response << QString(message);
        };
        row("401", FakeResponse::json(401, R"({"detail": "Token expired."})"), "Your secure session has expired.");
        row("403", FakeResponse::json(403, "{}"), "Navigation access was denied by the server.");
        row("404", FakeResponse::json(404, "{}"), unavailable);
        row("429", FakeResponse::json(429, "{}"), unavailable);
        row("500 page", FakeResponse::html(500, "<html><body>Server Error</body></html>"), unavailable);
        row("302 is not followed", FakeResponse::html(302, "").header("Location", "https://erp.acme.test/login/"),
            unavailable);
        row("array", confirmedJson(R"([{"key": "sales"}])"), unavailable);
        row("malformed JSON", confirmedJson(R"({"modules": [)"), unavailable);
        row("page instead of JSON", CompanyApiFixture::confirmed(FakeResponse::html(200, "<html></html>")),
            unavailable);
        row("company not confirmed", FakeResponse::json(200, R"({"modules": []})"), unavailable);
        row("empty body", confirmedJson(""), "The navigation service returned an empty response.");
        row("null body", confirmedJson("null"), "The navigation service returned an empty response.");
        QTest::newRow("stalled answer") << Fault::stalledAnswer << FakeResponse()
                                        << "The navigation service took too long to respond.";
        QTest::newRow("unreachable") << Fault::unreachableServer << FakeResponse()
                                     << "Unable to connect to the navigation service.";
        QTest::newRow("untrusted certificate") << Fault::untrustedCertificate << FakeResponse() << unavailable;
        QTest::newRow("client closed") << Fault::closedDuringRequest << FakeResponse() << unavailable;
    }

    void reportsEveryFailureInOneSentence()
    {
        QFETCH(Fault, fault);
        QFETCH(FakeResponse, response);
        QFETCH(QString, message);
        CompanyApiFixture api(fault);
        if (fault == Fault::none)
            api.server.enqueue(response);

        const auto outcome = waitForOutcome(NavigationRepository(*api.client).fetchNavigation());
        const auto error = outcome.errorAs<NavigationException>();
        QVERIFY2(error, "no NavigationException");
        QCOMPARE(QString::fromStdString(error->message()), message);
    }
};

QTEST_GUILESS_MAIN(NavigationRepositoryTest)
#include "tst_navigation_repository.moc"
