#include "features/company/company_api_fixture.h"
#include "features/dashboard/data/dashboard_repository.h"
#include "features/dashboard/models/dashboard_format.h"
#include "support/task_outcome.h"

#include <QTest>

using corvane::DashboardException;
using corvane::DashboardRepository;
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
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<QString>("message");

        const char* unavailable = "Unable to load dashboard information.";
        const auto row = [](const char* name, const FakeResponse& response, const char* message) {
            QTest::newRow(name) << Fault::none << response << QString(message);
        };
        row("401", FakeResponse::json(401, R"({"detail": "Token expired."})"),
            "Your secure session has expired. Please sign in again.");
        row("403", FakeResponse::json(403, "{}"), "You do not have permission to view this dashboard.");
        row("404", FakeResponse::json(404, "{}"), unavailable);
        row("429", FakeResponse::json(429, "{}"), unavailable);
        row("500 page", FakeResponse::html(500, "<html><body>Server Error</body></html>"), unavailable);
        row("302 is not followed", FakeResponse::html(302, "").header("Location", "https://erp.acme.test/login/"),
            unavailable);
        row("array", confirmedJson(R"([{"sales": 1}])"), unavailable);
        row("malformed JSON", confirmedJson(R"({"sales": )"), unavailable);
        row("company not confirmed", FakeResponse::json(200, R"({"sales": 1})"), unavailable);
        row("empty body", confirmedJson(""), "The dashboard returned an empty response.");
        row("null body", confirmedJson("null"), "The dashboard returned an empty response.");
        QTest::newRow("stalled answer") << Fault::stalledAnswer << FakeResponse()
                                        << "The server took too long to respond.";
        QTest::newRow("unreachable") << Fault::unreachableServer << FakeResponse() << "Unable to connect to the server.";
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

        const auto outcome = waitForOutcome(DashboardRepository(*api.client).fetchDashboard());
        const auto error = outcome.errorAs<DashboardException>();
        QVERIFY2(error, "no DashboardException");
        QCOMPARE(QString::fromStdString(error->message()), message);
    }
};

QTEST_GUILESS_MAIN(DashboardRepositoryTest)
#include "tst_dashboard_repository.moc"
