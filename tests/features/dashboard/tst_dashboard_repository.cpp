#include "features/dashboard/data/dashboard_repository.h"
#include "features/dashboard/models/dashboard_format.h"
#include "support/company_api_fixture.h"
#include "support/repository_failure_table.h"
#include "support/task_outcome.h"

#include <QTest>

using corvane::ApiClient;
using corvane::DashboardException;
using corvane::DashboardRepository;
using corvane::test::addAnswerRow;
using corvane::test::CompanyApiFixture;
using corvane::test::confirmedJson;
using corvane::test::FakeResponse;
using corvane::test::waitForOutcome;

class DashboardRepositoryTest : public QObject {
    Q_OBJECT

private slots:
    void fetchesTheFiguresWithTheToken()
    {
        CompanyApiFixture api;
        api.server.route("GET", "/api/v1/dashboard/", confirmedJson(R"({
            "company": {"name": " Acme Trading ", "currency": "USD"}, "currency": "EUR",
            "sales_total": "1,234,567.50", "financials": {"profit": -1234.5}, "counts": {"customers": 1500}})"));
        api.client->setAccessToken("session-token");

        const auto outcome = waitForOutcome(DashboardRepository(*api.client).fetchDashboard());
        QVERIFY(outcome.value);
        const auto& data = *outcome.value;
        QCOMPARE(data.companyName(), "Acme Trading");
        QCOMPARE(data.currency(), "USD");
        QCOMPARE(corvane::money(data.sales(), data.currency()), "1,234,567.50 USD");
        QCOMPARE(corvane::money(data.profit(), data.currency()), "-1,234.50 USD");
        QCOMPARE(corvane::count(data.customers()), "1500");

        QCOMPARE(api.server.requests().size(), 1);
        const auto& request = api.server.requests().front();
        QCOMPARE(request.method, "GET");
        QCOMPARE(request.target, "/api/v1/dashboard/");
        QCOMPARE(request.body, QByteArray());
        QCOMPARE(request.header("Authorization"), "Bearer session-token");
    }

    void reportsEveryFailureInOneSentence_data()
    {
        corvane::test::addFailureColumns();
        const char* unavailable = "Unable to load dashboard information.";
        corvane::test::addStatusRows({.expired = "Your secure session has expired. Please sign in again.",
                                      .denied = "You do not have permission to view this dashboard.",
                                      .unavailable = unavailable});
        addAnswerRow("array", confirmedJson(R"([{"sales": 1}])"), unavailable);
        addAnswerRow("malformed JSON", confirmedJson(R"({"sales": )"), unavailable);
        addAnswerRow("company not confirmed", FakeResponse::json(200, R"({"sales": 1})"), unavailable);
        addAnswerRow("empty body", confirmedJson(""), "The dashboard returned an empty response.");
        addAnswerRow("null body", confirmedJson("null"), "The dashboard returned an empty response.");
        corvane::test::addDeepAnswerRows(
            {.unreadable = unavailable, .unauthorized = "Your secure session has expired. Please sign in again."});
        corvane::test::addTransportRows({.timedOut = "The server took too long to respond.",
                                         .unreachable = "Unable to connect to the server.",
                                         .untrusted = unavailable,
                                         .closed = unavailable,
                                         .unreadable = unavailable});
    }

    void reportsEveryFailureInOneSentence()
    {
        corvane::test::verifyFailureRow<DashboardException>(
            [](ApiClient& client) { return waitForOutcome(DashboardRepository(client).fetchDashboard()); });
    }

    void translatesEveryTimeOutKind_data()
    {
        corvane::test::addTimeoutKindRows("The server took too long to respond.");
    }

    void translatesEveryTimeOutKind()
    {
        corvane::test::verifyTimeoutKindRow(&DashboardRepository::failureMessage);
    }
};

QTEST_GUILESS_MAIN(DashboardRepositoryTest)
#include "tst_dashboard_repository.moc"
