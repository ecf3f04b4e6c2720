#pragma once

#include <QFont>

namespace corvane {

// A size, weight and tracking of the theme's font family.
struct TextStyle {
    qreal pixelSize;
    QFont::Weight weight = QFont::Normal;
    // Extra space between letters, in pixels.
    qreal letterSpacing = 0;

    [[nodiscard]] QFont font() const;
};

// The text styles that more than one screen or widget uses.
namespace TextStyles {

// Running text in panels and badges, and a notice under a form.
inline constexpr TextStyle body{13};
// Small print: a tile's second line, a footnote.
inline constexpr TextStyle caption{12};
// The product name written out in spaced capitals.
inline constexpr TextStyle wordmark{24, QFont::Bold, 5};
// The spaced small capitals under the product name and along the foot of a page.
inline constexpr TextStyle platformLine{11, QFont::DemiBold, 2.6};

} // namespace TextStyles
} // namespace corvane
