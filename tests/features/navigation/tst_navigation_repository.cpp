#include "features/navigation/data/navigation_repository.h"
#include "support/company_api_fixture.h"
#include "support/repository_failure_table.h"
#include "support/task_outcome.h"

#include <QTest>

using corvane::ApiClient;
using corvane::NavigationException;
using corvane::NavigationRepository;
using corvane::test::addAnswerRow;
using corvane::test::CompanyApiFixture;
using corvane::test::confirmedJson;
using corvane::test::FakeResponse;
using corvane::test::waitForOutcome;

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
        corvane::test::addFailureColumns();
        const char* unavailable = "Unable to load your authorized modules.";
        corvane::test::addStatusRows({.expired = "Your secure session has expired.",
                                      .denied = "Navigation access was denied by the server.",
                                      .unavailable = unavailable});
        addAnswerRow("array", confirmedJson(R"([{"key": "sales"}])"), unavailable);
        addAnswerRow("malformed JSON", confirmedJson(R"({"modules": [)"), unavailable);
        addAnswerRow("page instead of JSON", CompanyApiFixture::confirmed(FakeResponse::html(200, "<html></html>")),
                     unavailable);
        addAnswerRow("company not confirmed", FakeResponse::json(200, R"({"modules": []})"), unavailable);
        addAnswerRow("empty body", confirmedJson(""), "The navigation service returned an empty response.");
        addAnswerRow("null body", confirmedJson("null"), "The navigation service returned an empty response.");
        corvane::test::addDeepAnswerRows(
            {.unreadable = unavailable, .unauthorized = "Your secure session has expired."});
        corvane::test::addTransportRows({.timedOut = "The navigation service took too long to respond.",
                                         .unreachable = "Unable to connect to the navigation service.",
                                         .untrusted = unavailable,
                                         .closed = unavailable,
                                         .unreadable = unavailable});
    }

    void reportsEveryFailureInOneSentence()
    {
        corvane::test::verifyFailureRow<NavigationException>(
            [](ApiClient& client) { return waitForOutcome(NavigationRepository(client).fetchNavigation()); });
    }

    void translatesEveryTimeOutKind_data()
    {
        corvane::test::addTimeoutKindRows("The navigation service took too long to respond.");
    }

    void translatesEveryTimeOutKind()
    {
        corvane::test::verifyTimeoutKindRow(&NavigationRepository::failureMessage);
    }
};

QTEST_GUILESS_MAIN(NavigationRepositoryTest)
#include "tst_navigation_repository.moc"
