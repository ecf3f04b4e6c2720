#include "core/network/http_transport.h"

#include "core/network/reply_watch.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkRequest>

#include <string>

namespace corvane::HttpTransport {
namespace {

class SystemProxyFactory : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override { return systemProxyForQuery(query); }
};

[[noreturn]] void fail(HttpFailureKind kind, std::string_view message)
{
    throw HttpFailure(kind, std::string(message));
}

std::string_view timeoutMessage(HttpFailureKind kind)
{
    switch (kind) {
    case HttpFailureKind::connectionTimeout: return "The connection to the server timed out.";
    case HttpFailureKind::sendTimeout: return "Sending the request to the server timed out.";
    default: return "The server took too long to answer.";
    }
}

} // namespace

std::unique_ptr<QNetworkAccessManager> createAccessManager()
{
    auto manager = std::make_unique<QNetworkAccessManager>();
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    useSystemProxy(*manager);
    return manager;
}

void useSystemProxy(QNetworkAccessManager& manager)
{
    manager.setProxyFactory(new SystemProxyFactory);
}

QNetworkRequest createRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return request;
}

void abortAll(QNetworkAccessManager& manager)
{
    // Aborting finishes a reply at once, and whoever awaits it may delete others meanwhile.
    QList<QPointer<QNetworkReply>> running;
    for (QNetworkReply* reply : manager.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly))
        running << reply;
    for (const auto& reply : running)
        if (reply && !reply->isFinished())
            reply->abort();
}

void throwIfInterrupted(const QNetworkReply& reply, const ReplyWatch& watch)
{
    if (const auto expired = watch.expired())
        fail(*expired, timeoutMessage(*expired));
    if (reply.error() == QNetworkReply::OperationCanceledError)
        fail(HttpFailureKind::cancellation, cancelledMessage);
}

void throwTransportFailure(const QNetworkReply& reply, const ReplyWatch& watch)
{
    if (watch.certificateRefused())
        fail(HttpFailureKind::certificateFailure, "The server's certificate could not be verified.");
    switch (reply.error()) {
    case QNetworkReply::ProxyTimeoutError:
        fail(HttpFailureKind::connectionTimeout, timeoutMessage(HttpFailureKind::connectionTimeout));
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::UnknownProxyError:
        fail(HttpFailureKind::connectionError, "The server could not be reached.");
    default:
        fail(HttpFailureKind::other, reply.errorString().toStdString());
    }
}

HttpFailure badResponse(int status, std::optional<nlohmann::json> body)
{
    return HttpFailure(HttpFailureKind::badResponse, "The server answered with HTTP " + std::to_string(status) + ".",
                       status, std::move(body));
}

} // namespace corvane::HttpTransport
