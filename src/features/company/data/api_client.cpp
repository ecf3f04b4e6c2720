#include "features/company/data/api_client.h"

#include "core/config/api_config.h"
#include "core/format_exception.h"
#include "core/network/http_session.h"
#include "core/network/http_transport.h"
#include "core/network/response_body.h"
#include "core/text/trim.h"
#include "core/uri/uri.h"

#include <QUrl>

#include <algorithm>

namespace corvane {
namespace {

constexpr QByteArrayView jsonMediaType = "application/json";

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
// start a header of its own. No id or token holds any other control character either, and a tab
// at either end is dropped on the way, so the company id would never come back as sent.
bool isSafeHeaderValue(std::string_view value)
{
    return std::none_of(value.begin(), value.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

// Exactly one "x-k7-company-id" (name in any letter case) equal to the company id.
bool confirmsCompany(const HttpHeaders& headers, const std::string& companyId)
{
    QList<QByteArray> values;
    for (const auto& [name, value] : headers)
        if (name.compare(ApiClient::companyHeader, Qt::CaseInsensitive) == 0)
            values << value;
    return values.size() == 1 && values.front() == QByteArray::fromStdString(companyId);
}

QByteArray headerValue(const HttpHeaders& headers, QByteArrayView name)
{
    for (const auto& [headerName, value] : headers)
        if (headerName.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

constexpr std::string_view notAnObjectMessage = "The server's answer is not a JSON object.";

std::optional<nlohmann::json> readAnswer(HttpExchange answer, const std::optional<std::string>& companyId)
{
    // A body past the limit is read no further and counts as one that is not JSON.
    std::optional<nlohmann::json> body = answer.bodyTooLarge
        ? std::nullopt
        : decodeResponseBody(headerValue(answer.headers, "Content-Type"), answer.body);
    if (answer.statusCode < 200 || answer.statusCode > 299)
        throw HttpTransport::badResponse(answer.statusCode, std::move(body));
    if (answer.bodyTooLarge)
        fail(HttpFailureKind::other, notAnObjectMessage);
    if (companyId && !confirmsCompany(answer.headers, *companyId))
        fail(HttpFailureKind::other, ApiClient::unconfirmedCompanyMessage);

    // The JSON literal null carries no data, just as an empty body does.
    if (body && body->is_null())
        return std::nullopt;
    if (body && !body->is_object())
        fail(HttpFailureKind::other, notAnObjectMessage);
    return body;
}

} // namespace

ApiClient::ApiClient(std::optional<std::string> baseUrl, std::optional<std::string> companyId,
                     ApiClientTimeouts timeouts)
    : baseUrl_(ApiConfig::normalizeBaseUrl(baseUrl ? *baseUrl : ApiConfig::defaultBaseUrl())),
      session_(std::make_unique<HttpSession>()),
      policy_(baseUrl ? *baseUrl : ApiConfig::defaultBaseUrl()),
      companyId_(std::move(companyId)),
      timeouts_(timeouts)
{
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
    session_->abortAll();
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
        throw HttpTransport::cancelled();
    const std::optional<QUrl> url = allowedUrl(policy_, isAbsolute(path) ? path : baseUrl_ + path);
    if (!url)
        fail(HttpFailureKind::other, outsideServerMessage);

    if (!isSafeHeaderValue(companyId_.value_or("")) || !isSafeHeaderValue(accessToken_.value_or("")))
        fail(HttpFailureKind::other, "A request header holds characters that HTTP does not allow.");

    HttpRequest request{.method = std::move(method),
                        .url = url->toEncoded(),
                        .headers = {{"Accept", jsonMediaType.toByteArray()},
                                    {"Content-Type", jsonMediaType.toByteArray()}},
                        .body = std::nullopt,
                        .timeouts = {timeouts_.connect, timeouts_.send, timeouts_.receive, timeouts_.overall},
                        .maxBodyBytes = maxBodyBytes};
    if (companyId_)
        request.headers.append({companyHeader.data(), QByteArray::fromStdString(*companyId_)});
    if (accessToken_)
        request.headers.append({"Authorization", "Bearer " + QByteArray::fromStdString(*accessToken_)});
    if (request.method == "POST")
        request.body = body ? QByteArray::fromStdString(body->dump()) : QByteArray();
    const std::optional<std::string> companyId = companyId_;

    // From here on only locals: the client may be closed or gone when the answer arrives.
    co_return readAnswer(co_await session_->send(std::move(request)), companyId);
}

} // namespace corvane
