#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace corvane {

namespace trim_detail {

// UTF-8 forms of the white space that surrounds received and typed texts: the Unicode White_Space
// characters (ASCII space, tab and line breaks included) and the byte order mark, which servers
// and pasted text leave behind as readily as spaces.
inline constexpr std::array<std::string_view, 26> spaces = {
    " ", "\t", "\n", "\v", "\f", "\r",
    "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80",
    "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80", "\xEF\xBB\xBF",
};

template <typename Match>
[[nodiscard]] constexpr std::size_t spaceLength(Match matches)
{
    for (const auto space : spaces)
        if (matches(space))
            return space.size();
    return 0;
}

} // namespace trim_detail

// Strips surrounding white space, Unicode white space in UTF-8 included. Bytes that are not one
// of those characters, malformed UTF-8 among them, are kept.
[[nodiscard]] constexpr std::string_view trim(std::string_view text)
{
    while (const auto n = trim_detail::spaceLength([text](std::string_view s) { return text.starts_with(s); }))
        text.remove_prefix(n);
    while (const auto n = trim_detail::spaceLength([text](std::string_view s) { return text.ends_with(s); }))
        text.remove_suffix(n);
    return text;
}

} // namespace corvane
