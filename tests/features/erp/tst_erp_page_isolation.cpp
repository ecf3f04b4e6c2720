// What a company page might send past the navigation rules, with the real web engine started as
// the program starts it: plain-http sub-resources and WebRTC. The engine starts once for the run.
#include "app/app_routes.h"
#include "core/ui/navigator.h"
#include "features/erp/presentation/erp_workspace_state.h"
#include "features/erp/presentation/macos_erp_screen.h"
#include "features/erp/presentation/private_web_view.h"
#include "runner/native_plugins.h"
#include "support/fake_company_server.h"
#include "workspace_test_window.h"

#include <QApplication>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>
#include <QUrlQuery>

using namespace corvane;
using corvane::test::EngineEnvironment;
using corvane::test::FakeResponse;
using corvane::test::page;
using corvane::test::ReceivedRequest;

namespace {

constexpr auto companyHost = "erp.acme.test";
constexpr auto companyId = "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b";
constexpr auto handoff = "https://erp.acme.test/corvane-one/sso/#ticket=AbCdEfGhIjKlMnOpQrStUvWxYz0123456789_-AbCdE";

// A TCP port on loopback that notes every connection and the bytes it brought, answering each
// with an empty HTTP response: a plain-http server, or a TURN server over TCP.
class LoopbackTcpListener : public QObject {
public:
    LoopbackTcpListener()
    {
        QVERIFY(server_.listen(QHostAddress::LocalHost));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    received += socket->readAll();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nAccess-Control-Allow-Origin: *\r\n"
                                  "Connection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    [[nodiscard]] quint16 port() const { return server_.serverPort(); }

    int connections = 0;
    QByteArray received;

private:
    QTcpServer server_;
};

// A UDP port on loopback that counts what arrives: a STUN server.
class LoopbackUdpListener : public QObject {
public:
    LoopbackUdpListener()
    {
        QVERIFY(socket_.bind(QHostAddress::LocalHost));
        connect(&socket_, &QUdpSocket::readyRead, this, [this] {
            while (socket_.hasPendingDatagrams()) {
                (void)socket_.receiveDatagram();
                ++datagrams;
            }
        });
    }

    [[nodiscard]] quint16 port() const { return socket_.localPort(); }

    int datagrams = 0;

private:
    QUdpSocket socket_;
};

EngineEnvironment* environment = nullptr;

} // namespace

class TestErpPageIsolation : public QObject {
    Q_OBJECT

private:
    AppRoutes routes_;
    Navigator* navigator_ = nullptr;
    qsizetype mark_ = 0;

    static corvane::test::FakeCompanyServer& server() { return environment->server(); }

    // Opens the workspace on a hand-off page and waits until it has loaded.
    MacOSErpScreen* openOn(const QByteArray& handoffPage)
    {
        server().route("GET", "/corvane-one/sso/", FakeResponse::html(200, handoffPage));
        MacOSErpScreen* screen = corvane::test::openWorkspace(
            *navigator_, handoff,
            {.apiBaseUrl = "https://erp.acme.test/api/v1/", .launchMode = CompanyLaunchMode::webErp,
             .companyId = companyId, .companyName = "Acme Manufacturing"});
        [&] { QTRY_VERIFY_WITH_TIMEOUT(screen->webView() && !screen->state()->isLoading(), 20000); }();
        return screen;
    }

    // The outcomes the page sent to /app/report since the test began, by their "from" value.
    [[nodiscard]] QMap<QString, QString> reports() const
    {
        QMap<QString, QString> outcomes;
        for (const ReceivedRequest& request : server().requests().mid(mark_)) {
            if (request.path() != "/app/report")
                continue;
            const QUrlQuery query(QUrl(QString::fromLatin1(request.target)));
            outcomes.insert(query.queryItemValue(QStringLiteral("from")),
                            query.queryItemValue(QStringLiteral("outcome"), QUrl::FullyDecoded));
        }
        return outcomes;
    }

    [[nodiscard]] bool received(const QByteArray& path) const
    {
        return corvane::test::countFor(server().requests().mid(mark_), path) > 0;
    }

private slots:
    void init()
    {
        mark_ = server().requests().size();
        server().route("GET", "/app/report", FakeResponse::json(200, "{}"));
        navigator_ = corvane::test::showWorkspaceWindow(routes_);
        QVERIFY(QTest::qWaitForWindowExposed(navigator_));
    }

