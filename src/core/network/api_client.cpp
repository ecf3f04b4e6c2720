#include "core/network/api_client.h"

#include "core/config/api_config.h"
#include "core/format_exception.h"
#include "core/network/reply_watch.h"
#include "core/network/response_body.h"
#include "core/text/trim.h"
#include "core/uri/uri.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace corvane {
namespace {

constexpr QByteArrayView jsonMediaType = "application/json";
constexpr std::string_view cancelledMessage = "The request was cancelled.";

// The platform's proxy settings, asked for each request: on Linux the proxy environment
// variables (https_proxy for https, no_proxy), elsewhere the system configuration.
class SystemProxyFactory : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override { return systemProxyForQuery(query); }
};

struct DeleteLater {
    QPointer<QNetworkReply> reply;
    ~DeleteLater()
    {
        if (reply)
            reply->deleteLater();
    }
};

[[noreturn]] void fail(HttpFailureKind kind, std::string_view message)
{
    throw HttpFailure(kind, std::string(message));
}

bool isAbsolute(const std::string& path)
{
    try {
        return !Uri::parse(path).scheme().empty();
    } catch (const FormatException&) {
        return false;
    }
}

// The address that goes on the wire. Both the address as asked and the one sent must pass the
// policy; the sent one has its dot segments resolved, so "../" cannot leave the API path.
std::optional<QUrl> allowedUrl(const CompanyConnectionPolicy& policy, const std::string& text)
{
    if (!policy.allowsApi(text))
        return std::nullopt;
    const QUrl url =
        QUrl::fromEncoded(QByteArray::fromStdString(text), QUrl::StrictMode).adjusted(QUrl::NormalizePathSegments);
    if (!url.isValid() || !policy.allowsApi(url.toEncoded().toStdString()))
        return std::nullopt;
    return url;
}

// Header values travel inside the request head: a line break in a token from a server would
// start a header of its own.
bool isSafeHeaderValue(std::string_view value)
{
    return std::none_of(value.begin(), value.end(), [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; });
}

std::string_view timeoutMessage(HttpFailureKind kind)
{
    switch (kind) {
    case HttpFailureKind::connectionTimeout: return "The connection to the server timed out.";
    case HttpFailureKind::sendTimeout: return "Sending the request to the server timed out.";
    default: return "The server took too long to answer.";
    }
}

[[noreturn]] void failTransport(const QNetworkReply& reply, const ReplyWatch& watch)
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

// Exactly one "x-k7-company-id" (name in any letter case) equal to the company id. Qt joins
// repeated headers into one value with ", ", which then no longer equals the id.
bool confirmsCompany(const QNetworkReply& reply, const std::string& companyId)
{
    const auto headers = reply.rawHeaderPairs();
    QList<QByteArray> values;
    for (const auto& [name, value] : headers)
        if (name.compare(ApiClient::companyHeader, Qt::CaseInsensitive) == 0)
            values << value;
    return values.size() == 1 && values.front() == QByteArray::fromStdString(companyId);
}

std::optional<nlohmann::json> readReply(QNetworkReply& reply, const ReplyWatch& watch,
                                        const std::optional<std::string>& companyId)
{
    if (const auto expired = watch.expired())
        fail(*expired, timeoutMessage(*expired));
    if (reply.error() == QNetworkReply::OperationCanceledError)
        fail(HttpFailureKind::cancellation, cancelledMessage);

    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299)) {
        const int code = status.toInt();
        throw HttpFailure(HttpFailureKind::badResponse, "The server answered with HTTP " + std::to_string(code) + ".",
                          code, decodeResponseBody(reply.rawHeader("Content-Type"), reply.readAll()));
    }
    if (reply.error() != QNetworkReply::NoError)
        failTransport(reply, watch);
    if (companyId && !confirmsCompany(reply, *companyId))
        fail(HttpFailureKind::other, ApiClient::unconfirmedCompanyMessage);

    auto body = decodeResponseBody(reply.rawHeader("Content-Type"), reply.readAll());
    // The JSON literal null carries no data, just as an empty body does.
    if (body && body->is_null())
        return std::nullopt;
    if (body && !body->is_object())
        fail(HttpFailureKind::other, "The server's answer is not a JSON object.");
    return body;
}

} // namespace

