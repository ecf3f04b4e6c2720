/*
 * Exercises an update check from the HTTP request to the final result, with a fake server standing
 * in for the update host and reached through a proxy setting. A test first routes an answer for
 * the manifest path, then builds a service with `makeService`, runs the check to its end and
 * compares either the result or the text that `errorText` makes of the failure. Envelopes are
 * really signed with a test key, and the verifier really checks them while counting its calls, so
 * a test can tell whether a refusal came before or after the signature step. Server, proxy setting
 * and verifier are renewed around each data row; the scratch directory and the key last for the
 * whole run.
 */
#include "core/format_exception.h"
#include "core/json/json_document.h"
#include "core/network/http_failure.h"
#include "features/update/models/manifest_signature_verification_exception.h"
#include "features/update/models/rsa_pss_signature.h"
#include "features/update/policies/update_security_policy.h"
#include "features/update/services/check/update_service.h"
#include "features/update/services/check/windows_manifest_signature_service.h"
#include "openssl_cli.h"
#include "signed_manifest.h"
#include "support/fake_company_server.h"
#include "support/hostile_answers.h"
#include "support/peak_memory.h"
#include "support/proxy_environment.h"
#include "support/task_outcome.h"
#include "support/test_certificate_authority.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>

using corvane::FormatException;
using corvane::HttpFailure;
using corvane::ManifestSignatureVerificationException;
using corvane::ManifestSignatureVerifier;
using corvane::ManifestVerificationKey;
using corvane::PackageInfo;
using corvane::UpdateCheckException;
using corvane::UpdateCheckOutcome;
using corvane::UpdateCheckResult;
using corvane::UpdateService;
using corvane::test::FakeCompanyServer;
using corvane::test::FakeResponse;
using corvane::test::ProxyEnvironment;
using corvane::test::installerUrl;
using corvane::test::manifest;
namespace PeakMemory = corvane::test::PeakMemory;
using corvane::test::TaskOutcome;
using corvane::test::waitForOutcome;
using Json = nlohmann::json;
using namespace std::chrono_literals;
namespace test = corvane::test;

// QTest stores the cells of a data table by meta type, so these types are declared before
// `addColumn` and `QFETCH` use them.
Q_DECLARE_METATYPE(FakeResponse)
Q_DECLARE_METATYPE(UpdateCheckOutcome)
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

// Taken from the policy rather than spelled out here, so the fake server answers under the host
// name the policy names.
const QString updateHost = QString::fromStdString(corvane::UpdateSecurityPolicy::updateServerHost());
const QByteArray manifestPath = "/v1/windows-x64/manifest.json";
const std::string testKeyId = "test-release-2026";
// Read by the service as version 1.2.0+5, the reference point for the version comparisons below.
const PackageInfo installed125{"1.2.0", "5"};
// The feed's own time-outs but a short wait for the answer, so that a stalled one is given up at
// once; a healthy answer on loopback never falls silent for that long.
constexpr corvane::PhaseTimeouts shortTimeouts{
    .connect = corvane::updateFeedTimeouts.connect,
    .send = corvane::updateFeedTimeouts.send,
    .receive = 500ms,
};

using Outcome = TaskOutcome<UpdateCheckResult>;

// Checks signatures with the OpenSSL core and counts its calls; a test may make it fail instead.
class OpenSslVerifier : public ManifestSignatureVerifier {
public:
    // The parameters are taken by value because this is a coroutine: its frame keeps its own
    // copies for as long as the task lives.
    QCoro::Task<bool> verify(ManifestVerificationKey key, std::vector<std::uint8_t> payload,
                             std::vector<std::uint8_t> signature) override
    {
        // Counted before the failure is raised, so a call that ends in an exception counts too.
        // The rethrown exception is held by the task and surfaces where the caller awaits it.
        ++calls;
        if (failure)
            std::rethrow_exception(failure);
        co_return corvane::RsaPssSignature::verify(key, payload, signature);
    }

    // Zero after a refusal shows that the check ended before the signature was looked at.
    int calls = 0;
    // Null means a real verification. Tests set it after `init` and before they start the check.
    std::exception_ptr failure;
};

// What the update server answers: a document with the JSON content type.
FakeResponse served(const QByteArray& body)
{
    return FakeResponse::json(200, body);
}

// Spaces after the JSON text, up to `size` bytes in all.
QByteArray padded(QByteArray text, qsizetype size)
{
    // JSON allows white space after the document, so padding changes the size and leaves the
    // content as it was. `size` is expected to be no smaller than the text.
    text.append(QByteArray(size - text.size(), ' '));
    return text;
}

