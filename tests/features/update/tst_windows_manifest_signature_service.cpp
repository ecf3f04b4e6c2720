#include "features/update/models/manifest_signature_verification_exception.h"
#include "features/update/services/check/windows_manifest_signature_service.h"
#include "openssl_cli.h"

#include <QCoro/QCoroTask>
#include <QtTest>

using corvane::ManifestSignatureVerificationException;
using corvane::WindowsManifestSignatureService;
namespace test = corvane::test;

class TestWindowsManifestSignatureService : public QObject {
    Q_OBJECT

private slots:
    void refusesAtOnceOffWindowsEvenAWellSignedPayload()
    {
#ifdef _WIN32
        QSKIP("Windows checks signatures; this is about every other platform.");
#endif
        const test::TempDir dir;
        const auto pem = test::pemOf(test::TestKey::signer);
        const auto payload = test::bytesOf(R"({"schema_version":1})");
        const auto signature = test::sign(dir, pem, payload, test::manifestPssOptions());

        WindowsManifestSignatureService service;
        std::string outcome = "(still waiting)";
        // QCoro's waitFor never returns from a task that failed, so a coroutine awaits it instead.
        auto probe = [&]() -> QCoro::Task<> {
            try {
                outcome = co_await service.verify(test::keyEntry(pem, "release"), payload, signature) ? "(verified)"
                                                                                                    : "(invalid)";
            } catch (const ManifestSignatureVerificationException& error) {
                outcome = error.message();
            }
        };
        // Nothing to wait for: the verifier fails before it is even awaited.
        const auto done = probe();
        QVERIFY(done.isReady());
        QCOMPARE(outcome, std::string("Manifest signature verification is only available on Windows."));
    }
};

QTEST_GUILESS_MAIN(TestWindowsManifestSignatureService)
#include "tst_windows_manifest_signature_service.moc"
