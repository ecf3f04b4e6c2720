#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string_view>

namespace corvane {

// How deep arrays and objects may nest in a received document. Copying, comparing and printing a
// value recurse once per level, and so do the readers: even at a kilobyte of stack per level (as
// under the sanitizers) 512 levels take half a megabyte, far inside the 8 MiB of the UI thread,
// while the deepest answer a server needs, a navigation tree read to 32 levels of items, nests
// under a hundred deep.
inline constexpr std::size_t maxJsonDepth = 512;

// The JSON value that is the whole of `text`, or none when the text is not one. A NUL byte anywhere
// refuses the text: the parser takes it for the end, and would ignore whatever follows it. So does
// a leading byte order mark, which the parser would skip, and nesting deeper than maxJsonDepth,
// found before anything is built. Every received document is read through here.
[[nodiscard]] std::optional<nlohmann::json> parseJsonDocument(std::string_view text);

} // namespace corvane
