#pragma once

#include <cstddef>
#include <string_view>

namespace corvane {

// True when bytes are well-formed UTF-8: no malformed, overlong or truncated sequence, no encoded
// surrogate and nothing above U+10FFFF.
[[nodiscard]] bool isValidUtf8(std::string_view bytes);

// The number of UTF-16 code units of a UTF-8 text: two for a character outside the Basic
// Multilingual Plane, one for any other character. A byte that starts no valid sequence counts as
// one unit, as its replacement character would.
[[nodiscard]] std::size_t utf16Length(std::string_view text);

} // namespace corvane
