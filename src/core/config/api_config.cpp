#include "core/config/api_config.h"

#include "core/text/trim.h"

#include <stdexcept>

namespace corvane::ApiConfig {

std::string defaultBaseUrl()
{
    return CORVANE_DEFAULT_API_BASE_URL;
}

std::string normalizeBaseUrl(std::string_view text)
{
    std::string trimmed(trim(text));
    if (trimmed.empty())
        throw std::invalid_argument("API base URL cannot be empty.");
    if (!trimmed.ends_with('/'))
        trimmed += '/';
    return trimmed;
}

} // namespace corvane::ApiConfig
