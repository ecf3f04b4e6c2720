#include "features/auth/presentation/login_style.h"

#include "core/ui/widgets/window_widths.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;

const OfficialLogoStyle officialLogo{
    .edge = 82,
    .glowMargin = 16,
    .cornerShare = 0.23,
    .insetShare = 0.04,
    .glowCornerExtra = 3,
    .outlineWidth = 0.8,
    .glowFade = 12,
    .entranceDuration = 1450ms,
    .entranceStartScale = 0.86,
    .entrancePeakScale = 1.035,
    .entranceStartTurns = -0.012,
    .entranceGrowth = {0, 0.72, Curves::easeOutCubic},
    .entranceSettle = {0.72, 1, Curves::easeOut},
    .entranceUntwist = {0, 1, Curves::easeOutCubic},
    .ambientDuration = 5800ms,
    .sweepDuration = 4500ms,
    .hoverDuration = 260ms,
    .hoveredScale = 1.045,
    .hoveredSlide = -0.035,
    .restingGlowLow = {withOpacity(Theme::gold, 0.10), 18, 0.5, {}},
    .restingGlowHigh = {withOpacity(Theme::gold, 0.22), 32, 1.9, {}},
    .hoveredGlowLow = {withOpacity(Theme::gold, 0.20), 27, 1.5, {}},
    .hoveredGlowHigh = {withOpacity(Theme::gold, 0.32), 41, 2.9, {}},
    .paleGlowLow = {withOpacity(LoginColours::paleGold, 0.04), 42, 2, {}},
    .paleGlowHigh = {withOpacity(LoginColours::paleGold, 0.11), 60, 2, {}},
    .outlineRest = 0.13,
    .outlineBreath = 0.12,
    .outlineHover = 0.15,
    .sweepBegin = 0.12,
    .sweepEnd = 0.52,
    .bandAngle = -0.18,
    .bandWidthShare = 0.23,
    .bandHeightShare = 1.45,
    .bandTravelShare = 1.8,
    .bandGlow = {withOpacity(Theme::gold, 0.25), 16, 0, {}},
    .bandClear = withOpacity(LoginColours::paleGold, 0),
    .bandFaint = withOpacity(LoginColours::paleGold, 0.10),
    .bandCore = withOpacity(LoginColours::paleGold, 0.78),
};

OfficialLogoStyle logoOfEdge(int edge)
{
    OfficialLogoStyle logo = officialLogo;
    logo.edge = edge;
    return logo;
}

const CapabilityStyle capability{
    .columnWidth = 92,
    .glowRoom = 12,
    .tileEdge = 58,
    .tileRadius = 17,
    .tileToText = 12,
    .textSpacing = 2,
    .title = {14, QFont::DemiBold},
    .glyphSize = 27,
    .litGlyphSize = 29,
    .litBorderWidth = 1.6,
    .underlineGap = 4,
    .underlineThickness = 2,
    .underlineLength = 42,
    .fadeDuration = 650ms,
    .entranceMoveDuration = 650ms,
    .settleDuration = 260ms,
    .tileDuration = 260ms,
    .titleDuration = 240ms,
    .underlineDuration = 260ms,
    .hidden = {0, 0.18, 0.82},
    .resting = {1, 0, 1},
    .lifted = {1, -0.075, 1.065},
    .tileGlow = {withOpacity(Theme::gold, 0.34), 8, 0, QPointF(0, 9)},
    .litTileBorder = withOpacity(Theme::gold, 0.72),
    .tileTop = Theme::tileFill.lighter(135),
    .litTileTop = Theme::tileFill.lighter(210),
    .litTileBottom = Theme::tileFill.lighter(150),
};

const HeroTitleStyle heroTitle{
    .pixelSize = 78,
    .glowPadding = 22,
    .verticalPadding = 10,
    .glow = withOpacity(Theme::gold, 0.42),
    .glowSigmaShare = 0.12,
    .letterSpacingShare = 0.04,
};

HeroTitleStyle heroTitleOfSize(qreal pixelSize)
{
    HeroTitleStyle title = heroTitle;
    title.pixelSize = pixelSize;
    return title;
}

