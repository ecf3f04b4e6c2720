// What a company page might send past the navigation rules, with the real web engine started as
// the program starts it: plain-http sub-resources and WebRTC. The engine starts once for the run.
#include "app/app_routes.h"
#include "core/ui/navigation/navigator.h"
#include "features/erp/presentation/erp_workspace_state.h"
#include "features/erp/presentation/macos_erp_screen.h"
#include "features/erp/presentation/private_web_view.h"
#include "runner/native_plugins.h"
#include "support/fake_company_server.h"
#include "workspace_test_window.h"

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

// The same host is written out in the hand-off address and in the API base URL below, and main
// passes it to the engine set-up, so all of them have to change together.
constexpr auto companyHost = "erp.acme.test";
constexpr auto companyId = "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b";
// The part after # stays in the browser and is not sent with the request, so the server sees only
// /corvane-one/sso/, the path openOn routes.
constexpr auto handoff = "https://erp.acme.test/corvane-one/sso/#ticket=AbCdEfGhIjKlMnOpQrStUvWxYz0123456789_-AbCdE";

// A TCP port on loopback that notes every connection and the bytes it brought, answering each
// with an empty HTTP response: a plain-http server, or a TURN server over TCP.
class LoopbackTcpListener : public QObject {
public:
    LoopbackTcpListener()
    {
        // No port is given, so the system picks a free one and port() has to be asked for it
        // afterwards.
        QVERIFY(server_.listen(QHostAddress::LocalHost));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // drained until it returns null.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // Counted on accept, before any byte arrives, so a connection that sends nothing
                // still shows up.
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    received += socket->readAll();
                    // The allow-origin header matters: with it, a fetch that does get through
                    // resolves and the page reports 'loaded'. Without it the fetch would fail on
                    // the cross-origin check with the same TypeError as a blocked one, and the two
                    // could not be told apart.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nAccess-Control-Allow-Origin: *\r\n"
                                  "Connection: close\r\n\r\n");
                    // Closes only after the queued response has been written; the disconnected
                    // signal then frees the socket.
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
            // Reads until nothing is pending, since readyRead is not emitted again for later
            // datagrams while an earlier one is left unread.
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

// Null until the engine run that main starts fills it in; server() dereferences it without a
// check, so nothing may call server() earlier.
EngineEnvironment* environment = nullptr;

} // namespace

// Each test routes its pages on the fake server, opens the workspace on a hand-off page, and lets
// the page's own script try the forbidden thing. The script then fetches /app/report with the
// outcome, and the test polls the server's request log for it, so no result is read out of the web
// view directly.
class TestErpPageIsolation : public QObject {
    Q_OBJECT

private:
    // Outlives every navigator built on it: cleanup deletes the navigator after each test, while
    // the routes stay for the whole class.
    AppRoutes routes_;
    Navigator* navigator_ = nullptr;
    // Where this test's requests begin in the server's log, which keeps growing over the run. With
    // 12 requests logged before a test, mid(12) yields only those the test caused.
    qsizetype mark_ = 0;

    static corvane::test::FakeCompanyServer& server() { return environment->server(); }

    // Opens the workspace on a hand-off page and waits until it has loaded.
    MacOSErpScreen* openOn(const QByteArray& handoffPage)
    {
        // Routed before the workspace opens, because opening it starts the load.
        server().route("GET", "/corvane-one/sso/", FakeResponse::html(200, handoffPage));
        MacOSErpScreen* screen = corvane::test::openWorkspace(
            *navigator_, handoff,
            {.apiBaseUrl = "https://erp.acme.test/api/v1/", .launchMode = CompanyLaunchMode::webErp,
             .companyId = companyId, .companyName = "Acme Manufacturing"});
        // QTRY_VERIFY leaves with a bare return on failure, which a function returning a pointer
        // can't contain, so it runs inside a void lambda. After a timeout the failure is recorded
        // and the screen is still returned.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(screen->webView() && !screen->state()->isLoading(), 20000); }();
        return screen;
    }

