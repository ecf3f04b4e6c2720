#pragma once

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

// The sizes of one arrangement, regular or compact.
struct LoginSizes {
    int cardMaxWidth;
    qreal cardRadius;
    int cardPaddingHorizontal;
    int cardPaddingVertical;
    int cardSpacing;
    int brandLogoEdge;
    bool brandTagline;
    int signInButtonHeight;
    int pageMarginHorizontal;
    int pageMarginTop;
    int pageMarginBottom;
    int heroGap;
    int heroSpacing;
    qreal heroTitlePixelSize;
    qreal heroSubtitlePixelSize;
    qreal cardTitlePixelSize;
    qreal brandNamePixelSize;
};

[[nodiscard]] const LoginSizes& loginSizes(bool compact);

} // namespace corvane
