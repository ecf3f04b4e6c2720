#pragma once

#include "core/network/http_failure.h"

#include <QNetworkReply>
#include <QPointer>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string_view>

class QNetworkAccessManager;
class QNetworkRequest;
class QUrl;

namespace corvane {

class ReplyWatch;

// What every HTTP client of this program shares: how its access manager and requests are set
// up, and how a reply that brought no usable answer becomes an HttpFailure.
namespace HttpTransport {

inline constexpr std::string_view cancelledMessage = "The request was cancelled.";

// Sends the manager's requests through the platform's proxy settings, asked for each request: on
// Linux the proxy environment variables, elsewhere the system's. Company networks depend on them.
void useSystemProxy(QNetworkAccessManager& manager);

// An access manager that follows no redirect and goes through the platform's proxy settings,
// asked for each request: on Linux the proxy environment variables, elsewhere the system's.
[[nodiscard]] std::unique_ptr<QNetworkAccessManager> createAccessManager();

// A request that follows no redirect, speaks HTTP/1.1 (whose phases a ReplyWatch can tell
// apart) and neither sends nor keeps cookies.
[[nodiscard]] QNetworkRequest createRequest(const QUrl& url);

// Aborts every reply of the manager that is still running; each ends as a cancellation.
void abortAll(QNetworkAccessManager& manager);

// Throws the failure of a reply that a phase time-out or a cancellation ended; returns otherwise.
void throwIfInterrupted(const QNetworkReply& reply, const ReplyWatch& watch);

// Throws the failure of a reply that ended in a transport fault: a refused certificate, an
// unreachable server or proxy, anything else Qt reports.
[[noreturn]] void throwTransportFailure(const QNetworkReply& reply, const ReplyWatch& watch);

// The failure of an answer whose status the client does not accept.
[[nodiscard]] HttpFailure badResponse(int status, std::optional<nlohmann::json> body = std::nullopt);

// Deletes a reply once its request is done with it, unless Qt (its manager) deleted it first.
struct ReplyCleanup {
    QPointer<QNetworkReply> reply;

    ~ReplyCleanup()
    {
        if (reply)
            reply->deleteLater();
    }
};

} // namespace HttpTransport
} // namespace corvane
