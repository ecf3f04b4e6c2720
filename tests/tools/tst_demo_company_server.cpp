#include "demo_company.h"

#include "core/config/api_config.h"
#include "features/auth/data/auth_repository.h"
#include "features/company/data/api_client.h"
#include "features/company/data/company_repository.h"
#include "features/dashboard/data/dashboard_repository.h"
#include "features/dashboard/models/dashboard_format.h"
#include "features/navigation/data/navigation_repository.h"
#include "features/start/models/company_form.h"
#include "support/proxy_environment.h"
#include "support/task_outcome.h"
#include "support/test_certificate_authority.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTest>

#include <memory>

using namespace corvane;
using corvane::test::waitForOutcome;

namespace {

const QString workspace = QStringLiteral("https://erp.northwind.demo");

// The reply once it has finished, deleted with the test.
std::unique_ptr<QNetworkReply> finished(QNetworkReply* reply)
{
    std::unique_ptr<QNetworkReply> owned(reply);
    if (!QTest::qWaitFor([reply] { return reply->isFinished(); }))
        qWarning("the demo server never finished answering");
    return owned;
}

int statusOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Keeps the demo's cookies like a browser, follows no redirect and goes through the proxy
// environment.
std::unique_ptr<QNetworkAccessManager> browserOfTheDemo()
{
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    auto browser = std::make_unique<QNetworkAccessManager>();
    browser->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    return browser;
}

QNetworkRequest request(const QString& path)
{
    return QNetworkRequest(QUrl(workspace + path));
}

QNetworkReply* postText(QNetworkAccessManager& browser, const QString& path, const QByteArray& text)
{
    QNetworkRequest post = request(path);
    post.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
    return browser.post(post, text);
}

// A user of the company connection, signed in and handed off: the ticket of the hand-off URL.
QByteArray handOffTicket(ApiClient& client)
{
    if (!waitForOutcome(AuthRepository(client).login(demo::userName, demo::userPassword)).value)
        return {};
    const auto handoff = waitForOutcome(AuthRepository(client).createWebErpHandoff());
    if (!handoff.value || !handoff.value->fragment())
        return {};
    return QByteArray::fromStdString(*handoff.value->fragment()).mid(QByteArrayView("ticket=").size());
}

} // namespace

class DemoCompanyServerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::trustTestCertificateAuthority(); }

    // What the start screen is given as the remembered company passes its own checks.
    void theRememberedCompanyIsOneTheStartScreenKeeps()
    {
        const CompanyConnection connection{demo::companyApiBaseUrl, CompanyLaunchMode::webErp,
                                           demo::companyId.toStdString(), demo::companyName};
        QVERIFY(CompanyForm::isUsable(connection));
    }

    void answersEveryApiRouteAsTheClientReadsIt_data()
    {
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<QByteArray>("companyId");
        QTest::newRow("company connection") << QString::fromLatin1(demo::companyApiBaseUrl) << demo::companyId;
        // Without a connection the client names no company and checks no confirmation.
        QTest::newRow("default API") << QString::fromStdString(ApiConfig::defaultBaseUrl()) << QByteArray();
    }

    void answersEveryApiRouteAsTheClientReadsIt()
    {
        QFETCH(QString, baseUrl);
        QFETCH(QByteArray, companyId);
        demo::DemoCompany company;
        test::ProxyEnvironment proxy(company.proxyUrl());
        ApiClient client(baseUrl.toStdString(),
                         companyId.isEmpty() ? std::nullopt : std::optional(companyId.toStdString()));

        const auto bootstrap = waitForOutcome(CompanyRepository(client).fetchBootstrap());
        QVERIFY(bootstrap.value);
        QVERIFY(bootstrap.value->configured());
        QCOMPARE(bootstrap.value->company()->name(), demo::companyName);
        const QString logo = QString::fromStdString(bootstrap.value->company()->logo().value_or(""));
        QCOMPARE(logo, "https://" + QUrl(baseUrl).host() + "/static/northwind-logo.png");

        const auto login = waitForOutcome(AuthRepository(client).login(demo::userName, demo::userPassword));
        QVERIFY(login.value);
        QCOMPARE(login.value->user().username(), demo::userName);
        QVERIFY(login.value->user().isActive());

        const auto navigation = waitForOutcome(NavigationRepository(client).fetchNavigation());
        QVERIFY(navigation.value);
        QCOMPARE(navigation.value->moduleCount(), static_cast<std::int64_t>(navigation.value->modules().size()));
        for (const auto& module : navigation.value->modules())
            QVERIFY(!module.key().empty() && !module.title().empty() && !module.route().empty());

        const auto dashboard = waitForOutcome(DashboardRepository(client).fetchDashboard());
        QVERIFY(dashboard.value);
        QCOMPARE(dashboard.value->companyName(), demo::companyName);
        QCOMPARE(money(dashboard.value->sales(), dashboard.value->currency()), "4,862,310.45 EUR");
        QCOMPARE(count(dashboard.value->warehouses()), "3");

        // The repository admits only a hand-off URL the company's address rules allow.
        const auto handoff = waitForOutcome(AuthRepository(client).createWebErpHandoff());
        QVERIFY(handoff.value);
        QCOMPARE(handoff.value->path(), "/corvane-one/sso/");
    }

    void refusesWhoIsNotSignedIn()
    {
        demo::DemoCompany company;
        test::ProxyEnvironment proxy(company.proxyUrl());
        ApiClient client(demo::companyApiBaseUrl, demo::companyId.toStdString());

        const auto navigation = waitForOutcome(NavigationRepository(client).fetchNavigation());
        QCOMPARE(navigation.errorAs<NavigationException>()->message(), "Your secure session has expired.");
        const auto wrongPassword = waitForOutcome(AuthRepository(client).login(demo::userName, "Northwind"));
        QCOMPARE(wrongPassword.errorAs<AuthException>()->message(), "No active account found with the given credentials.");
        client.setAccessToken("a-token-the-server-never-granted");
        const auto dashboard = waitForOutcome(DashboardRepository(client).fetchDashboard());
        QCOMPARE(dashboard.errorAs<DashboardException>()->message(),
                 "Your secure session has expired. Please sign in again.");
    }

    // The hand-off ticket opens one web session; in it the workspace lists, exports, takes a
    // file and deletes, and without it shows nothing.
    void theWorkspaceOpensOncePerTicketAndKeepsItsChanges()
    {
        demo::DemoCompany company;
        test::ProxyEnvironment proxy(company.proxyUrl());
        ApiClient client(demo::companyApiBaseUrl, demo::companyId.toStdString());
        const QByteArray ticket = handOffTicket(client);
        QCOMPARE(ticket.size(), 43);

        const auto browser = browserOfTheDemo();
        const auto handoffPage = finished(browser->get(request("/corvane-one/sso/")));
        QCOMPARE(statusOf(*handoffPage), 200);
        QCOMPARE(statusOf(*finished(browser->get(request("/erp/invoices/")))), 403);
        QCOMPARE(statusOf(*finished(postText(*browser, "/corvane-one/sso/session", ticket))), 204);
        QCOMPARE(statusOf(*finished(postText(*browser, "/corvane-one/sso/session", ticket))), 403);

        QVERIFY(finished(browser->get(request("/erp/invoices/")))->readAll().contains("INV-2026-0411"));
        const auto export_ = finished(browser->get(request("/erp/invoices/export.csv")));
        QCOMPARE(export_->rawHeader("Content-Disposition"), R"(attachment; filename="northwind-invoices.csv")");
        QVERIFY(export_->readAll().startsWith("invoice,customer,date,due,status,net,vat,total\r\nINV-2026-0412,"));

        auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader,
                       R"(form-data; name="attachment"; filename="customs <declaration>.pdf")");
        file.setBody(QByteArray(1536, 'x'));
        form->append(file);
        const auto upload = finished(browser->post(request("/erp/invoices/INV-2026-0411/attachments"), form));
        form->setParent(upload.get());
        QCOMPARE(upload->rawHeader("Location"), "/erp/invoices/INV-2026-0411/");
        const QByteArray record = finished(browser->get(request("/erp/invoices/INV-2026-0411/")))->readAll();
        QVERIFY(record.contains("customs &lt;declaration&gt;.pdf<span class=\"size\">1.5 kB</span>"));

        const auto deletion = finished(postText(*browser, "/erp/invoices/INV-2026-0411/delete", {}));
        QCOMPARE(deletion->rawHeader("Location"), "/erp/invoices/?deleted=INV-2026-0411");
        const QByteArray list = finished(browser->get(request("/erp/invoices/?deleted=INV-2026-0411")))->readAll();
        QVERIFY(list.contains("Invoice INV-2026-0411 was deleted."));
        QVERIFY(!list.contains("/erp/invoices/INV-2026-0411/"));

        const auto stranger = browserOfTheDemo();
        QCOMPARE(statusOf(*finished(stranger->get(request("/erp/invoices/")))), 403);
    }
};

QTEST_GUILESS_MAIN(DemoCompanyServerTest)
#include "tst_demo_company_server.moc"
