#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace corvane {

// The JSON value that is the whole of `text`, or none when the text is not one. A NUL byte anywhere
// refuses the text: the parser takes it for the end, and would ignore whatever follows it. So does
// a leading byte order mark, which the parser would skip.
[[nodiscard]] std::optional<nlohmann::json> parseJsonDocument(std::string_view text);

} // namespace corvane
