#pragma once

#include "support/test_certificate_authority.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QTcpServer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace corvane::test {

using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

// One scripted answer. Headers go out exactly as listed (repeats and letter case kept); the server
// adds "Content-Length" (or chunked framing for an endless stream) unless the list sets the framing.
struct FakeResponse {
    // A body sent chunk after chunk as the client takes it: `totalBytes` in all (the chunk
    // repeated and cut to fit), or without end when none; with an interval, one chunk per
    // interval, like a server that trickles.
    struct Stream {
        QByteArray chunk;
        std::optional<qint64> totalBytes{};
        std::chrono::milliseconds interval{0};
        QByteArray lead{}; // sent once before the first chunk, as the start of an encoded stream
    };

    int status = 200;
    HeaderList headers{};
    QByteArray body{};
    std::optional<Stream> stream{};
    std::chrono::milliseconds delayBeforeHeaders{0};
    std::chrono::milliseconds delayInBody{0}; // a pause after the first half of a fixed body
    bool closeWithoutAnswer = false;          // drop the connection instead of answering
    std::optional<qint64> closeAfterBodyBytes{}; // drop the connection after this much of the body
    bool endlessHeaders = false; // after the status line, header lines as the client takes them, never ending

    [[nodiscard]] static FakeResponse json(int status, QByteArray body);
    [[nodiscard]] static FakeResponse html(int status, QByteArray body);
    FakeResponse& header(QByteArray name, QByteArray value);
};

struct ReceivedRequest {
    QByteArray tunnelTarget; // the CONNECT target this request came through ("erp.acme.test:443")
    QByteArray method;
    QByteArray target; // as on the request line: path and query
    HeaderList headers;
    QByteArray body;

    // The first value of a header, its name in any letter case; none when absent.
    [[nodiscard]] std::optional<QByteArray> header(QByteArrayView name) const;
    [[nodiscard]] qsizetype headerCount(QByteArrayView name) const;
    [[nodiscard]] QByteArray path() const; // the target without its query
};

class FakeServerConnection;

// A stand-in for a company's servers, on loopback only. Clients reach it as an HTTP proxy: it
// answers "CONNECT host:port" for the hosts it serves and speaks TLS in the tunnel with a
// certificate for that host, then HTTP/1.1 with keep-alive. Each test scripts the answers and
// reads back what arrived.
class FakeCompanyServer : public QObject {
    Q_OBJECT

public:
    explicit FakeCompanyServer(QObject* parent = nullptr);
    ~FakeCompanyServer() override;

    // "http://127.0.0.1:<port>", for the usual proxy settings.
    [[nodiscard]] QByteArray proxyUrl() const;
    [[nodiscard]] quint16 port() const;

    // Serves a host with a certificate from the run's authority, or with the identity given.
    void serveHost(const QString& hostName);
    void serveHost(const QString& hostName, TlsIdentity identity);

    // Answers every request with this method and path (query ignored).
    void route(QByteArray method, QByteArray path, FakeResponse response);
    // Answers the next request that no route matches; queued answers go in order.
    void enqueue(FakeResponse response);
    // Answers every request that no route matches from what arrived, in place of the queue: a
    // server with a state of its own (sessions, records) speaks through it.
    void respondWith(std::function<FakeResponse(const ReceivedRequest&)> responder);

    // Holds back the answer to CONNECT, like a proxy that cannot reach the server.
    void setTunnelDelay(std::chrono::milliseconds delay) { tunnelDelay_ = delay; }
    // Reads nothing once the TLS handshake in a tunnel is done, like a server that hangs: a request
    // larger than what the network buffers on the way is never wholly sent.
    void setReadsRequests(bool reads) { readsRequests_ = reads; }
    // Answers every CONNECT with 407, like a proxy that wants a user name and password, and keeps
    // the Proxy-Authorization each one came with (empty when none).
    void setTunnelsNeedCredentials(bool need) { tunnelsNeedCredentials_ = need; }
    [[nodiscard]] const QList<QByteArray>& tunnelCredentials() const { return tunnelCredentials_; }

    [[nodiscard]] const QList<ReceivedRequest>& requests() const { return requests_; }
    [[nodiscard]] const QList<QByteArray>& tunnelTargets() const { return tunnelTargets_; }
    // Every byte handed to the connections so far, proxy answers and TLS records excluded.
    [[nodiscard]] qint64 bytesWritten() const { return bytesWritten_; }

signals:
    void requestReceived(const corvane::test::ReceivedRequest& request);
    // A client's connection ended (the client closed it or dropped it).
    void connectionClosed();

private:
    friend class FakeServerConnection;

    class Listener : public QTcpServer {
    public:
        explicit Listener(FakeCompanyServer* server) : QTcpServer(server), server_(server) {}

    protected:
        void incomingConnection(qintptr socketDescriptor) override;

    private:
        FakeCompanyServer* server_;
    };

    [[nodiscard]] const TlsIdentity* identityFor(const QByteArray& tunnelTarget) const;
    [[nodiscard]] FakeResponse answer(const ReceivedRequest& request);
    void recordTunnel(const QByteArray& target) { tunnelTargets_ << target; }
    void record(const ReceivedRequest& request);

    Listener listener_;
    QHash<QString, TlsIdentity> identities_;
    QHash<std::pair<QByteArray, QByteArray>, FakeResponse> routes_;
    QQueue<FakeResponse> queue_;
    std::function<FakeResponse(const ReceivedRequest&)> responder_;
    QList<ReceivedRequest> requests_;
    QList<QByteArray> tunnelTargets_;
    std::chrono::milliseconds tunnelDelay_{0};
    bool readsRequests_ = true;
    bool tunnelsNeedCredentials_ = false;
    qint64 bytesWritten_ = 0;
    QList<QByteArray> tunnelCredentials_;
};

} // namespace corvane::test
