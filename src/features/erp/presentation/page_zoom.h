#pragma once

#include <array>

namespace corvane {

// The page zoom levels of the workspace, in percent, as desktop browsers offer them. Every
// workspace starts at 100 % and forgets its level when it goes.
class PageZoom {
public:
    static constexpr std::array<int, 13> levels{50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
    static constexpr int initialLevel = 100;

    enum class Step { in, out, reset };

    // The level one step from `level`: the next larger or smaller level (the same at either end), or
    // back to 100 %.
    [[nodiscard]] static int stepped(int level, Step step);
};

} // namespace corvane