// A proxy in front of the fake server: relays one connection at a time and counts the bytes the
// client is sent. It takes from the server only what the client's side takes in, so the server
// streams no faster than the client reads; past `limit` it hangs up on both.
class CountingRelay : public QObject {
public:
    // Listens on a port the system picks, which `proxyUrl` then reports. If listening fails,
    // `QVERIFY` records the failure and leaves the constructor before the signal is connected.
    CountingRelay(quint16 serverPort, qint64 limit) : limit_(limit)
    {
        QVERIFY(listener_.listen(QHostAddress::LocalHost));
        connect(&listener_, &QTcpServer::newConnection, this, [this, serverPort] { relay(serverPort); });
    }

    [[nodiscard]] QByteArray proxyUrl() const { return "http://127.0.0.1:" + QByteArray::number(listener_.serverPort()); }
    // Counts bytes when they are handed to the client's socket, so it includes some that may still
    // be waiting to be sent.
    [[nodiscard]] qint64 bytesToClient() const { return bytesToClient_; }
    // True only if the connection ended while the relay was still willing to go on; a hang-up by
    // the relay itself shows in `gaveUp` instead.
    [[nodiscard]] bool clientHungUp() const { return clientHungUp_; }
    [[nodiscard]] bool gaveUp() const { return gaveUp_; }

private:
    // Serves as the server socket's read buffer, the size of one read and the backlog at which
    // `pump` pauses. A read may start just below that backlog, so less than 128 KiB waits for the
    // client at a time.
    static constexpr qint64 piece = 64 * 1024;

    // Wires up both directions for a new connection. The client's bytes are passed on as they
    // come, since requests are small; only the way to the client is throttled and counted.
    void relay(quint16 serverPort)
    {
        client_ = listener_.nextPendingConnection();
        server_ = new QTcpSocket(this);
        // Without this bound Qt would read from the server as fast as it sends and buffer it all
        // here. The server would never be slowed down, and the relay's own buffer would distort
        // the memory measurement of this same process.
        server_->setReadBufferSize(piece);
        // Connecting goes on in the background. What the client sends meanwhile is buffered by the
        // socket and goes out once the connection stands.
        server_->connectToHost(QHostAddress::LocalHost, serverPort);
        connect(client_, &QTcpSocket::readyRead, this, [this] { server_->write(client_->readAll()); });
        connect(server_, &QTcpSocket::readyRead, this, &CountingRelay::pump);
        // Resumes a pump that paused on a full backlog. New data alone would not do, because a
        // server socket whose read buffer is full has nothing more to announce.
        connect(client_, &QTcpSocket::bytesWritten, this, &CountingRelay::pump);
        // Runs for both kinds of ending, including the relay's own `abort`, which is why it looks
        // at `gaveUp_` to tell them apart.
        connect(client_, &QTcpSocket::disconnected, this, [this] {
            clientHungUp_ = !gaveUp_;
            // Ends the server's stream as well, which would otherwise have no reader left.
            server_->abort();
        });
    }

    void pump()
    {
        // Stops when the client is behind, when the server has nothing ready or once the relay has
        // given up. The first two are resumed by the signals connected in `relay`; the last is
        // final.
        while (!gaveUp_ && client_->bytesToWrite() < piece && server_->bytesAvailable() > 0) {
            const QByteArray bytes = server_->read(piece);
            client_->write(bytes);
            bytesToClient_ += bytes.size();
            if (bytesToClient_ >= limit_) {
                // Set before the aborts: aborting the client emits `disconnected` at once, and its
                // handler would otherwise record this as the client hanging up.
                gaveUp_ = true;
                client_->abort();
                server_->abort();
            }
        }
    }

    qint64 limit_;
    QTcpServer listener_;
    // Both sockets are null until the first connection arrives. The client's belongs to the
    // listener and the server's to this relay, so neither is deleted by hand.
    QTcpSocket* client_ = nullptr;
    QTcpSocket* server_ = nullptr;
    qint64 bytesToClient_ = 0;
    bool clientHungUp_ = false;
    bool gaveUp_ = false;
};

} // namespace

