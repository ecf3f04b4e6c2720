#include "core/json/json_document.h"

namespace corvane {

std::optional<nlohmann::json> parseJsonDocument(std::string_view text)
{
    // The parser would also skip a leading byte order mark, which is no part of a JSON text.
    if (text.find('\0') != std::string_view::npos || text.starts_with("\xEF\xBB\xBF"))
        return std::nullopt;
    nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded())
        return std::nullopt;
    return document;
}

} // namespace corvane
