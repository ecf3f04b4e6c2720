#pragma once

#include <string_view>

namespace corvane {

// True when text is one or more lower-case hexadecimal digits, the form of every digest and key
// number the updater is given.
[[nodiscard]] bool isLowerHex(std::string_view text);

} // namespace corvane
