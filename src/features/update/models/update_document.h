#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace corvane {

// The JSON object that is the whole of `text`, as the update check reads its envelope and the
// manifest inside it. Throws FormatException(invalidJson) when the text is no single JSON
// document, FormatException(notAnObject) when the document is another kind of value.
[[nodiscard]] nlohmann::json parseUpdateDocument(std::string_view text, std::string_view invalidJson,
                                                 std::string_view notAnObject);

} // namespace corvane
