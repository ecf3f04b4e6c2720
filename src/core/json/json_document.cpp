#include "core/json/json_document.h"

namespace corvane {
namespace {

// Whether arrays and objects nest deeper than maxJsonDepth, counted outside texts. Exact for every
// JSON text; for any other the parser refuses the text all the same. A scan without recursion, so
// that nothing is built of a document too deep to be walked.
bool nestsTooDeep(std::string_view text)
{
    std::size_t depth = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : text) {
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxJsonDepth)
                return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

} // namespace

std::optional<nlohmann::json> parseJsonDocument(std::string_view text)
{
    // The parser would also skip a leading byte order mark, which is no part of a JSON text.
    if (text.find('\0') != std::string_view::npos || text.starts_with("\xEF\xBB\xBF") || nestsTooDeep(text))
        return std::nullopt;
    nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded())
        return std::nullopt;
    return document;
}

} // namespace corvane
