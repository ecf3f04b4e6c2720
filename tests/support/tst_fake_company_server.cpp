#include "support/fake_company_server.h"
#include "support/test_certificate_authority.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTest>

#include <memory>

using corvane::test::FakeCompanyServer;
using corvane::test::FakeResponse;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(FakeResponse)

namespace {

struct Exchange {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
};

} // namespace

// The fake server seen by a plain Qt client that uses it as its proxy, as every network test does.
class FakeCompanyServerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::test::trustTestCertificateAuthority(); }

    void init()
    {
        server = std::make_unique<FakeCompanyServer>();
        server->serveHost("erp.acme.test");
        manager = std::make_unique<QNetworkAccessManager>();
        manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", server->port()));
    }

    void cleanup()
    {
        manager.reset();
        server.reset();
    }

    void recordsRequestsOnKeptAliveTunnels()
    {
        QCOMPARE(fetch("/one", "POST", "first body").status, 404);
        QCOMPARE(fetch("/two?x=1").status, 404);
        QCOMPARE(server->tunnelTargets(), QList<QByteArray>{"erp.acme.test:443"});

        QCOMPARE(fetch("/three", "GET", {}, {{"Connection", "close"}}).status, 404);
        QCOMPARE(fetch("/four").status, 404);
        QCOMPARE(server->tunnelTargets().size(), 2); // the server closed after the third request

        QCOMPARE(server->requests().size(), 4);
        const auto& first = server->requests()[0];
        QCOMPARE(first.tunnelTarget, "erp.acme.test:443");
        QCOMPARE(first.method, "POST");
        QCOMPARE(first.body, "first body");
        QCOMPARE(first.header("content-length"), "10");
        QCOMPARE(server->requests()[1].target, "/two?x=1");
        QCOMPARE(server->requests()[1].path(), "/two");
    }

    void answersRoutesBeforeTheQueue()
    {
        server->route("GET", "/routed", FakeResponse::json(200, "routed"));
        server->enqueue(FakeResponse::json(201, "first in queue"));
        server->enqueue(FakeResponse::json(202, "second in queue"));

        QCOMPARE(fetch("/other").body, "first in queue");
        QCOMPARE(fetch("/routed?page=2").body, "routed");
        QCOMPARE(fetch("/routed", "POST").body, "second in queue");
        QCOMPARE(fetch("/routed").body, "routed");
        const Exchange unscripted = fetch("/other");
        QCOMPARE(unscripted.status, 404);
        QCOMPARE(unscripted.body, R"({"detail":"Nothing scripted for this request."})");
    }

    void deliversScriptedBodies_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QByteArray>("expected");
        FakeResponse paused = FakeResponse::json(200, "0123456789");
        paused.delayBeforeHeaders = 20ms;
        paused.delayInBody = 20ms;
        QTest::newRow("paused before the headers and in the body") << paused << QByteArray("0123456789");
        FakeResponse streamed;
        streamed.stream = FakeResponse::Stream{"abc", 1'000'000};
        QTest::newRow("streamed to a length") << streamed << QByteArray("abc").repeated(333'334).left(1'000'000);
    }

    void deliversScriptedBodies()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(QByteArray, expected);
        server->enqueue(answer);
        server->enqueue(FakeResponse::json(200, "next"));

        const Exchange exchange = fetch("/body");

        QCOMPARE(exchange.error, QNetworkReply::NoError);
        QCOMPARE(exchange.body.size(), expected.size());
        QCOMPARE(exchange.body, expected);
        QCOMPARE(fetch("/next").body, "next"); // the connection is still in step
        QCOMPARE(server->tunnelTargets().size(), 1);
    }

    void dropsConnectionsWhenScripted_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<int>("status");
        FakeResponse silent;
        silent.closeWithoutAnswer = true;
        QTest::newRow("without an answer") << silent << 0;
        FakeResponse cut = FakeResponse::json(200, "0123456789");
        cut.closeAfterBodyBytes = 4;
        QTest::newRow("in the middle of the body") << cut << 200;
    }

    void dropsConnectionsWhenScripted()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(int, status);
        // Qt sends a request again when a connection closes before the answer: drop that one too.
        server->route("GET", "/dropped", answer);

        const Exchange exchange = fetch("/dropped");

        QCOMPARE(exchange.error, QNetworkReply::RemoteHostClosedError);
        QCOMPARE(exchange.status, status);
        QVERIFY(exchange.body.size() <= 4);
    }

    void streamsWithoutEnd()
    {
        FakeResponse endless;
        endless.stream = FakeResponse::Stream{QByteArray(4096, 'z'), std::nullopt};
        server->enqueue(endless);
        std::unique_ptr<QNetworkReply> reply(manager->get(request("/endless")));
        qint64 received = 0;
        connect(reply.get(), &QNetworkReply::readyRead, this, [&] {
            received += reply->readAll().size();
            if (received > 8 * 1024 * 1024)
                reply->abort();
        });

        QCoro::waitFor(qCoro(reply.get()).waitForFinished());

        QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
        QCOMPARE(reply->rawHeader("Transfer-Encoding"), "chunked");
        QVERIFY(received > 8 * 1024 * 1024);
    }

    void refusesTunnelsToHostsItDoesNotServe()
    {
        const Exchange exchange = fetch("/", "GET", {}, {}, "other.acme.test");

        QVERIFY(exchange.error != QNetworkReply::NoError);
        QCOMPARE(server->tunnelTargets(), QList<QByteArray>{"other.acme.test:443"});
        QVERIFY(server->requests().isEmpty());
    }

private:
    QNetworkRequest request(const QString& path, const QString& host = "erp.acme.test")
    {
        QNetworkRequest request(QUrl("https://" + host + path));
        request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        return request;
    }

    Exchange fetch(const QString& path, const QByteArray& method = "GET", const QByteArray& body = {},
                   const QList<std::pair<QByteArray, QByteArray>>& headers = {},
                   const QString& host = "erp.acme.test")
    {
        QNetworkRequest scripted = request(path, host);
        for (const auto& [name, value] : headers)
            scripted.setRawHeader(name, value);
        std::unique_ptr<QNetworkReply> reply(manager->sendCustomRequest(scripted, method, body));
        QCoro::waitFor(qCoro(reply.get()).waitForFinished());
        return {reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    std::unique_ptr<FakeCompanyServer> server;
    std::unique_ptr<QNetworkAccessManager> manager;
};

QTEST_GUILESS_MAIN(FakeCompanyServerTest)
#include "tst_fake_company_server.moc"
