#pragma once

namespace corvane {

// Where the screens change their arrangement as the window grows, one set for the whole program.
namespace WindowWidths {

// Narrower than this is a phone's width: one column, the navigation in a drawer.
inline constexpr int phoneBelow = 600;
// From here two cards stand side by side.
inline constexpr int mediumFrom = 720;
// Narrower than this the dashboard takes its compact margins and leaves the user's name out.
inline constexpr int compactBelow = 760;
// From here the navigation stands as a full sidebar.
inline constexpr int desktopFrom = 1024;
// From here there is room for the full sizes: four cards in a row, the sign-in's regular set.
inline constexpr int wideFrom = 1180;

} // namespace WindowWidths

namespace WindowHeights {

// Lower than this the sign-in takes its compact sizes.
inline constexpr int tallFrom = 720;

} // namespace WindowHeights
} // namespace corvane
