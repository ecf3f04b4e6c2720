#include "support/fake_company_server.h"

#include "support/fake_server_connection.h"

#include <QHostAddress>

#include <stdexcept>

namespace corvane::test {

FakeResponse FakeResponse::json(int status, QByteArray body)
{
    FakeResponse response;
    response.status = status;
    response.headers = {{"Content-Type", "application/json"}};
    response.body = std::move(body);
    return response;
}

FakeResponse FakeResponse::html(int status, QByteArray body)
{
    FakeResponse response;
    response.status = status;
    response.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    response.body = std::move(body);
    return response;
}

FakeResponse& FakeResponse::header(QByteArray name, QByteArray value)
{
    headers.append({std::move(name), std::move(value)});
    return *this;
}

std::optional<QByteArray> ReceivedRequest::header(QByteArrayView name) const
{
    for (const auto& [headerName, value] : headers)
        if (headerName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

qsizetype ReceivedRequest::headerCount(QByteArrayView name) const
{
    return std::count_if(headers.begin(), headers.end(),
                         [name](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

QByteArray ReceivedRequest::path() const
{
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

FakeCompanyServer::FakeCompanyServer(QObject* parent) : QObject(parent), listener_(this)
{
    if (!listener_.listen(QHostAddress::LocalHost))
        throw std::runtime_error("The fake company server cannot listen: " + listener_.errorString().toStdString());
}

FakeCompanyServer::~FakeCompanyServer() = default;

QByteArray FakeCompanyServer::proxyUrl() const
{
    return "http://127.0.0.1:" + QByteArray::number(port());
}

quint16 FakeCompanyServer::port() const
{
    return listener_.serverPort();
}

void FakeCompanyServer::serveHost(const QString& hostName)
{
    serveHost(hostName, testCertificateAuthority().issue({hostName}));
}

void FakeCompanyServer::serveHost(const QString& hostName, TlsIdentity identity)
{
    identities_.insert(hostName.toLower(), std::move(identity));
}

void FakeCompanyServer::route(QByteArray method, QByteArray path, FakeResponse response)
{
    routes_.insert({std::move(method), std::move(path)}, std::move(response));
}

void FakeCompanyServer::enqueue(FakeResponse response)
{
    queue_.enqueue(std::move(response));
}

void FakeCompanyServer::respondWith(std::function<FakeResponse(const ReceivedRequest&)> responder)
{
    responder_ = std::move(responder);
}

const TlsIdentity* FakeCompanyServer::identityFor(const QByteArray& tunnelTarget) const
{
    const qsizetype colon = tunnelTarget.lastIndexOf(':');
    const QString host = QString::fromUtf8(colon < 0 ? tunnelTarget : tunnelTarget.left(colon)).toLower();
    const auto found = identities_.constFind(host);
    return found == identities_.constEnd() ? nullptr : &found.value();
}

FakeResponse FakeCompanyServer::answer(const ReceivedRequest& request)
{
    const auto routed = routes_.constFind({request.method, request.path()});
    if (routed != routes_.constEnd())
        return routed.value();
    if (responder_)
        return responder_(request);
    if (!queue_.isEmpty())
        return queue_.dequeue();
    return FakeResponse::json(404, R"({"detail":"Nothing scripted for this request."})");
}

void FakeCompanyServer::record(const ReceivedRequest& request)
{
    requests_.append(request);
    emit requestReceived(request);
}

void FakeCompanyServer::Listener::incomingConnection(qintptr socketDescriptor)
{
    new FakeServerConnection(server_, socketDescriptor);
}

} // namespace corvane::test
