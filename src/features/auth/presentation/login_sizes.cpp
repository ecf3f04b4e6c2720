#include "features/auth/presentation/login_sizes.h"

namespace corvane {
namespace {

constexpr int mobileBelowWidth = 600;
constexpr int regularFromWidth = 1180;
constexpr int regularFromHeight = 720;

constexpr LoginSizes regular{
    .cardMaxWidth = 470,
    .cardRadius = 32,
    .cardPaddingHorizontal = 38,
    .cardPaddingVertical = 30,
    .cardSpacing = 14,
    .brandLogoEdge = 82,
    .brandTagline = true,
    .signInButtonHeight = 58,
    .pageMarginHorizontal = 56,
    .pageMarginTop = 28,
    .pageMarginBottom = 22,
    .heroGap = 56,
    .heroSpacing = 20,
    .heroTitlePixelSize = 78,
    .heroSubtitlePixelSize = 22,
    .cardTitlePixelSize = 32,
    .brandNamePixelSize = 24,
};

constexpr LoginSizes compact{
    .cardMaxWidth = 430,
    .cardRadius = 27,
    .cardPaddingHorizontal = 28,
    .cardPaddingVertical = 22,
    .cardSpacing = 9,
    .brandLogoEdge = 70,
    .brandTagline = false,
    .signInButtonHeight = 54,
    .pageMarginHorizontal = 32,
    .pageMarginTop = 16,
    .pageMarginBottom = 14,
    .heroGap = 32,
    .heroSpacing = 14,
    .heroTitlePixelSize = 58,
    .heroSubtitlePixelSize = 18,
    .cardTitlePixelSize = 27,
    .brandNamePixelSize = 20,
};

} // namespace

LoginLayoutChoice chooseLoginLayout(QSize body)
{
    if (body.width() < mobileBelowWidth)
        return {.mobile = true, .compact = true};
    return {.mobile = false, .compact = body.width() < regularFromWidth || body.height() < regularFromHeight};
}

const LoginSizes& loginSizes(bool isCompact)
{
    return isCompact ? compact : regular;
}

} // namespace corvane
