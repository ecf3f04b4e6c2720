#pragma once

#include "core/network/http_exchange.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <string>

class QUrl;

namespace corvane {

class HttpSession;

struct HttpTextClientOptions {
    PhaseTimeouts timeouts;
    HttpHeaders headers; // sent with every request
    int lowestAcceptedStatus;
    int highestAcceptedStatus;
    qint64 maxBodyBytes; // a longer body is not read beyond this
};

// An answer with an accepted status.
struct HttpTextResponse {
    int statusCode;
    HttpHeaders headers; // a repeated header is listed as often as it came
    // UTF-8 text, malformed bytes replaced; none when the body ran past the client's limit.
    std::optional<std::string> body;

    // The value of a header whose name matches in any letter case; none when absent. Throws
    // HttpFailure (other) when it holds more than one value: when the server sent it twice, or
    // sent two values joined by a comma outside a quoted text. Only for headers that allow one.
    [[nodiscard]] std::optional<QByteArray> singleHeader(QByteArrayView name) const;
};

// An HTTP client for small text documents: GET without body or cookies, no redirects followed,
// the platform's proxy settings, a time-out for each phase, and a body read only up to a limit
// (after content decoding), whatever the status: the transfer stops as soon as the limit is
// passed, so a server cannot make the client hold more. Failures are thrown as HttpFailure; a
// status outside the accepted range is a bad response.
class HttpTextClient {
public:
    explicit HttpTextClient(HttpTextClientOptions options);
    // Aborts the requests still running; they fail as cancellation.
    ~HttpTextClient();
    HttpTextClient(const HttpTextClient&) = delete;
    HttpTextClient& operator=(const HttpTextClient&) = delete;

    [[nodiscard]] QCoro::Task<HttpTextResponse> get(QUrl url);

private:
    HttpTextClientOptions options_;
    std::unique_ptr<HttpSession> session_;
};

} // namespace corvane
