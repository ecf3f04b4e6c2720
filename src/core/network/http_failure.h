#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

// Why a request of the HTTP layer did not yield a usable answer. Services translate these into
// their own user-facing sentences by kind and status.
enum class HttpFailureKind {
    connectionTimeout,  // no connection to the server within the connect time-out
    sendTimeout,        // the request was not sent within the send time-out
    receiveTimeout,     // the answer stalled longer than the receive time-out
    certificateFailure, // the server's certificate was not trusted for its host
    badResponse,        // an answer arrived with a status outside 200-299
    cancellation,       // the client was closed while the request ran
    connectionError,    // the server (or the proxy) could not be reached
    other,              // anything else: refused request, unconfirmed company, unusable body
};

// The short name of a kind, as written above ("receiveTimeout"), for messages that name it.
[[nodiscard]] constexpr std::string_view shortName(HttpFailureKind kind)
{
    switch (kind) {
    case HttpFailureKind::connectionTimeout: return "connectionTimeout";
    case HttpFailureKind::sendTimeout: return "sendTimeout";
    case HttpFailureKind::receiveTimeout: return "receiveTimeout";
    case HttpFailureKind::certificateFailure: return "certificateFailure";
    case HttpFailureKind::badResponse: return "badResponse";
    case HttpFailureKind::cancellation: return "cancellation";
    case HttpFailureKind::connectionError: return "connectionError";
    case HttpFailureKind::other: return "other";
    }
    return "other";
}

// A failed request. Only a bad response carries a status and a body.
class HttpFailure : public std::runtime_error {
public:
    HttpFailure(HttpFailureKind kind, const std::string& message, std::optional<int> statusCode = std::nullopt,
                std::optional<nlohmann::json> body = std::nullopt)
        : std::runtime_error(message), kind_(kind), statusCode_(statusCode), body_(std::move(body))
    {
    }

    [[nodiscard]] HttpFailureKind kind() const { return kind_; }
    [[nodiscard]] std::string message() const { return what(); }
    [[nodiscard]] const std::optional<int>& statusCode() const { return statusCode_; }
    // The decoded body of a bad response: the JSON value when the answer declared a JSON content
    // type and parsed, otherwise its text as a JSON string; none for an empty body.
    [[nodiscard]] const std::optional<nlohmann::json>& body() const { return body_; }

private:
    HttpFailureKind kind_;
    std::optional<int> statusCode_;
    std::optional<nlohmann::json> body_;
};

} // namespace corvane
