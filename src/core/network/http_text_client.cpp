#include "core/network/http_text_client.h"

#include "core/network/http_session.h"
#include "core/network/http_transport.h"

#include <QString>
#include <QUrl>

#include <algorithm>

namespace corvane {
namespace {

[[noreturn]] void failManyValues(QByteArrayView name)
{
    throw HttpFailure(HttpFailureKind::other,
                      "The answer holds more than one " + name.toByteArray().toStdString() + " value.");
}

bool holdsJoinedValues(const QByteArray& value)
{
    bool quoted = false;
    bool escaped = false;
    for (const char c : value) {
        if (escaped)
            escaped = false;
        else if (quoted && c == '\\')
            escaped = true;
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            return true;
    }
    return false;
}

} // namespace

std::optional<QByteArray> HttpTextResponse::singleHeader(QByteArrayView name) const
{
    std::optional<QByteArray> found;
    for (const auto& [headerName, value] : headers) {
        if (headerName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (found || holdsJoinedValues(value))
            failManyValues(name);
        found = value;
    }
    return found;
}

HttpTextClient::HttpTextClient(HttpTextClientOptions options)
    : options_(std::move(options)), session_(std::make_unique<HttpSession>())
{
}

HttpTextClient::~HttpTextClient() = default;

QCoro::Task<HttpTextResponse> HttpTextClient::get(QUrl url)
{
    const int lowest = options_.lowestAcceptedStatus;
    const int highest = options_.highestAcceptedStatus;
    HttpRequest request{.method = "GET",
                        .url = url.toEncoded(),
                        .headers = options_.headers,
                        .body = std::nullopt,
                        .timeouts = options_.timeouts,
                        .maxBodyBytes = options_.maxBodyBytes};
    HttpExchange answer = co_await session_->send(std::move(request));
    // From here on only locals: the client may be gone.
    if (answer.statusCode < lowest || answer.statusCode > highest)
        throw HttpTransport::badResponse(answer.statusCode);
    std::optional<std::string> text;
    if (!answer.bodyTooLarge)
        text = QString::fromUtf8(answer.body).toStdString();
    co_return HttpTextResponse{answer.statusCode, std::move(answer.headers), std::move(text)};
}

} // namespace corvane
