#pragma once

#include <QString>

#include <string_view>

namespace corvane {

// A server may send a text of any length. Laying out or painting a text of hundreds of thousands
// of characters stalls the window for minutes, so texts from a server are bounded where they are
// read for display. Characters count as the user sees them (grapheme clusters): a cut never
// splits an emoji, a surrogate pair or a letter from its accents.

// Characters of a server text that a screen shows; a longer text is cut there and ends in "…".
inline constexpr qsizetype displayTextLength = 300;
// Characters a tooltip carries at most, its "…" included.
inline constexpr qsizetype tooltipTextLength = 2000;

[[nodiscard]] QString displayText(const QString& text);
// The same for a text in UTF-8, as the models keep them.
[[nodiscard]] QString displayText(std::string_view utf8);
[[nodiscard]] QString tooltipText(const QString& text);

} // namespace corvane