ApiClient::ApiClient(std::optional<std::string> baseUrl, std::optional<std::string> companyId,
                     ApiClientTimeouts timeouts)
    : baseUrl_(ApiConfig::normalizeBaseUrl(baseUrl ? *baseUrl : ApiConfig::defaultBaseUrl())),
      manager_(std::make_unique<QNetworkAccessManager>()),
      policy_(baseUrl ? *baseUrl : ApiConfig::defaultBaseUrl()),
      companyId_(std::move(companyId)),
      timeouts_(timeouts)
{
    manager_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    manager_->setProxyFactory(new SystemProxyFactory);
}

ApiClient::~ApiClient()
{
    close();
}

void ApiClient::setAccessToken(std::string_view token)
{
    const std::string_view trimmed = trim(token);
    if (trimmed.empty())
        accessToken_.reset();
    else
        accessToken_ = std::string(trimmed);
}

void ApiClient::clearAccessToken()
{
    accessToken_.reset();
}

void ApiClient::close()
{
    closed_ = true;
    // Aborting finishes a reply at once; its request then ends as a cancellation.
    QList<QPointer<QNetworkReply>> running;
    for (QNetworkReply* reply : manager_->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly))
        running << reply;
    for (const auto& reply : running)
        if (reply && !reply->isFinished())
            reply->abort();
}

QCoro::Task<std::optional<nlohmann::json>> ApiClient::get(std::string path)
{
    return send("GET", std::move(path), std::nullopt);
}

QCoro::Task<std::optional<nlohmann::json>> ApiClient::post(std::string path, std::optional<nlohmann::json> body)
{
    return send("POST", std::move(path), std::move(body));
}

QCoro::Task<std::optional<nlohmann::json>> ApiClient::send(QByteArray method, std::string path,
                                                           std::optional<nlohmann::json> body)
{
    if (closed_)
        fail(HttpFailureKind::cancellation, cancelledMessage);
    const std::optional<QUrl> url = allowedUrl(policy_, isAbsolute(path) ? path : baseUrl_ + path);
    if (!url)
        fail(HttpFailureKind::other, outsideServerMessage);

    if (!isSafeHeaderValue(companyId_.value_or("")) || !isSafeHeaderValue(accessToken_.value_or("")))
        fail(HttpFailureKind::other, "A request header holds characters that HTTP does not allow.");

    QNetworkRequest request(*url);
    request.setRawHeader("Accept", jsonMediaType.toByteArray());
    request.setRawHeader("Content-Type", jsonMediaType.toByteArray());
    if (companyId_)
        request.setRawHeader(companyHeader.data(), QByteArray::fromStdString(*companyId_));
    if (accessToken_)
        request.setRawHeader("Authorization", "Bearer " + QByteArray::fromStdString(*accessToken_));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The phases of a request are told apart on HTTP/1.1; an API answer gains nothing from HTTP/2.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Only the headers above speak for the user: no cookies are kept or sent.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);

    const QByteArray payload = body ? QByteArray::fromStdString(body->dump()) : QByteArray();
    QNetworkReply* reply = nullptr;
    if (method == "GET") {
        reply = manager_->get(request);
    } else if (payload.isEmpty()) {
        // Qt never reports an empty upload as sent, which would keep the phase watch in sending:
        // a POST without a body goes without an upload, its zero length stated by hand.
        request.setHeader(QNetworkRequest::ContentLengthHeader, 0);
        reply = manager_->post(request, static_cast<QIODevice*>(nullptr));
    } else {
        reply = manager_->post(request, payload);
    }
    const DeleteLater cleanup{reply};
    const auto* watch = new ReplyWatch(reply, payload.size(), timeouts_);
    const std::optional<std::string> companyId = companyId_;

    // From here on only locals: the client may be closed or gone when the reply finishes.
    co_await reply;
    if (!cleanup.reply)
        fail(HttpFailureKind::cancellation, cancelledMessage);
    co_return readReply(*cleanup.reply, *watch, companyId);
}

} // namespace corvane
