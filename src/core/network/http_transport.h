#pragma once

#include "core/network/http_failure.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace corvane {

// The failures every HTTP client of this program reports the same way.
namespace HttpTransport {

inline constexpr std::string_view cancelledMessage = "The request was cancelled.";

[[nodiscard]] HttpFailure cancelled();
// The failure of a connect, send or receive time-out.
[[nodiscard]] HttpFailure timedOut(HttpFailureKind kind);
// The failure of an answer whose status the client does not accept.
[[nodiscard]] HttpFailure badResponse(int status, std::optional<nlohmann::json> body = std::nullopt);

} // namespace HttpTransport
} // namespace corvane
