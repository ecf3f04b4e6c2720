#pragma once

#include "core/ui/widgets/icons.h"

#include <string_view>

namespace corvane {

// The glyph of a module by the icon key the server gives it, matched exactly (case matters);
// an unknown key, the empty one included, gives the grid view.
[[nodiscard]] Glyph moduleIcon(std::string_view iconKey);

} // namespace corvane