// A slot whose name ends in `_data` fills the table for the slot of the same name without it,
// which then runs once per row with `init` and `cleanup` around it.
class UpdateServiceTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before any `_data` slot, and those run before `init`. Table rows may therefore sign
    // envelopes, which needs the scratch directory, but must not touch the server, the proxy
    // setting or the verifier.
    void initTestCase()
    {
        test::trustTestCertificateAuthority();
        scratch = std::make_unique<test::TempDir>();
        testKey = test::keyEntry(keyPem(), testKeyId);
    }

    void cleanupTestCase() { scratch.reset(); }

    // The server comes first because the proxy setting needs its address. A fresh verifier starts
    // at zero calls and without a failure, so rows do not influence each other.
    void init()
    {
        server = std::make_unique<FakeCompanyServer>();
        server->serveHost(updateHost);
        proxy = std::make_unique<ProxyEnvironment>(server->proxyUrl());
        verifier = std::make_shared<OpenSslVerifier>();
    }

    // Undone in the reverse order, so the proxy setting does not outlast the server it points at.
    void cleanup()
    {
        proxy.reset();
        server.reset();
    }

    // The plain successful case, checked from both ends: what the caller gets and what went over
    // the wire.
    void asksTheUpdateServerOnceWithItsOwnHeaders()
    {
        server->route("GET", manifestPath, served(envelope(manifest())));
        const auto service = makeService();

        const Outcome outcome = waitForOutcome(service->checkForUpdate());

        QVERIFY2(outcome.value, qPrintable(errorText(outcome)));
        // The unchanged test manifest offers 1.2.0+6, one build above the installed 1.2.0+5.
        QCOMPARE(outcome.value->outcome(), UpdateCheckOutcome::updateAvailable);
        QCOMPARE(outcome.value->manifest()->version().toString(), "1.2.0+6");
        QVERIFY(!outcome.value->mandatory());
        QVERIFY(outcome.value->verificationToken());
        // The result carries the very token this service holds, not merely some token, which ties
        // the result to the service that produced it.
        QCOMPARE(outcome.value->verificationToken(), service->verificationToken());
        QCOMPARE(verifier->calls, 1);

        // One tunnel to port 443 and one request inside it: nothing else was contacted, and the
        // host name went through the proxy as the policy gives it.
        QCOMPARE(server->tunnelTargets(), QList<QByteArray>{updateHost.toUtf8() + ":443"});
        QCOMPARE(server->requests().size(), 1);
        const auto& request = server->requests().front();
        QCOMPARE(request.method, "GET");
        QCOMPARE(request.target, manifestPath);
        QCOMPARE(request.header("Accept"), "application/json");
        QCOMPARE(request.header("Cache-Control"), "no-cache");
        QCOMPARE(request.header("Pragma"), "no-cache");
        QCOMPARE(request.header("User-Agent"), "CORVANE-ONE-Updater");
        // A check carries neither credentials nor cookies.
        QCOMPARE(request.header("Authorization"), std::nullopt);
        QCOMPARE(request.header("Cookie"), std::nullopt);
        QCOMPARE(request.body, QByteArray());
    }

    // Two things can make an update mandatory, the manifest's flag or a minimum version above the
    // installed one, and both count only if the offered version is newer.
    void comparesTheOfferedVersionWithTheInstalledOne_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<UpdateCheckOutcome>("expected");
        QTest::addColumn<bool>("mandatory");
        const auto upToDate = UpdateCheckOutcome::upToDate;
        const auto available = UpdateCheckOutcome::updateAvailable;
        // Installed: 1.2.0+5.
        QTest::newRow("same version") << "1.2.0+5" << "1.0.0" << false << upToDate << false;
        // The flag is set, but 1.2.0+5 is not newer than itself, so there is nothing to make
        // mandatory.
        QTest::newRow("same version, marked mandatory") << "1.2.0+5" << "1.2.0+5" << true << upToDate << false;
        QTest::newRow("older build, marked mandatory") << "1.2.0+4" << "1.2.0+4" << true << upToDate << false;
        // The build number decides only between equal releases: 1.1.9 is below 1.2.0, so build 99
        // does not lift it above build 5.
        QTest::newRow("older release") << "1.1.9+99" << "1.0.0" << false << upToDate << false;
        QTest::newRow("newer build") << "1.2.0+6" << "1.0.0" << false << available << false;
        QTest::newRow("newer build, marked mandatory") << "1.2.0+6" << "1.0.0" << true << available << true;
        // The flag is off, yet the installed 1.2.0+5 lies below the minimum 1.2.0+6, and that
        // alone makes the update mandatory.
        QTest::newRow("newer, minimum above the installed build")
            << "1.2.0+6" << "1.2.0+6" << false << available << true;
        // The minimum is inclusive: an installed version equal to it is still supported.
        QTest::newRow("newer, minimum equal to the installed version")
            << "1.2.0+6" << "1.2.0+5" << false << available << false;
    }

    void comparesTheOfferedVersionWithTheInstalledOne()
    {
        QFETCH(QString, version);
        QFETCH(QString, minimum);
        QFETCH(bool, flag);
        QFETCH(UpdateCheckOutcome, expected);
        QFETCH(bool, mandatory);
        const Json offered = manifest({{"version", version.toStdString()},
                                       {"minimum_supported_version", minimum.toStdString()},
                                       {"mandatory", flag}});
        server->route("GET", manifestPath, served(envelope(offered)));
        const auto service = makeService(installed125);

        const Outcome outcome = waitForOutcome(service->checkForUpdate());

        QVERIFY2(outcome.value, qPrintable(errorText(outcome)));
        QCOMPARE(outcome.value->outcome(), expected);
        QCOMPARE(outcome.value->mandatory(), mandatory);
        // The manifest is reported even when it offers nothing newer.
        QCOMPARE(outcome.value->manifest()->version().toString(), version.toStdString());
        // The token comes only with an available update; an up-to-date result has none, although
        // its manifest passed the same signature check.
        QCOMPARE(outcome.value->verificationToken(),
                 expected == UpdateCheckOutcome::updateAvailable ? service->verificationToken() : nullptr);
    }

    void acceptsTheEnvelopeInTheseForms_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        const QByteArray body = envelope(manifest());
        QTest::newRow("charset parameter")
            << FakeResponse{.headers = {{"Content-Type", "application/json; charset=utf-8"}}, .body = body};
        // Splitting the header at commas would see two values here. The comma sits inside quotes,
        // so this is still one media type.
        QTest::newRow("comma inside a quoted parameter")
            << FakeResponse{.headers = {{"Content-Type", R"(application/json; profile="urn:a,b")"}}, .body = body};
        QTest::newRow("media type in mixed case")
            << FakeResponse{.headers = {{"Content-Type", "Application/JSON"}}, .body = body};
        // The largest size accepted, 96 times 1024 bytes. One byte more is refused in the table of
        // refusals below.
        QTest::newRow("exactly 98304 bytes") << served(padded(body, 98304));
    }

    void acceptsTheEnvelopeInTheseForms()
    {
        QFETCH(FakeResponse, answer);
        server->route("GET", manifestPath, answer);
        // The temporary service lives until the end of this whole expression, so it outlasts the
        // check that is waited for here.
        const Outcome outcome = waitForOutcome(makeService()->checkForUpdate());

        QVERIFY2(outcome.value, qPrintable(errorText(outcome)));
        QCOMPARE(outcome.value->outcome(), UpdateCheckOutcome::updateAvailable);
    }

    void reportsAnUnpublishedFeed_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::newRow("HTML page") << FakeResponse::html(404, "<html><body>Not Found</body></html>");
        // 200,000 bytes would be too large for a manifest, but with a 404 the status settles the
        // result and the size does not turn it into an error.
        QTest::newRow("a body past the limit") << FakeResponse::html(404, QByteArray(200'000, 'x'));
    }

    void reportsAnUnpublishedFeed()
    {
        QFETCH(FakeResponse, answer);
        server->route("GET", manifestPath, answer);
        const Outcome outcome = waitForOutcome(makeService()->checkForUpdate());

        QVERIFY2(outcome.value, qPrintable(errorText(outcome)));
        QCOMPARE(outcome.value->outcome(), UpdateCheckOutcome::feedUnavailable);
        QVERIFY(!outcome.value->manifest());
        QVERIFY(!outcome.value->mandatory());
        QVERIFY(!outcome.value->verificationToken());
        QCOMPARE(verifier->calls, 0);
    }

    // The last column is the number of signature checks expected. Zero means the refusal came
    // before the signature; one means the envelope got as far as the verifier, whether the
    // signature failed or the signed content was refused afterwards.
    void refusesWhatTheFeedMustNotOffer_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("verifications");
        const QByteArray good = envelope(manifest());
        // Converts the message to `QString` explicitly, because QTest wants each cell to have
        // exactly its column's type.
        const auto row = [](const char* name, const FakeResponse& answer, const char* message, int verifications = 0) {
            QTest::newRow(name) << answer << QString(message) << verifications;
        };

        row("204", FakeResponse::json(204, ""), "Unexpected update service status: 204.");
        // The redirect leads back to the feed itself, so following it would show up as further
        // requests, which the test counts.
        row("301 is not followed",
            FakeResponse::json(301, "").header("Location", "https://" + updateHost.toUtf8() + manifestPath),
            "Update redirects are not permitted.");
        // The body is a valid envelope, so the status alone causes the refusal.
        row("503", FakeResponse::json(503, good), "Unexpected update service status: 503.");
        row("status outside 200-599", FakeResponse::json(600, good),
            "Unable to contact the secure update service: badResponse");
        row("connection dropped", FakeResponse{.closeWithoutAnswer = true},
            "Unable to contact the secure update service: connectionError");
        row("body cut short", FakeResponse{.headers = {{"Content-Type", "application/json"}}, .body = good,
                                           .closeAfterBodyBytes = 100},
            "Unable to contact the secure update service: connectionError");
        // The answer would come after 60 seconds; the service built here gives up after 500
        // milliseconds of silence, so the row stays quick.
        row("stalled answer", FakeResponse{.body = good, .delayBeforeHeaders = 60s},
            "Unable to contact the secure update service: receiveTimeout");
        row("text/plain", FakeResponse{.headers = {{"Content-Type", "text/plain"}}, .body = good},
            "Update manifest has an invalid content type.");
        row("no content type", FakeResponse{.body = good}, "Update manifest has an invalid content type.");
        row("empty body", served(""), "Update manifest size is invalid.");
        // One byte above the accepted maximum. The added spaces leave the JSON valid, so only the
        // size can be at issue.
        row("98305 bytes", served(padded(good, 98305)), "Update manifest size is invalid.");
        row("malformed JSON", served("{\"envelope_version\":"),
            "Signed update manifest envelope contains invalid JSON.");
        row("array", served("[]"), "Signed update manifest envelope root must be an object.");
        // Nested past the bound, a document counts as no JSON at all.
        const auto nested = [](std::size_t depth) {
            // A depth of 2 gives `[[1]]`. The round brackets matter: with braces the string would
            // be built from a list of two characters.
            return std::string(depth, '[') + "1" + std::string(depth, ']');
        };
        // 40,000 brackets on either side and one digit make 80,001 bytes, which is below the size
        // limit, so it is the depth that is refused.
        row("array 40000 deep", served(QByteArray::fromStdString(nested(40'000))),
            "Signed update manifest envelope contains invalid JSON.");
        // The surrounding object is a level of its own, so `maxJsonDepth` arrays inside it come to
        // exactly one level too many.
        row("envelope one level past the bound",
            served(QByteArray::fromStdString(R"({"envelope_version": )" + nested(corvane::maxJsonDepth) + "}")),
            "Signed update manifest envelope contains invalid JSON.");
        // The signature is genuine here, hence one verification: the depth bound holds for the
        // signed payload as well as for the envelope.
        row("signed payload one level past the bound",
            served(signedPayload(R"({"schema_version": )" + nested(corvane::maxJsonDepth) + "}")),
            "Verified update manifest payload contains invalid JSON.", 1);
        row("envelope of another version", served(envelope(manifest(), {{"envelope_version", 2}})),
            "Unsupported signed manifest envelope version.");
        row("unknown key id", served(envelope(manifest(), {{"key_id", "someone-else"}})),
            "Signed update manifest key is not trusted.");
        // Key ids are compared exactly, letter case included, and an unmatched id never reaches
        // the verifier.
        row("key id in another letter case", served(envelope(manifest(), {{"key_id", "TEST-RELEASE-2026"}})),
            "Signed update manifest key is not trusted.");
        row("bad signature", served(envelope(manifest(), Json::object(), true)), "Signed update manifest signature is invalid.", 1);
        row("signed payload that is no JSON", served(signedPayload("release 1.2.0+6")),
            "Verified update manifest payload contains invalid JSON.", 1);
        // The parser would stop at a NUL byte and ignore the rest, signed or not.
        static constexpr char afterNul[] = "\0{\"channel\":\"beta\"}";
        // The length is given because the text begins with a NUL; built from the pointer alone the
        // string would be empty. Subtracting one leaves out the terminator that the literal adds.
        const std::string nulAndMore(afterNul, sizeof afterNul - 1);
        row("envelope followed by a NUL and more", served(good + QByteArray::fromStdString(nulAndMore)),
            "Signed update manifest envelope contains invalid JSON.");
        // The signature covers the NUL and what follows, so it verifies, and the refusal has to
        // come from reading the payload.
        row("signed payload with a NUL before more", served(signedPayload(manifest().dump() + nulAndMore)),
            "Verified update manifest payload contains invalid JSON.", 1);
        row("signed payload that is an array", served(signedPayload("[]")),
            "Verified update manifest payload root must be an object.", 1);
        row("manifest with a bad digest", served(envelope(manifest({{"installer_sha256", "abc"}}))),
            "Invalid installer SHA-256.", 1);
        // From here on the rows are properly signed and well formed; a valid signature does not
        // excuse a manifest meant for another channel, platform or host.
        row("beta channel", served(envelope(manifest({{"channel", "beta"}}))), "Update channel mismatch.", 1);
        row("another platform", served(envelope(manifest({{"platform", "windows-arm64"}}))),
            "Update platform mismatch.", 1);
        row("installer on another host",
            served(envelope(manifest({{"installer_url", installerUrl("downloads.example.com")}}))),
            "Installer URL is not trusted.", 1);
    }

    void refusesWhatTheFeedMustNotOffer()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(QString, message);
        QFETCH(int, verifications);
        server->route("GET", manifestPath, answer);

        const Outcome outcome = waitForOutcome(makeService()->checkForUpdate());

        // A failure of an unexpected kind, or none at all, yields a text in round brackets, which
        // matches no row's message.
        QCOMPARE(errorText(outcome), message);
        QCOMPARE(verifier->calls, verifications);
        // One request, redirects not followed. A connection closed before any answer may be
        // asked again, as HTTP allows for a GET.
        if (!answer.closeWithoutAnswer)
            QCOMPARE(server->requests().size(), 1);
    }

    // At every start, whatever the feed sends: the check ends with its message, having read no
    // more than its limit and what was on the way.
    void hostileFeedsEndAtTheLimit_data()
    {
        using namespace corvane::test::HostileAnswers;
        // The first two rows are settled by the status although the body never ends. The inflating
        // one has an acceptable status and content type, so its size is what refuses it. With
        // endless headers the answer never becomes complete enough to judge, so it ends as a
        // failed contact.
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("endless 401, chunked")
            << endlessBody(401, Framing::chunked) << "Unexpected update service status: 401.";
        QTest::newRow("endless 407, declared length")
            << endlessBody(407, Framing::declaredLength) << "Unexpected update service status: 407.";
        QTest::newRow("gzip inflating without end")
            << endlessInflation(200, "application/json") << "Update manifest size is invalid.";
        QTest::newRow("endless header lines")
            << endlessHeaders(200) << "Unable to contact the secure update service: other";
    }

    void hostileFeedsEndAtTheLimit()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(QString, message);
        server->route("GET", manifestPath, answer);

        const Outcome outcome = waitForOutcome(makeService()->checkForUpdate());

        QCOMPARE(errorText(outcome), message);
        const qint64 bound = UpdateService::maxResponseBytes + corvane::test::HostileAnswers::slackBytes;
        // Measured where the server writes, so it includes bytes that the client never read.
        QVERIFY2(server->bytesWritten() <= bound, QByteArray::number(server->bytesWritten()));
    }

    void refusesACertificateTheClientDoesNotTrust()
    {
        // Serves the same host name again, now with an identity from outside the test authority,
        // so the name fits and only the trust is lacking.
        server->serveHost(updateHost, test::untrustedIdentity(updateHost));
        server->route("GET", manifestPath, served(envelope(manifest())));

        const Outcome outcome = waitForOutcome(makeService()->checkForUpdate());

        QCOMPARE(errorText(outcome), "Unable to contact the secure update service: certificateFailure");
        // The handshake failed before the request was sent, so the server has nothing on record.
        QVERIFY(server->requests().isEmpty());
    }

    // The client refuses to pick one of two values; that is no refusal of the feed.
    void passesOnARepeatedContentType()
    {
        // `served` already sets this header, so it is now there twice. Even two equal values count
        // as ambiguous.
        server->route("GET", manifestPath, served(envelope(manifest())).header("Content-Type", "application/json"));

        const Outcome outcome = waitForOutcome(makeService()->checkForUpdate());

        // The client's own failure reaches the caller as it is, not wrapped in the exception that
        // stands for a refused feed.
        QVERIFY(!outcome.errorAs<UpdateCheckException>());
        QVERIFY(outcome.errorAs<HttpFailure>());
    }

    void refusesAnUnusableTrustPolicy()
    {
        server->route("GET", manifestPath, served(envelope(manifest())));
        const ManifestVerificationKey upperCaseModulus{"spare", "rsa-pss-sha256", "00AB", "010001"};

        // The envelope is signed with the valid `testKey`, yet the one unusable entry beside it
        // makes the service reject the whole list, before any verification.
        const Outcome outcome = waitForOutcome(makeService(installed125, {testKey, upperCaseModulus})->checkForUpdate());

        QCOMPARE(errorText(outcome), "Update manifest trust policy is not configured.");
        QCOMPARE(verifier->calls, 0);
    }

    void reportsVerifierFailures_data()
    {
        QTest::addColumn<std::exception_ptr>("failure");
        QTest::addColumn<QString>("message");
        // A verification exception keeps its own message, while any other exception from the
        // verifier is replaced by a general one, so its text does not reach the caller.
        QTest::newRow("cannot verify") << std::make_exception_ptr(
            ManifestSignatureVerificationException("The system's key store is unavailable."))
                                       << "The system's key store is unavailable.";
        QTest::newRow("anything else") << std::make_exception_ptr(std::runtime_error("The verifier broke down."))
                                       << "Signed update manifest verification failed.";
    }

    void reportsVerifierFailures()
    {
        QFETCH(std::exception_ptr, failure);
        QFETCH(QString, message);
        server->route("GET", manifestPath, served(envelope(manifest())));
        // The service shares this verifier object, so setting the failure here takes effect in the
        // check that follows.
        verifier->failure = failure;

        QCOMPARE(errorText(waitForOutcome(makeService()->checkForUpdate())), message);
    }

    void stopsAtTheSignatureWithTheProductionVerifier()
    {
#ifdef _WIN32
        QSKIP("Windows verifies signatures; this is about every other platform.");
#endif
        server->route("GET", manifestPath, served(envelope(manifest())));
        // Built by hand because `makeService` would pass the counting verifier. The envelope and
        // key are valid, so the check gets as far as the signature and ends there.
        UpdateService service(corvane::buildUpdateClient(), std::make_shared<corvane::WindowsManifestSignatureService>(),
                              {testKey}, std::make_shared<const corvane::VerificationToken>(),
                              [] { return installed125; });

        QCOMPARE(errorText(waitForOutcome(service.checkForUpdate())),
                 "Manifest signature verification is only available on Windows.");
    }

    // Version and build number are published as separate texts. Both are trimmed, a blank build
    // number counts as 0, and the version must have exactly the three numbers without a build of
    // its own.
    void readsTheInstalledVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("build");
        QTest::addColumn<QString>("expected"); // the version, or the failure's message
        const QString invalid = "Invalid application version.";
        QTest::newRow("version and build") << "1.2.0" << "5" << "1.2.0+5";
        QTest::newRow("surrounding white space") << " 1.2.0\t" << " 7 " << "1.2.0+7";
        QTest::newRow("no build number") << "1.2.0" << "" << "1.2.0+0";
        QTest::newRow("blank build number") << "1.2.0" << "  " << "1.2.0+0";
        QTest::newRow("two numbers") << "1.2" << "5" << invalid;
        QTest::newRow("build number inside the version") << "1.2.0+3" << "5" << invalid;
        QTest::newRow("letters in the build number") << "1.2.0" << "b7" << invalid;
        QTest::newRow("nothing published") << "" << "" << invalid;
    }

    // A version the service cannot read stops the check before anything is sent, and passes
    // through as it is.
    void readsTheInstalledVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, build);
        QFETCH(QString, expected);
        server->route("GET", manifestPath, served(envelope(manifest())));
        const auto service = makeService({version, build});

        // Reads the version directly as well as through a check, so that both paths are held to
        // the same result or the same message.
        const auto read = waitForOutcome(service->installedVersion());
        const Outcome check = waitForOutcome(service->checkForUpdate());

        if (read.value) {
            QCOMPARE(read.value->toString(), expected.toStdString());
            QVERIFY(check.value);
            return;
        }
        QCOMPARE(read.errorAs<FormatException>()->message(), expected.toStdString());
        QCOMPARE(check.errorAs<FormatException>()->message(), expected.toStdString());
        // Not even a tunnel was opened, so the version was read before the server was contacted.
        QVERIFY(server->tunnelTargets().isEmpty());
    }

    // A server that never ends its body is cut off just past the limit: the client hangs up on
    // it, having been sent a bounded amount, and the process's memory barely grows. Without the
    // limit the relay would hang up at `giveUpAt`, with all of it buffered.
    void cutsOffAnEndlessBody()
    {
        // Both values lie far above the 96 KiB limit. The bound leaves room for data in transit
        // and for buffers, and the gap up to 64 MiB keeps a working limit clearly apart from none.
        constexpr qint64 giveUpAt = 64 * 1024 * 1024;
        constexpr qint64 bound = 16 * 1024 * 1024;
        server->route("GET", manifestPath, FakeResponse::json(404, "")); // warms TLS and Qt up
        // A first complete check makes the one-time allocations, which would otherwise count as
        // growth during the measured one.
        QVERIFY(waitForOutcome(makeService()->checkForUpdate()).value);
        FakeResponse endless = FakeResponse::json(200, "");
        // The 64 KiB piece is sent over and over, with no end given. Spaces are harmless to JSON,
        // so the refusal can only come from the size.
        endless.stream = FakeResponse::Stream{QByteArray(64 * 1024, ' '), std::nullopt};
        server->route("GET", manifestPath, endless);
        CountingRelay relay(server->port(), giveUpAt);
        const ProxyEnvironment throughRelay(relay.proxyUrl());
        const auto service = makeService();
        // The peak is a high-water mark of the whole process. Without a reset, an earlier test's
        // peak would be mistaken for growth during this check.
        if (!PeakMemory::reset())
            QSKIP("This system does not let a process reset its peak memory mark.");
        // Taken right before the check, as the peak is read right after it, so that little else
        // falls between the two.
        const qint64 residentBefore = PeakMemory::residentBytes();

        const Outcome outcome = waitForOutcome(service->checkForUpdate());
        const qint64 peakGrowth = PeakMemory::peakBytes() - residentBefore;

        QCOMPARE(errorText(outcome), "Update manifest size is invalid.");
        // The check can finish before the relay has noticed the closed connection, so the event
        // loop runs on until one side is known to have hung up.
        QTRY_VERIFY_WITH_TIMEOUT(relay.clientHungUp() || relay.gaveUp(), 60'000);
        QVERIFY2(relay.clientHungUp(), "the relay had to hang up on the client");
        QVERIFY2(relay.bytesToClient() < bound, QByteArray::number(relay.bytesToClient()));
        QVERIFY2(peakGrowth < bound, QByteArray::number(peakGrowth));
    }

private:
    [[nodiscard]] static std::filesystem::path keyPem() { return test::pemOf(test::TestKey::signer); }

    // An empty `keys` stands for the test key alone. Each service gets a token of its own, and the
    // callback holds a copy of the package information because it is called after this function
    // has returned.
    [[nodiscard]] std::unique_ptr<UpdateService> makeService(PackageInfo installedVersion = installed125,
                                                             std::vector<ManifestVerificationKey> keys = {}) const
    {
        if (keys.empty())
            keys = {testKey};
        return std::make_unique<UpdateService>(corvane::buildUpdateClient(shortTimeouts), verifier, std::move(keys),
                                               std::make_shared<const corvane::VerificationToken>(),
                                               [installedVersion] { return installedVersion; });
    }

    // An envelope around the manifest, signed by the test key with the openssl command line;
    // `changes` replace envelope fields, and a corrupted signature has one bit flipped.
    [[nodiscard]] QByteArray envelope(const Json& manifestFields, Json changes = Json::object(),
                                      bool corruptSignature = false) const
    {
        return envelopeOf(manifestFields.dump(), std::move(changes), corruptSignature);
    }

    // Signs any text as it stands, which lets a test put content that is not a manifest, or not
    // even JSON, behind a valid signature.
    [[nodiscard]] QByteArray signedPayload(const std::string& payload) const { return envelopeOf(payload, Json::object(), false); }

    [[nodiscard]] QByteArray envelopeOf(const std::string& payload, Json changes, bool corruptSignature) const
    {
        return test::signedEnvelope(*scratch, payload, testKeyId, changes, corruptSignature);
    }

    // The refusal's message, or what else happened, for comparing with the expected message.
    [[nodiscard]] static QString errorText(const Outcome& outcome)
    {
        // Only a refusal gives its bare message. The other outcomes are marked, so that a failure
        // with the right words but the wrong type does not pass for a refusal.
        if (const auto refusal = outcome.errorAs<UpdateCheckException>())
            return QString::fromStdString(refusal->message());
        if (const auto failure = outcome.errorAs<ManifestSignatureVerificationException>())
            return "(verification exception escaped) " + QString::fromStdString(failure->message());
        if (const auto failure = outcome.errorAs<HttpFailure>())
            return "(HTTP failure) " + QString::fromStdString(failure->message());
        if (outcome.value)
            return "(no failure)";
        return "(another exception)";
    }

    std::unique_ptr<test::TempDir> scratch;
    ManifestVerificationKey testKey;
    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<ProxyEnvironment> proxy;
    // Shared with the service, so a test can still read the number of calls after the service is
    // gone.
    std::shared_ptr<OpenSslVerifier> verifier;
};

// Provides an event loop without a display, which the sockets and timers need. The generated code
// is included below because the class with `Q_OBJECT` is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(UpdateServiceTest)
#include "tst_update_service.moc"
