#include "core/platform/plugin_channel.h"
#include "features/update/policies/manifest_trust_policy.h"
#include "features/update/policies/update_security_policy.h"
#include "features/update/services/update_coordinator.h"
#include "signed_manifest.h"
#include "support/fake_company_server.h"
#include "support/proxy_environment.h"
#include "support/test_certificate_authority.h"

#include <QTest>

#include <memory>

using corvane::UpdateCheckOutcome;
using corvane::UpdateCoordinator;
using corvane::UpdateState;
using corvane::UpdateStatus;
using corvane::test::FakeCompanyServer;
using corvane::test::FakeResponse;
using corvane::test::ProxyEnvironment;
namespace test = corvane::test;

Q_DECLARE_METATYPE(FakeResponse)
Q_DECLARE_METATYPE(UpdateStatus)

namespace {

const QString updateHost = QString::fromStdString(corvane::UpdateSecurityPolicy::updateServerHost());
const QByteArray manifestPath = "/v1/windows-x64/manifest.json";

} // namespace

// The shipped wiring on this platform: the compiled-in update host and keys, reached through the
// proxy setting at the fake server, with the real signature verifier and installer services.
class UpdateProductionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::trustTestCertificateAuthority();
        // As the program's package information plug-in publishes it.
        corvane::PluginChannel::publish(corvane::PluginChannel::packageInfo, "version", "1.2.0");
        corvane::PluginChannel::publish(corvane::PluginChannel::packageInfo, "buildNumber", "5");
        scratch = std::make_unique<test::TempDir>();
    }

    void cleanupTestCase() { scratch.reset(); }

    void init()
    {
        server = std::make_unique<FakeCompanyServer>();
        server->serveHost(updateHost);
        proxy = std::make_unique<ProxyEnvironment>(server->proxyUrl());
    }

    void cleanup()
    {
        proxy.reset();
        server.reset();
    }

    void checksTheCompiledInFeed_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<UpdateStatus>("status");
        QTest::addColumn<QString>("message");
        // Signed under the compiled-in key id; this platform's verifier refuses before it looks
        // at the signature, so no check here ever offers an update.
        const std::string keyId = corvane::trustedManifestKeys().front().keyId;
        QTest::newRow("signed manifest")
            << FakeResponse::json(200, test::signedEnvelope(*scratch, test::manifest().dump(), keyId))
            << UpdateStatus::failed << "Manifest signature verification is only available on Windows.";
        QTest::newRow("no release published") << FakeResponse::json(404, "{}") << UpdateStatus::idle
                                              << "Update service is not publishing a release yet.";
    }

    // Wiring sends nothing: the check's request is the only one the server sees.
    void checksTheCompiledInFeed()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(UpdateStatus, status);
        QFETCH(QString, message);
        server->route("GET", manifestPath, answer);

        const auto coordinator = UpdateCoordinator::production();
        QCoreApplication::processEvents();
        QVERIFY(server->tunnelTargets().isEmpty());
        const UpdateState state = QCoro::waitFor(coordinator->check());

        QCOMPARE(state.status, status);
        QCOMPARE(QString::fromStdString(state.message.value_or("")), message);
        QCOMPARE(server->tunnelTargets(), QList<QByteArray>{updateHost.toUtf8() + ":443"});
        QCOMPARE(server->requests().size(), 1);
        QCOMPARE(server->requests().front().target, manifestPath);
        QCOMPARE(coordinator->lastCheckResult().has_value(), status == UpdateStatus::idle);
    }

    // Without an offered release nothing further can start.
    void offersNothingFurtherWithoutARelease()
    {
        server->route("GET", manifestPath, FakeResponse::json(404, "{}"));
        const auto coordinator = UpdateCoordinator::production();
        (void)QCoro::waitFor(coordinator->check());

        QCOMPARE(QCoro::waitFor(coordinator->downloadAndVerify({})).message,
                 "No verified update manifest is available.");
        QCOMPARE(QCoro::waitFor(coordinator->installVerifiedUpdate({})).message,
                 "No execution-ready update is available.");
        QCOMPARE(server->requests().size(), 1);
    }

private:
    std::unique_ptr<test::TempDir> scratch;
    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<ProxyEnvironment> proxy;
};

QTEST_GUILESS_MAIN(UpdateProductionTest)
#include "tst_update_production.moc"