const CompanyBadgeStyle companyBadge{
    .logo = {.edge = 40, .cornerRadius = 11, .buildingGlyphSize = 22},
    .maximumWidth = 520,
    .cornerRadius = 18,
    .padding = {14, 12, 20, 12},
    .spacing = 12,
    .namesSpacing = 2,
    .spinnerDiameter = 16,
    .ruleHeight = 34,
    .name = {15, QFont::DemiBold},
    .currency = {12, QFont::Normal, 0.4},
};

const LoginTextFieldStyle textField{
    .height = 56,
    .widthHint = 280,
    .cornerRadius = 16,
    .iconSize = 21,
    .iconLeft = 18,
    .iconToText = 14,
    .textRight = 16,
    .textRightBesideButton = 8,
    .textToButton = 4,
    .borderWidth = 1.0,
    .focusedBorderWidth = 1.5,
    .text = {15},
};

LoginTextFieldStyle textFieldOfHeight(int height)
{
    LoginTextFieldStyle field = textField;
    field.height = height;
    return field;
}

const SignInButtonStyle signInButton{
    .height = 58,
    .widthHint = 280,
    .cornerRadius = 15,
    .arrowSize = 20,
    .signingInSpinner = 24,
    .verifyingSpinner = 16,
    .label = {15, QFont::Bold, 3},
    .paddingHorizontal = 16,
    .spacing = 12,
    .sheenTop = withOpacity(LoginColours::paleGold, 0.35),
    .sheenBottom = withOpacity(LoginColours::paleGold, 0),
    .pressedShade = withOpacity(LoginColours::shadow, 0.14),
    .focusRingWidth = 2,
    .focusRingInset = 4,
    .hoverScale = 1.012,
    .scaleDuration = 180ms,
    .decorationDuration = 220ms,
    .shimmerPeriod = 3400ms,
    .scaleReach = {4, 1, 4, 1},
    .restingGlow = {withOpacity(Theme::gold, 0.32), 20, 0, {0, 8}},
    .hoveredGlow = {withOpacity(Theme::gold, 0.48), 28, 1.5, {0, 8}},
    .shimmer = {.widthShare = 0.18,
                .heightShare = 1.7,
                .slantRadians = -0.2,
                .halo = {withOpacity(LoginColours::paleGold, 0.25), 14, 0, {}},
                .lightClear = withOpacity(LoginColours::glint, 0),
                .lightPeak = withOpacity(LoginColours::glint, 0.6)},
};

SignInButtonStyle signInButtonOfHeight(int height)
{
    SignInButtonStyle button = signInButton;
    button.height = height;
    return button;
}

const SecurityPointStyle securityPoint{.iconSize = 20, .line = {11, QFont::Normal, 0.3}, .spacing = 6};

const LoginCardStyle cardShared{
    .field = textField,
    .button = signInButton,
    .securityPoint = securityPoint,
    .maxWidth = 470,
    .radius = 32,
    .paddingHorizontal = 38,
    .paddingVertical = 30,
    .spacing = 14,
    .spacingBesideError = 10,
    .headingSpacing = 6,
    .dividerSpacing = 14,
    .title = {32, QFont::DemiBold, 0.4},
    .subtitle = {14.5},
    .divider = {10.5, QFont::DemiBold, 3},
    .closing = {12, QFont::Normal, 0.6},
    .chooseCompany = {13, QFont::DemiBold, 0.4},
    .chooseCompanyHeight = 32,
    .sheenDepth = 0.35,
    .sheenTop = withOpacity(LoginColours::paleGold, 0.07),
    .sheenBottom = withOpacity(LoginColours::paleGold, 0),
};

const HeroStyle heroShared{
    .title = heroTitle,
    .capability = capability,
    .subtitle = {22, QFont::Light, 0.3},
    .welcome = {15, QFont::DemiBold, 6},
    .motto = {12, QFont::DemiBold, 3.2},
    .spacing = 20,
    .maximumContentWidth = 650,
    .accentRuleLength = 44,
    .accentRuleThickness = 2,
    .mottoSpacing = 14,
    .capabilityGap = 14,
    .capabilityRowGap = 16,
    .firstCapabilityDelay = 1500ms,
    .capabilityStagger = 250ms,
};

