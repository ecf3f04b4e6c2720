#include "features/update/models/update_document.h"

#include "core/format_exception.h"
#include "core/json/json_document.h"

#include <optional>
#include <string>
#include <utility>

namespace corvane {

nlohmann::json parseUpdateDocument(std::string_view text, std::string_view invalidJson, std::string_view notAnObject)
{
    std::optional<nlohmann::json> document = parseJsonDocument(text);
    if (!document)
        throw FormatException(std::string(invalidJson));
    if (!document->is_object())
        throw FormatException(std::string(notAnObject));
    return std::move(*document);
}

} // namespace corvane
