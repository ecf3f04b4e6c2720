// A company that serves its web ERP with certificates from its own authority, which the system
// trusts (SSL_CERT_FILE names it, as an administrator's set-up does) and the web engine's own store
// does not know. The real engine loads pages that the fake company server serves over TLS; no NSS
// database of the test tells the engine about the authority.
#include "app/app_routes.h"
#include "core/network/http_failure.h"
#include "core/network/http_text_client.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/screen.h"
#include "features/erp/presentation/embedded_erp_screen.h"
#include "features/erp/presentation/erp_cover.h"
#include "features/erp/presentation/erp_workspace_state.h"
#include "features/erp/presentation/macos_erp_screen.h"
#include "support/fake_company_server.h"
#include "support/proxy_environment.h"
#include "support/task_outcome.h"
#include "support/test_certificate_authority.h"
#include "support/throwaway_home.h"
#include "workspace_test_window.h"

#include <QApplication>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>

using namespace corvane;
using corvane::test::coverMessage;
using corvane::test::FakeCompanyServer;
using corvane::test::FakeResponse;
using corvane::test::ReceivedRequest;
using corvane::test::TestCertificateAuthority;

namespace {

constexpr auto companyId = "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b";
constexpr auto ticket = "AbCdEfGhIjKlMnOpQrStUvWxYz0123456789_-AbCdE";

// Each host presents the certificate its name says.
constexpr auto companyCaHost = "erp.acme.test";
constexpr auto otherCaHost = "other-ca.acme.test";
constexpr auto expiredHost = "expired.acme.test";
constexpr auto wrongNameHost = "wrong-name.acme.test";
constexpr auto selfSignedHost = "self-signed.acme.test";

CompanyConnection companyOn(const QString& host)
{
    return {.apiBaseUrl = "https://" + host.toStdString() + "/api/v1/", .launchMode = CompanyLaunchMode::webErp,
            .companyId = companyId, .companyName = "Acme Manufacturing"};
}

std::string handoffOn(const QString& host)
{
    return "https://" + host.toStdString() + "/corvane-one/sso/#ticket=" + ticket;
}

// The process-wide set-up: a home without any certificate database, the company's authority named
// by SSL_CERT_FILE, and the fake server as the proxy of every host.
struct Environment {
    corvane::test::ThrowawayHome home;
    std::unique_ptr<TestCertificateAuthority> companyAuthority;
    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<corvane::test::ProxyEnvironment> proxy;
};

Environment* environment = nullptr;

} // namespace

class TestCompanyAuthority : public QObject {
    Q_OBJECT

private:
    static FakeCompanyServer& server() { return *environment->server; }

    AppRoutes routes_;
    Navigator* navigator_ = nullptr;
    qsizetype mark_ = 0;

    // What reached `host` during this test; a page of an earlier test may still be asking for more.
    [[nodiscard]] QList<QByteArray> pathsReceived(const QString& host) const
    {
        QList<QByteArray> paths;
        for (const ReceivedRequest& request : server().requests().mid(mark_)) {
            if (request.tunnelTarget == host.toLatin1() + ":443")
                paths << request.path();
        }
        return paths;
    }


private slots:
    void init()
    {
        mark_ = server().requests().size();
        navigator_ = corvane::test::showWorkspaceWindow(routes_);
        QVERIFY(QTest::qWaitForWindowExposed(navigator_));
    }

    void cleanup()
    {
        delete navigator_;
        navigator_ = nullptr;
    }