    void cleanup()
    {
        delete navigator_;
        navigator_ = nullptr;
    }

    // The company's https sub-resources load; plain-http ones, which no navigation rule sees, never
    // leave, whatever host they name.
    void plainHttpSubResourcesNeverLeave()
    {
        LoopbackTcpListener http;
        const QByteArray base = "http://127.0.0.1:" + QByteArray::number(http.port());
        server().route("GET", "/app/logo.png", FakeResponse::html(404, {}));
        MacOSErpScreen* screen = openOn(page(
            "<img src='/app/logo.png'><script>"
            "const image = new Promise(done => { const img = new Image(); img.onload = () => done('loaded');"
            " img.onerror = () => done('error'); img.src = '" + base + "/pixel.png?user=amina&t=1'; });"
            "const data = fetch('" + base + "/data?session=abc').then(() => 'loaded', e => e.name);"
            "Promise.all([image, data]).then(([i, d]) =>"
            " fetch('/app/report?from=page&outcome=' + encodeURIComponent(i + '/' + d)));</script>"));

        QTRY_VERIFY_WITH_TIMEOUT(reports().contains(QStringLiteral("page")), 10000);
        QCOMPARE(reports().value(QStringLiteral("page")), QStringLiteral("error/TypeError"));
        QCOMPARE(http.connections, 0);
        QVERIFY2(http.received.isEmpty(), http.received.constData());
        QVERIFY(received("/app/logo.png"));
        QVERIFY(!screen->cover()->isVisible());
    }

    // No WebRTC in any frame: nothing of it to construct, so no STUN or TURN packet can leave.
    void pagesHaveNoWebRtc()
    {
        LoopbackUdpListener stun;
        LoopbackTcpListener turn;
        // Every WebRTC name a page could construct a connection or its parts from.
        const QByteArray names = "['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel',"
                                 " 'RTCSessionDescription', 'RTCIceCandidate', 'RTCRtpSender', 'RTCRtpReceiver',"
                                 " 'RTCRtpTransceiver', 'RTCDtlsTransport', 'RTCIceTransport', 'RTCSctpTransport',"
                                 " 'RTCCertificate', 'RTCDTMFSender', 'RTCStatsReport', 'RTCError',"
                                 " 'RTCPeerConnectionIceEvent', 'RTCDataChannelEvent', 'RTCTrackEvent']"
                                 ".filter(n => typeof window[n] !== 'undefined').join() || 'none'";
        // Reports the names it finds, and tries a connection to the test's STUN and TURN servers.
        const QByteArray tryConnecting =
            "function tryConnecting(from) { const found = " + names + "; let pc;"
            " try { pc = new RTCPeerConnection({iceServers: [{urls: 'stun:127.0.0.1:" + QByteArray::number(stun.port())
            + "'}, {urls: 'turn:127.0.0.1:" + QByteArray::number(turn.port())
            + "?transport=tcp', username: 'u', credential: 'c'}]}); } catch (e) {}"
              " fetch('/app/report?from=' + from + '&outcome=' + encodeURIComponent(found));"
              " if (pc) { pc.createDataChannel('x'); pc.createOffer().then(o => pc.setLocalDescription(o)); } }";
        server().route("GET", "/app/frame",
                       FakeResponse::html(200, page("<script>" + tryConnecting + " tryConnecting('frame');</script>")));
        MacOSErpScreen* screen =
            openOn(page("<iframe src='/app/frame'></iframe><script>" + tryConnecting + " tryConnecting('page');</script>"));

        QTRY_COMPARE_WITH_TIMEOUT(reports().size(), 2, 20000);
        QCOMPARE(reports().value(QStringLiteral("page")), QStringLiteral("none"));
        QCOMPARE(reports().value(QStringLiteral("frame")), QStringLiteral("none"));
        QCOMPARE(stun.datagrams, 0);
        QCOMPARE(turn.connections, 0);
        QVERIFY(!screen->cover()->isVisible());
    }
};

int main(int argc, char* argv[])
{
    // The engine reads its home and the proxy settings once, when it starts.
    EngineEnvironment engine;
    environment = &engine;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The engine's switches as the program sets them.
    prepareWebViewBeforeStartUp();
    QApplication application(argc, argv);

    if (!engine.start())
        return 1;
    engine.server().serveHost(QString::fromLatin1(companyHost));

    TestErpPageIsolation test;
    return engine.exec(test, argc, argv);
}

#include "tst_erp_page_isolation.moc"
