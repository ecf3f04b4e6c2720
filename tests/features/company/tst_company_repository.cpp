#include "features/company/company_api_fixture.h"
#include "features/company/data/company_repository.h"
#include "support/task_outcome.h"

#include <QTest>

using corvane::CompanyBootstrap;
using corvane::CompanyBootstrapException;
using corvane::CompanyRepository;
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
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<QString>("message");

        const auto invalid = [](const char* what) { return QString("Invalid company server response: ") + what; };
        const auto row = [](const char* name, const FakeResponse& response, const QString& message) {
            QTest::newRow(name) << Fault::none << response << message;
        };
        row("500 page", FakeResponse::html(500, "<html><body>Server Error</body></html>"),
            "Company server returned HTTP 500.");
        row("401 with a server message", FakeResponse::json(401, R"({"detail": "Not allowed."})"),
            "Company server returned HTTP 401.");
        row("429", FakeResponse::json(429, "{}"), "Company server returned HTTP 429.");
        row("302 is not followed",
            FakeResponse::html(302, "").header("Location", "https://erp.acme.test/api/v1/company/bootstrap/"),
            "Company server returned HTTP 302.");
        row("empty body", confirmedJson(""), "Company server returned an empty response.");
        row("configured as text", confirmedJson(R"({"api_version": "1", "configured": "true"})"),
            invalid("Invalid configured state."));
        row("blank version", confirmedJson(R"({"api_version": "  ", "configured": "true"})"),
            invalid("Invalid API version."));
        row("company as a list", confirmedJson(R"({"api_version": "1", "configured": true, "company": []})"),
            invalid("Invalid company payload."));
        row("id as text",
            confirmedJson(R"({"api_version": "1", "configured": true,
                              "company": {"id": "3", "name": "Acme", "currency": "AFN"}})"),
            invalid("Invalid company id."));
        row("configured without company", confirmedJson(R"({"api_version": "1", "configured": true})"),
            invalid("Configured server must provide company identity."));
        row("company not confirmed", FakeResponse::json(200, R"({"api_version": "1", "configured": false})"),
            "Unable to verify the company server.");
        row("company confirmed twice",
            confirmedJson(R"({"api_version": "1", "configured": false})")
                .header("x-k7-company-id", CompanyApiFixture::companyId),
            "Unable to verify the company server.");
        row("company id in capitals",
            FakeResponse::json(200, R"({"api_version": "1", "configured": false})")
                .header("x-k7-company-id", CompanyApiFixture::companyId.toUpper()),
            "Unable to verify the company server.");
        row("page instead of JSON", CompanyApiFixture::confirmed(FakeResponse::html(200, "<html></html>")),
            "Unable to verify the company server.");

        QTest::newRow("stalled answer") << Fault::stalledAnswer << FakeResponse() << "Company server connection timed out.";
        QTest::newRow("unreachable") << Fault::unreachableServer << FakeResponse()
                                     << "Unable to connect to the company server.";
        QTest::newRow("untrusted certificate") << Fault::untrustedCertificate << FakeResponse()
                                               << "Unable to verify the company server.";
        QTest::newRow("client closed") << Fault::closedDuringRequest << FakeResponse()
                                       << "Unable to verify the company server.";
    }

    void reportsEveryFailureInOneSentence()
    {
        QFETCH(Fault, fault);
        QFETCH(FakeResponse, response);
        QFETCH(QString, message);
        CompanyApiFixture api(fault);
        if (fault == Fault::none)
            api.server.enqueue(response);

        const auto outcome = waitForOutcome(CompanyRepository(*api.client).fetchBootstrap());
        const auto error = outcome.errorAs<CompanyBootstrapException>();
        QVERIFY2(error, "no CompanyBootstrapException");
        QCOMPARE(QString::fromStdString(error->message()), message);
    }
};

QTEST_GUILESS_MAIN(CompanyRepositoryTest)
#include "tst_company_repository.moc"
