#include "core/network/http_text_client.h"

#include "core/network/capped_body.h"
#include "core/network/http_transport.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

#include <algorithm>

namespace corvane {
namespace {

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
}

} // namespace

std::optional<QByteArray> HttpTextResponse::singleHeader(QByteArrayView name) const
{
    const auto found = std::find_if(headers.begin(), headers.end(), [name](const auto& header) {
        return header.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (found == headers.end())
        return std::nullopt;
    bool quoted = false;
    bool escaped = false;
    for (const char c : found->second) {
        if (escaped)
            escaped = false;
        else if (quoted && c == '\\')
            escaped = true;
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            throw HttpFailure(HttpFailureKind::other,
                              "The answer holds more than one " + name.toByteArray().toStdString() + " value.");
    }
    return found->second;
}

HttpTextClient::HttpTextClient(HttpTextClientOptions options)
    : options_(std::move(options)), manager_(HttpTransport::createAccessManager())
{
}

HttpTextClient::~HttpTextClient()
{
    HttpTransport::abortAll(*manager_);
}

QCoro::Task<HttpTextResponse> HttpTextClient::get(QUrl url)
{
    QNetworkRequest request = HttpTransport::createRequest(url);
    for (const auto& [name, value] : options_.headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = manager_->get(request);
    const HttpTransport::ReplyCleanup cleanup{reply};
    const auto* watch = new ReplyWatch(reply, 0, options_.timeouts);
    const auto body = CappedBody::collect(*reply, options_.maxBodyBytes);
    const int lowest = options_.lowestAcceptedStatus;
    const int highest = options_.highestAcceptedStatus;

    // From here on only locals: the client may be gone when the reply finishes.
    co_await reply;
    if (!cleanup.reply)
        throw HttpFailure(HttpFailureKind::cancellation, std::string(HttpTransport::cancelledMessage));
    QNetworkReply& finished = *cleanup.reply;
    body->readFrom(finished);
    // Cutting the body off aborted the reply; that is no cancellation.
    if (!body->tooLarge())
        HttpTransport::throwIfInterrupted(finished, *watch);

    const QVariant status = finished.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        HttpTransport::throwTransportFailure(finished, *watch);
    const int code = status.toInt();
    if (code < lowest || code > highest)
        throw HttpTransport::badResponse(code);
    // Qt reports other statuses as errors of their own; only a successful answer cut short is a fault.
    if (isSuccess(code) && !body->tooLarge() && finished.error() != QNetworkReply::NoError)
        HttpTransport::throwTransportFailure(finished, *watch);
    std::optional<std::string> text;
    if (!body->tooLarge())
        text = QString::fromUtf8(body->bytes()).toStdString();
    co_return HttpTextResponse{code, finished.rawHeaderPairs(), std::move(text)};
}

} // namespace corvane