    // The program's HTTP clients come to the same verdict as the web view, from the same authorities;
    // run first, so that the first request is what reads them.
    void httpClientsTrustTheSame_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("loads");
        QTest::newRow("certificate from the company's authority") << companyCaHost << true;
        QTest::newRow("certificate from another authority") << otherCaHost << false;
        QTest::newRow("expired certificate from the company's authority") << expiredHost << false;
        QTest::newRow("certificate for another host name") << wrongNameHost << false;
        QTest::newRow("self-signed certificate") << selfSignedHost << false;
    }

    void httpClientsTrustTheSame()
    {
        QFETCH(QString, host);
        QFETCH(bool, loads);
        server().route("GET", "/app/data", FakeResponse::json(200, "{}"));
        using namespace std::chrono_literals;
        HttpTextClient client({.timeouts = {.connect = 10s, .send = 10s, .receive = 10s},
                               .headers = {},
                               .lowestAcceptedStatus = 200,
                               .highestAcceptedStatus = 299,
                               .maxBodyBytes = 1024});

        const auto outcome =
            corvane::test::waitForOutcome(client.get(QUrl(QStringLiteral("https://%1/app/data").arg(host))));

        QCOMPARE(outcome.value.has_value(), loads);
        if (!loads) {
            const std::optional<HttpFailure> failure = outcome.errorAs<HttpFailure>();
            QVERIFY(failure);
            QCOMPARE(failure->kind(), HttpFailureKind::certificateFailure);
        }
    }

    void workspaceTrustsWhatTheSystemTrusts_data() { httpClientsTrustTheSame_data(); }

    void workspaceTrustsWhatTheSystemTrusts()
    {
        QFETCH(QString, host);
        QFETCH(bool, loads);
        server().route("GET", "/corvane-one/sso/",
                       FakeResponse::html(200, "<!doctype html><body><script>fetch('/app/data')</script></body>"));
        server().route("GET", "/app/data", FakeResponse::json(200, "{}"));
        MacOSErpScreen* workspace = corvane::test::openWorkspace(*navigator_, handoffOn(host), companyOn(host));

        if (loads) {
            QTRY_VERIFY_WITH_TIMEOUT(pathsReceived(host).contains("/app/data"), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(!workspace->state()->isLoading(), 10000);
            QCOMPARE(coverMessage(workspace), QString());
            QVERIFY(pathsReceived(host).contains("/corvane-one/sso/"));
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(coverMessage(workspace),
                                      QStringLiteral("Unable to load this company page securely."), 20000);
            QVERIFY(server().tunnelTargets().contains(host.toLatin1() + ":443"));
            QCOMPARE(pathsReceived(host), QList<QByteArray>());
        }
    }

    // Only an address the company allows may take a certificate the engine does not know, however
    // well its chain verifies.
    void onlyAllowedAddressesMayTakeAnUnknownAuthority_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("certifiedHost");
        QTest::addColumn<bool>("leaving");
        QTest::addColumn<bool>("accepted");
        const QString company = QString::fromLatin1(companyCaHost);
        QTest::newRow("the company host") << "https://erp.acme.test/app" << company << false << true;
        QTest::newRow("the company host, once leaving") << "https://erp.acme.test/app" << company << true << false;
        QTest::newRow("the company host over http") << "http://erp.acme.test/app" << company << false << false;
        QTest::newRow("the company host on another port") << "https://erp.acme.test:8443/" << company << false
                                                         << false;
        QTest::newRow("another host with a chain of its own") << "https://evil.test/" << "evil.test" << false
                                                              << false;
        QTest::newRow("the company host, chain for another") << "https://erp.acme.test/app" << "evil.test" << false
                                                             << false;
    }

    void onlyAllowedAddressesMayTakeAnUnknownAuthority()
    {
        QFETCH(QString, url);
        QFETCH(QString, certifiedHost);
        QFETCH(bool, leaving);
        QFETCH(bool, accepted);
        auto* host = new Screen;
        navigator_->removeAllAndPush(host);
        ErpWorkspaceState state(Uri::parse(handoffOn(QString::fromLatin1(companyCaHost))),
                                companyOn(QString::fromLatin1(companyCaHost)), host);
        QVERIFY(state.start());
        if (leaving)
            QVERIFY(state.beginLeaving());
        const QList<QSslCertificate> chain{environment->companyAuthority->issue({certifiedHost}).certificate};

        QCOMPARE(state.unknownAuthorityAccepted(QUrl(url), chain), accepted);
    }
};

int main(int argc, char* argv[])
{
    // The engine reads its home and the proxy settings once, when it starts.
    Environment run;
    environment = &run;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);

    // What the program reads when its first connection or certificate check asks, as at its start.
    run.companyAuthority = std::make_unique<TestCertificateAuthority>(QStringLiteral("Acme Company CA"));
    qputenv("SSL_CERT_FILE", run.companyAuthority->pemPath().toUtf8());
    qunsetenv("SSL_CERT_DIR");

    const TestCertificateAuthority& company = *run.companyAuthority;
    run.server = std::make_unique<FakeCompanyServer>();
    run.server->serveHost(QString::fromLatin1(companyCaHost), company.issue({companyCaHost}));
    run.server->serveHost(QString::fromLatin1(otherCaHost),
                          TestCertificateAuthority(QStringLiteral("Another CA")).issue({otherCaHost}));
    run.server->serveHost(QString::fromLatin1(expiredHost), company.issueExpired({expiredHost}));
    run.server->serveHost(QString::fromLatin1(wrongNameHost), company.issue({QStringLiteral("elsewhere.acme.test")}));
    run.server->serveHost(QString::fromLatin1(selfSignedHost), corvane::test::selfSignedIdentity(selfSignedHost));
    run.proxy = std::make_unique<corvane::test::ProxyEnvironment>(run.server->proxyUrl());

    TestCompanyAuthority test;
    const int result = QTest::qExec(&test, argc, argv);
    run.proxy.reset();
    run.server.reset();
    return result;
}

#include "tst_company_authority.moc"
