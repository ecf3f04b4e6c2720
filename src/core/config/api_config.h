#pragma once

#include <string>
#include <string_view>

namespace corvane::ApiConfig {

// The company API used when the user continues without a company connection (a build-time value).
[[nodiscard]] std::string defaultBaseUrl();

// The trimmed text ending with "/". Throws std::invalid_argument("API base URL cannot be empty.").
[[nodiscard]] std::string normalizeBaseUrl(std::string_view text);

} // namespace corvane::ApiConfig