    // The outcomes the page sent to /app/report since the test began, by their "from" value.
    [[nodiscard]] QMap<QString, QString> reports() const
    {
        // If a page reports twice under one "from" value, the later outcome replaces the earlier.
        QMap<QString, QString> outcomes;
        for (const ReceivedRequest& request : server().requests().mid(mark_)) {
            if (request.path() != "/app/report")
                continue;
            // The target is a path with its query, such as /app/report?from=page&outcome=...,
            // which parses as a relative URL.
            const QUrlQuery query(QUrl(QString::fromLatin1(request.target)));
            // The pages encode the outcome with encodeURIComponent, so error%2FTypeError%2Fclosed
            // has to be fully decoded to compare equal to error/TypeError/closed.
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
        // Taken before the window is shown, so that everything requested from here on counts for
        // this test.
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

    // The company's https sub-resources load; plain-http ones and plain WebSockets, which no
    // navigation rule sees, never leave, whatever host they name.
    void plainHttpSubResourcesNeverLeave()
    {
        LoopbackTcpListener http;
        const QByteArray base = "http://127.0.0.1:" + QByteArray::number(http.port());
        // A 404 is enough, because the test only asks whether the request for the logo arrived.
        server().route("GET", "/app/logo.png", FakeResponse::html(404, {}));
        // Each of the three promises settles on failure as well as on success, so the report is
        // sent whatever the engine does. The first call to done decides the outcome: a socket that
        // opens and later closes would still report 'open'.
        MacOSErpScreen* screen = openOn(page(
            "<img src='/app/logo.png'><script>"
            "const image = new Promise(done => { const img = new Image(); img.onload = () => done('loaded');"
            " img.onerror = () => done('error'); img.src = '" + base + "/pixel.png?user=amina&t=1'; });"
            "const data = fetch('" + base + "/data?session=abc').then(() => 'loaded', e => e.name);"
            "const socket = new Promise(done => { const s = new WebSocket('ws" + base.mid(4) + "/live?session=abc');"
            " s.onopen = () => done('open'); s.onclose = () => done('closed'); });"
            "Promise.all([image, data, socket]).then(([i, d, s]) =>"
            " fetch('/app/report?from=page&outcome=' + encodeURIComponent(i + '/' + d + '/' + s)));</script>"));

        QTRY_VERIFY_WITH_TIMEOUT(reports().contains(QStringLiteral("page")), 10000);
        // The order is image, fetch, socket. Only the middle part tells a blocked request from one
        // let through: the listener's empty reply is neither an image nor a WebSocket handshake,
        // so with nothing blocked the text would read error/loaded/closed.
        QCOMPARE(reports().value(QStringLiteral("page")), QStringLiteral("error/TypeError/closed"));
        // This is what settles the matter for the image and the socket, whose outcomes look the
        // same either way.
        QCOMPARE(http.connections, 0);
        QVERIFY2(http.received.isEmpty(), http.received.constData());
        // Shows that the page did load sub-resources from its own host, so the zero above does not
        // come from a page that requested nothing.
        QVERIFY(received("/app/logo.png"));
        QVERIFY(!screen->cover()->isVisible());
    }

    // No WebRTC in any window a page can reach, however it reaches it: nothing of it to construct,
    // so no STUN or TURN packet can leave. A window that still has it tries the test's servers and
    // reports once it has gathered its candidates.
    void pagesHaveNoWebRtc_data()
    {
        // The markup stands before the script in the page, so its frames are already there when
        // the script runs. The reach code becomes the body of a function, hence the return in each
        // row.
        QTest::addColumn<QByteArray>("markup");
        // Returns the window to probe, or a promise of it; nothing when a frame probes itself. A window
        // is probed at once: neither the engine's tasks nor the microtasks queued so far run first.
        QTest::addColumn<QByteArray>("reach");

        // Creates the element without attaching it. A frame has no contentWindow until it is in
        // the document, so the rows set its source or handler first, append it, and read the
        // window last.
        const QByteArray newFrame = "const f = document.createElement('iframe');";
        // A new about:blank frame loads within appendChild.
        const QByteArray loaded = "return new Promise(done => { f.onload = () => done(f.contentWindow);"
                                  " document.body.appendChild(f); });";
        QTest::newRow("page") << QByteArray() << QByteArray("return window;");
        // With no reach code the outer page only defines probe; the report comes from /app/frame,
        // which calls probe on its own window.
        QTest::newRow("same-host iframe") << QByteArray("<iframe src='/app/frame'></iframe>") << QByteArray();
        // The window is taken in the same run of script as the append, before /app/blank can
        // arrive, so the frame's initial empty document is what gets probed.
        QTest::newRow("same-host iframe at once")
            << QByteArray() << newFrame + "f.src = '/app/blank'; document.body.appendChild(f); return f.contentWindow;";
        // Indexing reaches the same window without touching the element's contentWindow, so
        // covering that property alone would not be enough.
        QTest::newRow("same-host iframe at once, frames[0]")
            << QByteArray() << newFrame + "f.src = '/app/blank'; document.body.appendChild(f); return frames[0];";
        QTest::newRow("new iframe, contentWindow")
            << QByteArray() << newFrame + "document.body.appendChild(f); return f.contentWindow;";
        QTest::newRow("new iframe, frames[0]")
            << QByteArray() << newFrame + "document.body.appendChild(f); return frames[0];";
        QTest::newRow("new iframe, window[0]")
            << QByteArray() << newFrame + "document.body.append(f); return window[0];";
        QTest::newRow("new iframe, contentDocument.defaultView")
            << QByteArray() << newFrame + "document.body.appendChild(f); return f.contentDocument.defaultView;";
        // The load handler is set before the append, because the load event fires inside it and a
        // handler set later would leave the promise pending.
        QTest::newRow("new iframe, loaded") << QByteArray() << newFrame + loaded;
        QTest::newRow("iframe in the markup, frames[0]")
            << QByteArray("<iframe></iframe>") << QByteArray("return frames[0];");
        QTest::newRow("iframe with a source in the markup, frames[0]")
            << QByteArray("<iframe src='/app/blank'></iframe>") << QByteArray("return frames[0];");
        // The frame is created by the parser, with no createElement or append call from the
        // script.
        QTest::newRow("iframe from document.write, frames[0]")
            << QByteArray() << QByteArray("document.write('<iframe></iframe>'); return frames[0];");
        QTest::newRow("iframe from innerHTML, window[0]")
            << QByteArray() << QByteArray("document.body.innerHTML = '<iframe></iframe>'; return window[0];");
        QTest::newRow("srcdoc iframe at once")
            << QByteArray()
            << newFrame + "f.srcdoc = '<p>x</p>'; document.body.appendChild(f); return f.contentWindow;";
        QTest::newRow("srcdoc iframe, loaded") << QByteArray() << newFrame + "f.srcdoc = '<p>x</p>';" + loaded;
        // The string the javascript: address evaluates to becomes the frame's document.
        QTest::newRow("javascript: iframe, loaded")
            << QByteArray() << newFrame + "f.src = \"javascript:'<p>x</p>'\";" + loaded;
        // A frame inside a shadow root is not listed in frames or window[0], so only the element
        // itself leads to its window.
        QTest::newRow("iframe in a shadow root, contentWindow")
            << QByteArray()
            << newFrame + "document.body.attachShadow({mode: 'closed'}).append(f); return f.contentWindow;";
        // The obsolete frame element has its own interface, with a contentDocument property
        // separate from that of iframe.
        QTest::newRow("frame in a shadow root, contentDocument.defaultView")
            << QByteArray()
            << QByteArray("const f = document.createElement('frame');"
                          " document.body.attachShadow({mode: 'closed'}).append(f);"
                          " return f.contentDocument.defaultView;");
        const QByteArray newObject =
            "const o = document.createElement('object'); o.type = 'text/html'; o.data = '/app/blank';"
            " document.body.appendChild(o);";
        QTest::newRow("object element at once") << QByteArray() << newObject + " return o.contentWindow;";
        // The inner frame is made by the new frame's document, so its element uses that window's
        // prototypes; anything changed only on the outer page's prototypes does not apply to it.
        QTest::newRow("iframe in a new iframe")
            << QByteArray()
            << newFrame + "document.body.appendChild(f); const inner = f.contentDocument;"
                          " return inner.body.appendChild(inner.createElement('iframe')).contentWindow;";
        // Whatever it gives, if anything.
        QTest::newRow("window.open") << QByteArray() << QByteArray("return window.open('about:blank') ?? {};");
    }

    void pagesHaveNoWebRtc()
    {
        QFETCH(QByteArray, markup);
        QFETCH(QByteArray, reach);
        LoopbackUdpListener stun;
        LoopbackTcpListener turn;
        // Every WebRTC name a page could construct a connection or its parts from.
        const QByteArray names = "['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel',"
                                 " 'RTCSessionDescription', 'RTCIceCandidate', 'RTCRtpSender', 'RTCRtpReceiver',"
                                 " 'RTCRtpTransceiver', 'RTCDtlsTransport', 'RTCIceTransport', 'RTCSctpTransport',"
                                 " 'RTCCertificate', 'RTCDTMFSender', 'RTCStatsReport', 'RTCError',"
                                 " 'RTCPeerConnectionIceEvent', 'RTCDataChannelEvent', 'RTCTrackEvent']"
                                 ".filter(n => typeof reached[n] !== 'undefined').join() || 'none'";
        // The names are collected before any connection is tried. A null window yields 'no window'
        // rather than 'none', so a row that fails to reach its window can't pass; the constructor
        // call then throws, is caught, and the report goes out at once. Where a connection can be
        // built, the data channel gives the offer something to gather candidates for, and
        // setLocalDescription starts the gathering.
        const QByteArray probe =
            "function probe(reached) { const found = reached ? " + names + " : 'no window';"
            " const report = () => fetch('/app/report?from=probe&outcome=' + encodeURIComponent(found)); let pc;"
            " try { pc = new (reached.RTCPeerConnection || reached.webkitRTCPeerConnection)({iceServers: ["
            "{urls: 'stun:127.0.0.1:" + QByteArray::number(stun.port()) + "'}, {urls: 'turn:127.0.0.1:"
            + QByteArray::number(turn.port()) + "?transport=tcp', username: 'u', credential: 'c'}]}); } catch (e) {}"
              " if (!pc) return report();"
              " pc.onicegatheringstatechange = () => { if (pc.iceGatheringState === 'complete') report(); };"
              " pc.createDataChannel('x'); pc.createOffer().then(o => pc.setLocalDescription(o)); }";
        server().route("GET", "/app/frame",
                       FakeResponse::html(200, page("<script>" + probe + " probe(window);</script>")));
        server().route("GET", "/app/blank", FakeResponse::html(200, page({})));
        // A plain window is passed to probe directly, since going through then would let queued
        // microtasks run first; only the rows that wait for a load return a promise.
        const QByteArray probeReached = reach.isEmpty() ? QByteArray()
                                                        : "const reached = (() => { " + reach + " })();"
                                                          " if (reached instanceof Promise) reached.then(probe);"
                                                          " else probe(reached);";
        MacOSErpScreen* screen = openOn(page(markup + "<script>" + probe + probeReached + "</script>"));

        QTRY_VERIFY_WITH_TIMEOUT(reports().contains(QStringLiteral("probe")), 20000);
        // A window that still had just RTCError would report "RTCError", so a failure names what
        // was found.
        QCOMPARE(reports().value(QStringLiteral("probe")), QStringLiteral("none"));
        // Checked besides the names, so that a packet sent by some other route also fails the
        // test.
        QCOMPARE(stun.datagrams, 0);
        QCOMPARE(turn.connections, 0);
        QVERIFY(!screen->cover()->isVisible());
    }
};

int main(int argc, char* argv[])
{
    // The engine's switches as the program sets them.
    return corvane::test::runEngineTest<TestErpPageIsolation>(argc, argv, environment,
                                                              {QString::fromLatin1(companyHost)},
                                                              [] { prepareWebViewBeforeStartUp(); });
}

#include "tst_erp_page_isolation.moc"
