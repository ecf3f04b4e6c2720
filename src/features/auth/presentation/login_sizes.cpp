#include "features/auth/presentation/login_sizes.h"

#include "core/ui/widgets/window_widths.h"

namespace corvane {
namespace {

constexpr LoginSizes regular{
    .cardMaxWidth = 470,
    .cardRadius = 32,
    .cardPaddingHorizontal = 38,
    .cardPaddingVertical = 30,
    .cardSpacing = 14,
    .cardSpacingBesideError = 10,
    .fieldHeight = 56,
    .brandLogoEdge = 82,
    .brandTagline = true,
    .signInButtonHeight = 58,
    .pageMarginHorizontal = 56,
    .pageMarginTop = 28,
    .pageMarginBottom = 22,
    .pageSpacing = 10,
    .heroGap = 56,
    .heroSpacing = 20,
    .heroTitlePixelSize = 78,
    .heroSubtitle = {22, QFont::Light, 0.3},
    .cardTitle = {32, QFont::DemiBold, 0.4},
    .cardSubtitle = {14.5},
    .brandName = TextStyles::wordmark,
};

constexpr LoginSizes compact{
    .cardMaxWidth = 430,
    .cardRadius = 27,
    .cardPaddingHorizontal = 28,
    .cardPaddingVertical = 22,
    .cardSpacing = 9,
    // Already tight; a window this small scrolls the card instead.
    .cardSpacingBesideError = 9,
    .fieldHeight = 48,
    .brandLogoEdge = 70,
    .brandTagline = false,
    .signInButtonHeight = 54,
    .pageMarginHorizontal = 32,
    .pageMarginTop = 16,
    .pageMarginBottom = 14,
    .pageSpacing = 4,
    .heroGap = 32,
    .heroSpacing = 14,
    .heroTitlePixelSize = 58,
    .heroSubtitle = {18, QFont::Light, 0.3},
    .cardTitle = {27, QFont::DemiBold, 0.4},
    .cardSubtitle = {13},
    .brandName = {20, QFont::Bold, 5},
};

} // namespace

LoginLayoutChoice chooseLoginLayout(QSize body)
{
    if (body.width() < WindowWidths::phoneBelow)
        return {.mobile = true, .compact = true};
    return {.mobile = false, .compact = body.width() < WindowWidths::wideFrom || body.height() < WindowHeights::tallFrom};
}

const LoginSizes& loginSizes(bool isCompact)
{
    return isCompact ? compact : regular;
}

} // namespace corvane