const BrandBarStyle brandBarShared{
    .logo = officialLogo,
    .name = TextStyles::wordmark,
    .platform = {10.5, QFont::DemiBold, 2},
    .tagline = {11, QFont::Normal, 1.2},
    .showsTagline = true,
    .ruleHeight = 44,
    .ruleGap = 20,
    .namesSpacing = 4,
};

const LoginStyle regular{
    .desktopPage = {.marginHorizontal = 56,
                    .marginTop = 28,
                    .marginBottom = 22,
                    .spacing = 10,
                    .heroGap = 56,
                    .heroShares = 11,
                    .cardShares = 8},
    .mobilePage = {.brand = {.logo = logoOfEdge(92), .spacing = 4}, .marginTop = 12, .marginBottom = 20, .spacing = 12},
    .brandBar = brandBarShared,
    .hero = heroShared,
    .companyBadge = companyBadge,
    .card = cardShared,
    .frame = {.margin = 22,
              .cornerExtra = 2,
              .breathLeg = 5200ms,
              .dropShadow = {withOpacity(LoginColours::shadow, 0.55), 36, -6, {0, 16}},
              .exhaled = {withOpacity(Theme::gold, 0.07), 20, 1, {}},
              .inhaled = {withOpacity(Theme::gold, 0.18), 38, 2.5, {}}},
    .footer = {.column = {10.5, QFont::DemiBold, 1.4},
               .values = TextStyles::platformLine,
               .promise = {13, QFont::Normal, 0.4},
               .spacing = 16},
    .background = {.startScale = 1.045},
    .atmosphere = {.blue = {{70, 30}, 560, LoginColours::steelBlue, 0.26},
                   .gold = {{250, 130}, 300, Theme::gold, 0.16},
                   .middleStop = 0.45,
                   .middleStrength = 0.45,
                   .restingOpacity = 0.78,
                   .breath = 6500ms,
                   .fullDrift = {5, -3}},
    .frostSigma = 18,
    .reveal = {.duration = 4200ms,
               .backgroundStage = {0.0, 0.3, Curves::easeOutCubic},
               .brandStage = {0.12, 0.48, Curves::easeOutCubic},
               .heroStage = {0.28, 0.7, Curves::easeOutCubic},
               .loginStage = {0.48, 0.88, Curves::easeOutBack},
               .footerStage = {0.74, 1.0, Curves::easeOut},
               .overshoot = 1.1,
               .topBrandBar = {{-0.035, -0.035}, 1.0},
               .mobileBrand = {{0, -0.04}, 1.0},
               .heroPanel = {{-0.055, 0.015}, 1.0},
               .desktopCard = {{0.075, 0.015}, 0.965},
               .mobileCard = {{0, 0.045}, 0.975},
               .footer = {{0, 0}, 1.0}},
};

LoginStyle compactOf(LoginStyle style)
{
    style.desktopPage.marginHorizontal = 32;
    style.desktopPage.marginTop = 16;
    style.desktopPage.marginBottom = 14;
    style.desktopPage.spacing = 4;
    style.desktopPage.heroGap = 32;
    style.brandBar.logo = logoOfEdge(70);
    style.brandBar.name = {20, QFont::Bold, 5};
    style.brandBar.showsTagline = false;
    style.hero.title = heroTitleOfSize(58);
    style.hero.spacing = 14;
    style.hero.subtitle = {18, QFont::Light, 0.3};
    style.card.field = textFieldOfHeight(48);
    style.card.button = signInButtonOfHeight(54);
    style.card.maxWidth = 430;
    style.card.radius = 27;
    style.card.paddingHorizontal = 28;
    style.card.paddingVertical = 22;
    style.card.spacing = 9;
    // Already tight; a window this small scrolls the card instead.
    style.card.spacingBesideError = 9;
    style.card.title = {27, QFont::DemiBold, 0.4};
    style.card.subtitle = {13};
    return style;
}

const LoginStyle compact = compactOf(regular);

} // namespace

LoginLayoutChoice chooseLoginLayout(QSize body)
{
    if (body.width() < WindowWidths::phoneBelow)
        return {.mobile = true, .compact = true};
    return {.mobile = false, .compact = body.width() < WindowWidths::wideFrom || body.height() < WindowHeights::tallFrom};
}

const LoginStyle& loginStyle(bool isCompact)
{
    return isCompact ? compact : regular;
}

} // namespace corvane
