#pragma once

#include <string_view>

namespace corvane {

// Strips surrounding white space: ASCII space, tab, line breaks, vertical tab and form feed.
[[nodiscard]] constexpr std::string_view trim(std::string_view text)
{
    constexpr std::string_view space = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

} // namespace corvane
