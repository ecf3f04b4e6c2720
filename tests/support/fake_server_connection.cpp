#include "support/fake_server_connection.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>

namespace corvane::test {
namespace {

constexpr qsizetype maximumHeadSize = 64 * 1024;
constexpr qint64 streamWriteAhead = 256 * 1024;

bool hasHeader(const HeaderList& headers, QByteArrayView name)
{
    return std::any_of(headers.begin(), headers.end(),
                       [name](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

bool asksToClose(const HeaderList& headers)
{
    return std::any_of(headers.begin(), headers.end(), [](const auto& header) {
        return header.first.compare("connection", Qt::CaseInsensitive) == 0
            && header.second.toLower().contains("close");
    });
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    default: return "Status";
    }
}

} // namespace

FakeServerConnection::FakeServerConnection(FakeCompanyServer* server, qintptr socketDescriptor)
    : QObject(server), server_(server), socket_(new QSslSocket(this))
{
    connect(socket_, &QSslSocket::readyRead, this, &FakeServerConnection::readIncoming);
    connect(socket_, &QSslSocket::encrypted, this, [this] {
        tunnelling_ = false;
        // A full read buffer stops taking bytes from the network, so the client's writes pile up.
        if (!server_->readsRequests_)
            socket_->setReadBufferSize(1);
        processBuffer();
    });
    // A stream goes out as the client takes it; TLS keeps its own buffer of encrypted bytes.
    const auto pumpWhileStreaming = [this] {
        if (stream_)
            pumpStream();
    };
    connect(socket_, &QSslSocket::bytesWritten, this, pumpWhileStreaming);
    connect(socket_, &QSslSocket::encryptedBytesWritten, this, pumpWhileStreaming);
    connect(socket_, &QSslSocket::disconnected, this, [this] {
        emit server_->connectionClosed();
        deleteLater();
    });
    if (!socket_->setSocketDescriptor(socketDescriptor))
        deleteLater();
    // An answer goes out in several small writes: with Nagle's algorithm each later one would
    // wait for the client's delayed acknowledgement, some 40 ms per answer.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

void FakeServerConnection::readIncoming()
{
    if (socket_->isEncrypted() && !server_->readsRequests_)
        return;
    buffer_ += socket_->readAll();
    processBuffer();
}

void FakeServerConnection::processBuffer()
{
    while (!busy_ && !tunnelling_) {
        const qsizetype headEnd = buffer_.indexOf("\r\n\r\n");
        if (headEnd < 0) {
            if (buffer_.size() > maximumHeadSize)
                refuse("HTTP/1.1 431 Request Header Fields Too Large");
            return;
        }
        const std::optional<Head> head = parseHead(headEnd);
        if (!head)
            return;
        const qsizetype bodyStart = headEnd + 4;
        if (buffer_.size() - bodyStart < head->contentLength)
            return;

        if (head->method == "CONNECT") {
            buffer_.remove(0, bodyStart);
            if (!tunnelTarget_.isEmpty() || socket_->isEncrypted())
                return refuse("HTTP/1.1 400 Bad Request");
            if (server_->tunnelsNeedCredentials_) {
                const auto given = std::find_if(head->headers.begin(), head->headers.end(), [](const auto& header) {
                    return header.first.compare("proxy-authorization", Qt::CaseInsensitive) == 0;
                });
                server_->tunnelCredentials_ << (given == head->headers.end() ? QByteArray() : given->second);
                return refuse("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"corp\"");
            }
            openTunnel(head->target);
            return;
        }

        ReceivedRequest request{tunnelTarget_, head->method, head->target, head->headers,
                                buffer_.mid(bodyStart, head->contentLength)};
        buffer_.remove(0, bodyStart + head->contentLength);
        server_->record(request);
        respond(request, server_->answer(request));
    }
}

std::optional<FakeServerConnection::Head> FakeServerConnection::parseHead(qsizetype headEnd)
{
    const QList<QByteArray> lines = buffer_.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        refuse("HTTP/1.1 400 Bad Request");
        return std::nullopt;
    }
    Head head{requestLine[0], requestLine[1], {}, 0};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            refuse("HTTP/1.1 400 Bad Request");
            return std::nullopt;
        }
        head.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    // Clients here send fixed-size bodies; chunked uploads are not spoken.
    if (hasHeader(head.headers, "transfer-encoding")) {
        refuse("HTTP/1.1 501 Not Implemented");
        return std::nullopt;
    }
    for (const auto& [name, value] : head.headers) {
        if (name.compare("content-length", Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        head.contentLength = value.toLongLong(&ok);
        if (!ok || head.contentLength < 0) {
            refuse("HTTP/1.1 400 Bad Request");
            return std::nullopt;
        }
    }
    return head;
}

void FakeServerConnection::openTunnel(const QByteArray& target)
{
    server_->recordTunnel(target);
    const TlsIdentity* identity = server_->identityFor(target);
    if (!identity)
        return refuse("HTTP/1.1 502 Bad Gateway");
    tunnelTarget_ = target;
    tunnelling_ = true;
    const TlsIdentity tls = *identity;
    QTimer::singleShot(server_->tunnelDelay_, this, [this, tls] {
        socket_->write("HTTP/1.1 200 Connection established\r\n\r\n");
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(tls.certificate);
        configuration.setPrivateKey(tls.privateKey);
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        configuration.setAllowedNextProtocols({QByteArray(QSslConfiguration::NextProtocolHttp1_1)});
        socket_->setSslConfiguration(configuration);
        socket_->startServerEncryption();
    });
}

void FakeServerConnection::respond(const ReceivedRequest& request, FakeResponse response)
{
    busy_ = true;
    closeAfterResponse_ = asksToClose(request.headers) || asksToClose(response.headers)
        || response.closeAfterBodyBytes.has_value();
    bodyBytesLeftBeforeClose_ = response.closeAfterBodyBytes;
    QTimer::singleShot(response.delayBeforeHeaders, this, [this, response = std::move(response)] {
        if (response.closeWithoutAnswer) {
            socket_->disconnectFromHost();
            return;
        }
        if (response.endlessHeaders) {
            write("HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n");
            stream_ = FakeResponse::Stream{"X-Padding: " + QByteArray(1000, 'p') + "\r\n", std::nullopt};
            streamIsHeaders_ = true;
            streamSent_ = 0;
            pumpStream();
            return;
        }
        sendHead(response);
        if (response.stream) {
            stream_ = response.stream;
            streamIsHeaders_ = false;
            streamSent_ = 0;
            pumpStream();
        } else {
            sendFixedBody(response.body, response.delayInBody);
        }
    });
}

void FakeServerConnection::sendHead(const FakeResponse& response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    if (!hasHeader(response.headers, "content-length") && !hasHeader(response.headers, "transfer-encoding")) {
        if (response.stream && !response.stream->totalBytes)
            head += "Transfer-Encoding: chunked\r\n";
        else
            head += "Content-Length: "
                + QByteArray::number(response.stream ? *response.stream->totalBytes : response.body.size()) + "\r\n";
    }
    if (closeAfterResponse_ && !hasHeader(response.headers, "connection"))
        head += "Connection: close\r\n";
    write(head + "\r\n");
}

void FakeServerConnection::sendFixedBody(const QByteArray& body, std::chrono::milliseconds pause)
{
    if (pause.count() == 0 || body.size() < 2) {
        if (writeBody(body))
            finishResponse();
        return;
    }
    const qsizetype half = body.size() / 2;
    if (!writeBody(body.left(half)))
        return;
    QTimer::singleShot(pause, this, [this, rest = body.mid(half)] {
        if (writeBody(rest))
            finishResponse();
    });
}

void FakeServerConnection::pumpStream()
{
    while (stream_ && !streamPaused_ && socket_->bytesToWrite() + socket_->encryptedBytesToWrite() < streamWriteAhead) {
        const bool endless = !stream_->totalBytes;
        QByteArray piece = stream_->chunk;
        if (!endless)
            piece.truncate(std::min<qint64>(piece.size(), *stream_->totalBytes - streamSent_));
        if (piece.isEmpty()) {
            stream_.reset();
            finishResponse();
            return;
        }
        if (streamSent_ == 0 && !stream_->lead.isEmpty())
            piece.prepend(stream_->lead);
        streamSent_ += piece.size();
        if (streamIsHeaders_) {
            write(piece);
            continue;
        }
        const bool whole = endless ? writeBody(QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n")
                                   : writeBody(piece);
        if (!whole) {
            stream_.reset();
            return;
        }
        if (stream_->interval.count() > 0) {
            streamPaused_ = true;
            QTimer::singleShot(stream_->interval, this, [this] {
                streamPaused_ = false;
                pumpStream();
            });
        }
    }
}

bool FakeServerConnection::writeBody(const QByteArray& bytes)
{
    if (!bodyBytesLeftBeforeClose_) {
        write(bytes);
        return true;
    }
    const qint64 allowed = std::min<qint64>(bytes.size(), *bodyBytesLeftBeforeClose_);
    write(bytes.left(allowed));
    *bodyBytesLeftBeforeClose_ -= allowed;
    if (*bodyBytesLeftBeforeClose_ > 0)
        return true;
    socket_->disconnectFromHost();
    return false;
}

void FakeServerConnection::finishResponse()
{
    busy_ = false;
    if (closeAfterResponse_) {
        socket_->disconnectFromHost();
        return;
    }
    processBuffer();
}

void FakeServerConnection::write(const QByteArray& bytes)
{
    server_->bytesWritten_ += bytes.size();
    socket_->write(bytes);
}

void FakeServerConnection::refuse(const QByteArray& statusLine)
{
    busy_ = true;
    socket_->write(statusLine + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    socket_->disconnectFromHost();
}

} // namespace corvane::test
