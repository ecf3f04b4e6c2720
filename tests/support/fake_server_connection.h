#pragma once

#include "support/fake_company_server.h"

#include <QByteArray>
#include <QObject>

#include <optional>

class QSslSocket;

namespace corvane::test {

// One client connection of the fake server: an optional CONNECT tunnel with TLS inside, then
// HTTP/1.1 requests answered one after the other as the server's script says.
class FakeServerConnection : public QObject {
public:
    FakeServerConnection(FakeCompanyServer* server, qintptr socketDescriptor);

private:
    struct Head {
        QByteArray method;
        QByteArray target;
        HeaderList headers;
        qint64 contentLength = 0;
    };

    void readIncoming();
    void processBuffer();
    [[nodiscard]] std::optional<Head> parseHead(qsizetype headEnd);
    void openTunnel(const QByteArray& target);
    void respond(const ReceivedRequest& request, FakeResponse response);
    void sendHead(const FakeResponse& response);
    void sendFixedBody(const QByteArray& body, std::chrono::milliseconds pause);
    void pumpStream();
    // Writes body bytes, cutting them where the script drops the connection; false once cut.
    bool writeBody(const QByteArray& bytes);
    void finishResponse();
    // Hands HTTP bytes to the connection, counting them for the server.
    void write(const QByteArray& bytes);
    void refuse(const QByteArray& statusLine);

    FakeCompanyServer* server_;
    QSslSocket* socket_;
    QByteArray buffer_;
    QByteArray tunnelTarget_;
    bool tunnelling_ = false; // CONNECT answered, TLS handshake running
    bool busy_ = false;       // answering a request; later requests wait in the buffer
    bool closeAfterResponse_ = false;
    std::optional<qint64> bodyBytesLeftBeforeClose_;
    std::optional<FakeResponse::Stream> stream_;
    qint64 streamSent_ = 0;
    bool streamPaused_ = false; // waiting out a trickling stream's interval
    bool streamIsHeaders_ = false; // the stream is header lines, not a chunked body
};

} // namespace corvane::test
