#include "features/company/data/company_repository.h"
#include "support/company_api_fixture.h"
#include "support/hostile_answers.h"
#include "support/repository_failure_table.h"
#include "support/task_outcome.h"

#include <QTest>

using corvane::ApiClient;
using corvane::CompanyBootstrap;
using corvane::CompanyBootstrapException;
using corvane::CompanyRepository;
using corvane::test::addAnswerRow;
using corvane::test::CompanyApiFixture;
using corvane::test::confirmedJson;
using corvane::test::FakeResponse;
using corvane::test::waitForOutcome;

class CompanyRepositoryTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheBootstrapOfAConfiguredCompany()
    {
        CompanyApiFixture api;
        api.server.route("GET", "/api/v1/company/bootstrap/",
                         FakeResponse::json(200, R"({"api_version": "1.4", "configured": true,
                             "company": {"id": 3, "name": "  Acme Trading  ", "currency": " AFN "}})")
                             .header("X-K7-COMPANY-ID", CompanyApiFixture::companyId));

        const auto outcome = waitForOutcome(CompanyRepository(*api.client).fetchBootstrap());
        QVERIFY(outcome.value);
        const CompanyBootstrap& bootstrap = *outcome.value;
        QVERIFY(bootstrap.configured());
        QCOMPARE(bootstrap.apiVersion(), "1.4");
        QVERIFY(bootstrap.company());
        QCOMPARE(bootstrap.company()->name(), "Acme Trading");
        QCOMPARE(bootstrap.company()->currency(), "AFN");
        QVERIFY(!bootstrap.company()->logo());

        QCOMPARE(api.server.requests().size(), 1);
        const auto& request = api.server.requests().front();
        QCOMPARE(request.tunnelTarget, "erp.acme.test:443");
        QCOMPARE(request.method, "GET");
        QCOMPARE(request.target, "/api/v1/company/bootstrap/");
        QCOMPARE(request.header("X-K7-Company-ID"), CompanyApiFixture::companyId);
        QCOMPARE(request.header("Authorization"), std::nullopt);
        QCOMPARE(request.body, QByteArray());
    }

    void anUnconfiguredServerNeedNotNameACompany()
    {
        CompanyApiFixture api;
        api.server.enqueue(confirmedJson(R"({"api_version": "1", "configured": false, "company": null})"));
        const auto outcome = waitForOutcome(CompanyRepository(*api.client).fetchBootstrap());
        QVERIFY(outcome.value);
        QVERIFY(!outcome.value->configured());
        QVERIFY(!outcome.value->company());
    }

    void reportsEveryFailureInOneSentence_data()
    {
        corvane::test::addFailureColumns();
        const auto invalid = [](const char* what) { return QString("Invalid company server response: ") + what; };
        addAnswerRow("500 page", FakeResponse::html(500, "<html><body>Server Error</body></html>"),
                     "Company server returned HTTP 500.");
        addAnswerRow("401 with a server message", FakeResponse::json(401, R"({"detail": "Not allowed."})"),
                     "Company server returned HTTP 401.");
        addAnswerRow("429", FakeResponse::json(429, "{}"), "Company server returned HTTP 429.");
        using namespace corvane::test::HostileAnswers;
        addAnswerRow("endless 401", endlessBody(401, Framing::chunked), "Company server returned HTTP 401.");
        addAnswerRow("endless 407", endlessBody(407, Framing::declaredLength), "Company server returned HTTP 407.");
        addAnswerRow("endless header lines", endlessHeaders(200), "Unable to verify the company server.");
        addAnswerRow("gzip inflating without end", CompanyApiFixture::confirmed(endlessInflation(200, "application/json")),
                     "Unable to verify the company server.");
        addAnswerRow("302 is not followed",
                     FakeResponse::html(302, "").header("Location", "https://erp.acme.test/api/v1/company/bootstrap/"),
                     "Company server returned HTTP 302.");
        addAnswerRow("empty body", confirmedJson(""), "Company server returned an empty response.");
        addAnswerRow("configured as text", confirmedJson(R"({"api_version": "1", "configured": "true"})"),
                     invalid("Invalid configured state."));
        addAnswerRow("blank version", confirmedJson(R"({"api_version": "  ", "configured": "true"})"),
                     invalid("Invalid API version."));
        addAnswerRow("company as a list",
                     confirmedJson(R"({"api_version": "1", "configured": true, "company": []})"),
                     invalid("Invalid company payload."));
        addAnswerRow("id as text",
                     confirmedJson(R"({"api_version": "1", "configured": true,
                                       "company": {"id": "3", "name": "Acme", "currency": "AFN"}})"),
                     invalid("Invalid company id."));
        addAnswerRow("configured without company", confirmedJson(R"({"api_version": "1", "configured": true})"),
                     invalid("Configured server must provide company identity."));
        addAnswerRow("company not confirmed", FakeResponse::json(200, R"({"api_version": "1", "configured": false})"),
                     "Unable to verify the company server.");
        addAnswerRow("company confirmed twice",
                     confirmedJson(R"({"api_version": "1", "configured": false})")
                         .header("x-k7-company-id", CompanyApiFixture::companyId),
                     "Unable to verify the company server.");
        addAnswerRow("company id in capitals",
                     FakeResponse::json(200, R"({"api_version": "1", "configured": false})")
                         .header("x-k7-company-id", CompanyApiFixture::companyId.toUpper()),
                     "Unable to verify the company server.");
        addAnswerRow("page instead of JSON", CompanyApiFixture::confirmed(FakeResponse::html(200, "<html></html>")),
                     "Unable to verify the company server.");
        corvane::test::addDeepAnswerRows({.unreadable = "Unable to verify the company server.",
                                          .unauthorized = "Company server returned HTTP 401."});
        corvane::test::addTransportRows({.timedOut = "Company server connection timed out.",
                                         .unreachable = "Unable to connect to the company server.",
                                         .untrusted = "Unable to verify the company server.",
                                         .closed = "Unable to verify the company server.",
                                         .unreadable = "Unable to verify the company server."});
    }

    void reportsEveryFailureInOneSentence()
    {
        corvane::test::verifyFailureRow<CompanyBootstrapException>(
            [](ApiClient& client) { return waitForOutcome(CompanyRepository(client).fetchBootstrap()); });
    }

    void translatesEveryTimeOutKind_data()
    {
        corvane::test::addTimeoutKindRows("Company server connection timed out.");
    }

    void translatesEveryTimeOutKind()
    {
        corvane::test::verifyTimeoutKindRow(&CompanyRepository::failureMessage);
    }
};

QTEST_GUILESS_MAIN(CompanyRepositoryTest)
#include "tst_company_repository.moc"
