#include "core/text/hex_text.h"

#include <algorithm>

namespace corvane {

bool isLowerHex(std::string_view text)
{
    return !text.empty()
        && std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace corvane
