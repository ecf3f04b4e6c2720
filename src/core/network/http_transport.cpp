#include "core/network/http_transport.h"

#include <string>

namespace corvane::HttpTransport {

HttpFailure cancelled()
{
    return HttpFailure(HttpFailureKind::cancellation, std::string(cancelledMessage));
}

HttpFailure timedOut(HttpFailureKind kind)
{
    switch (kind) {
    case HttpFailureKind::connectionTimeout: return HttpFailure(kind, "The connection to the server timed out.");
    case HttpFailureKind::sendTimeout: return HttpFailure(kind, "Sending the request to the server timed out.");
    default: return HttpFailure(HttpFailureKind::receiveTimeout, "The server took too long to answer.");
    }
}

HttpFailure badResponse(int status, std::optional<nlohmann::json> body)
{
    return HttpFailure(HttpFailureKind::badResponse, "The server answered with HTTP " + std::to_string(status) + ".",
                       status, std::move(body));
}

} // namespace corvane::HttpTransport
