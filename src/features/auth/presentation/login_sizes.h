#pragma once

#include "core/theme/text_styles.h"

#include <QSize>

namespace corvane {

// Which arrangement of the sign-in page fits the body below the title bar.
struct LoginLayoutChoice {
    bool mobile = false;
    // The smaller set of sizes; the mobile card always uses it.
    bool compact = false;

    friend bool operator==(const LoginLayoutChoice&, const LoginLayoutChoice&) = default;
};

[[nodiscard]] LoginLayoutChoice chooseLoginLayout(QSize body);

// The sizes of one arrangement, regular or compact. The page's parts take the table they are
// laid out with, rather than a flag each would read its own way.
struct LoginSizes {
    int cardMaxWidth;
    qreal cardRadius;
    int cardPaddingHorizontal;
    int cardPaddingVertical;
    int cardSpacing;
    // Between the card's items while an error panel shows: the panel's height comes out of the
    // gaps, so that the card still fits the window's starting size without scrolling.
    int cardSpacingBesideError;
    int fieldHeight;
    int brandLogoEdge;
    bool brandTagline;
    int signInButtonHeight;
    int pageMarginHorizontal;
    int pageMarginTop;
    int pageMarginBottom;
    // Between the brand bar, the main row and the footer.
    int pageSpacing;
    int heroGap;
    int heroSpacing;
    qreal heroTitlePixelSize;
    TextStyle heroSubtitle;
    TextStyle cardTitle;
    TextStyle cardSubtitle;
    TextStyle brandName;
};

[[nodiscard]] const LoginSizes& loginSizes(bool compact);

} // namespace corvane
