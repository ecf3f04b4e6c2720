#pragma once

#include "core/theme/text_styles.h"
#include "core/theme/theme_palette.h"
#include "core/ui/animation/animation_interval.h"
#include "core/ui/effects/soft_shadow.h"

#include <QColor>
#include <QMargins>
#include <QPointF>
#include <QSize>

#include <chrono>

namespace corvane {

// The sign-in page's look, one struct per widget; each widget takes its struct by const reference
// from the layout that owns it.

// Colours that only the sign-in page paints with.
namespace LoginColours {
// The palest tone of the brand's metal, for sheens and light bands.
inline constexpr QColor paleGold = Theme::argb(0xFFFFF1C7);
// Light glancing across the polished metal.
inline constexpr QColor glint = Theme::argb(0xFFFFFFFF);
inline constexpr QColor steelBlue = Theme::argb(0xFF4A7BB0);
inline constexpr QColor shadow = Theme::argb(0xFF000000);
// Frosted glass, from its top-left corner to its bottom-right one.
inline constexpr QColor glassTop = Theme::argb(0xB8101C2F);
inline constexpr QColor glassBottom = Theme::argb(0xD6050B15);
inline constexpr QColor fieldFill = Theme::argb(0xB30A1525);
inline constexpr QColor fieldDisabledFill = Theme::argb(0x73081220);
inline constexpr QColor fieldBorder = Theme::divider;
inline const QColor fieldDisabledBorder = withOpacity(Theme::divider, 0.55);
// A button with nothing to do.
inline constexpr QColor buttonDisabledFill = Theme::argb(0xFF2B3442);
inline constexpr QColor buttonDisabledText = Theme::argb(0xFF9CA6B5);
// Darkening over the background picture: strongest, middle, lightest.
inline constexpr QColor veilDeep = Theme::argb(0xEB02070D);
inline constexpr QColor veilMid = Theme::argb(0x8C02070D);
inline constexpr QColor veilLight = Theme::argb(0x2E02070D);
} // namespace LoginColours

// Which arrangement of the sign-in page fits the body below the title bar.
struct LoginLayoutChoice {
    bool mobile = false;
    // The smaller set of sizes; the mobile card always uses it.
    bool compact = false;

    friend bool operator==(const LoginLayoutChoice&, const LoginLayoutChoice&) = default;
};

[[nodiscard]] LoginLayoutChoice chooseLoginLayout(QSize body);

struct OfficialLogoStyle {
    int edge;
    // Left around the square for the glow.
    int glowMargin;
    qreal cornerShare;
    qreal insetShare;
    qreal glowCornerExtra;
    qreal outlineWidth;
    qreal glowFade;
    // The entrance grows past its size, settles back, and untwists on the way.
    std::chrono::milliseconds entranceDuration;
    qreal entranceStartScale;
    qreal entrancePeakScale;
    qreal entranceStartTurns;
    Interval entranceGrowth;
    Interval entranceSettle;
    Interval entranceUntwist;
    // One breath out (and one back in), and one full cycle of the light sweep.
    std::chrono::milliseconds ambientDuration;
    std::chrono::milliseconds sweepDuration;
    std::chrono::milliseconds hoverDuration;
    qreal hoveredScale;
    qreal hoveredSlide;
    // The glow at the bottom and the top of a breath; hover adds to the gold one at once.
    SoftShadow restingGlowLow;
    SoftShadow restingGlowHigh;
    SoftShadow hoveredGlowLow;
    SoftShadow hoveredGlowHigh;
    SoftShadow paleGlowLow;
    SoftShadow paleGlowHigh;
    qreal outlineRest;
    qreal outlineBreath;
    qreal outlineHover;
    // The light band crosses while the sweep is inside this window of its cycle, turned a little
    // against the clock, from well left of the square to well right of it.
    qreal sweepBegin;
    qreal sweepEnd;
    qreal bandAngle;
    qreal bandWidthShare;
    qreal bandHeightShare;
    qreal bandTravelShare;
    SoftShadow bandGlow;
    // Along the band: clear at its ends, faint between, brightest in its middle.
    QColor bandClear;
    QColor bandFaint;
    QColor bandCore;
};

struct BrandBarStyle {
    OfficialLogoStyle logo;
    TextStyle name;
    TextStyle platform;
    TextStyle tagline;
    bool showsTagline;
    int ruleHeight;
    // Between the hairline and the names.
    int ruleGap;
    int namesSpacing;
};

struct MobileBrandStyle {
    OfficialLogoStyle logo;
    int spacing;
};

struct HeroTitleStyle {
    qreal pixelSize;
    // Left around the text for the glow.
    int glowPadding;
    int verticalPadding;
    QColor glow;
    qreal glowSigmaShare;     // of the type size
    qreal letterSpacingShare; // of the type size
};

// Where a capability chip stands: its opacity, its vertical shift as a share of its height, its scale.
struct CapabilityPose {
    qreal opacity;
    qreal slide;
    qreal scale;
};

struct CapabilityStyle {
    int columnWidth;
    // Room left of the column for the lit tile's glow: the chip is this much wider than its
    // column, which its layout takes back from the spacing before it.
    int glowRoom;
    int tileEdge;
    qreal tileRadius;
    int tileToText;
    int textSpacing;
    TextStyle title;
    int glyphSize;
    int litGlyphSize;
    qreal litBorderWidth;
    int underlineGap;
    int underlineThickness;
    qreal underlineLength;
    std::chrono::milliseconds fadeDuration;
    std::chrono::milliseconds entranceMoveDuration;
    std::chrono::milliseconds settleDuration;
    std::chrono::milliseconds tileDuration;
    std::chrono::milliseconds titleDuration;
    std::chrono::milliseconds underlineDuration;
    CapabilityPose hidden;
    CapabilityPose resting;
    CapabilityPose lifted;
    // Below the lifted tile, kept clear of the chip's top edge, where there is no room for it.
    SoftShadow tileGlow;
    QColor litTileBorder;
    QColor tileTop;
    QColor litTileTop;
    QColor litTileBottom;
};

struct HeroStyle {
    HeroTitleStyle title;
    CapabilityStyle capability;
    TextStyle subtitle;
    TextStyle welcome;
    TextStyle motto;
    int spacing;
    int maximumContentWidth;
    int accentRuleLength;
    int accentRuleThickness;
    int mottoSpacing;
    // Between two chips' columns, and between their rows.
    int capabilityGap;
    int capabilityRowGap;
    // From the panel's making until the first chip comes in; the others follow one by one, while
    // the panel is revealed.
    std::chrono::milliseconds firstCapabilityDelay;
    std::chrono::milliseconds capabilityStagger;
};

struct CompanyLogoStyle {
    int edge;
    qreal cornerRadius;
    int buildingGlyphSize;
};

struct CompanyBadgeStyle {
    CompanyLogoStyle logo;
    int maximumWidth;
    qreal cornerRadius;
    QMargins padding;
    int spacing;
    int namesSpacing;
    int spinnerDiameter;
    int ruleHeight;
    TextStyle name;
    TextStyle currency;
};

struct LoginTextFieldStyle {
    int height;
    int widthHint;
    qreal cornerRadius;
    int iconSize;
    int iconLeft;
    int iconToText;
    // The right margin alone, and beside a trailing button.
    int textRight;
    int textRightBesideButton;
    int textToButton;
    qreal borderWidth;
    qreal focusedBorderWidth;
    TextStyle text;
};

struct ShimmerStyle {
    qreal widthShare;
    qreal heightShare;
    // Turned this far counter-clockwise about its own centre.
    qreal slantRadians;
    SoftShadow halo;
    // Clear at the band's ends, at its peak in the middle.
    QColor lightClear;
    QColor lightPeak;
};

struct SignInButtonStyle {
    int height;
    int widthHint;
    qreal cornerRadius;
    int arrowSize;
    int signingInSpinner;
    int verifyingSpinner;
    TextStyle label;
    int paddingHorizontal;
    int spacing;
    // A sheen on the upper half gives the gold its polish.
    QColor sheenTop;
    QColor sheenBottom;
    QColor pressedShade;
    qreal focusRingWidth;
    qreal focusRingInset;
    qreal hoverScale;
    std::chrono::milliseconds scaleDuration;
    std::chrono::milliseconds decorationDuration;
    std::chrono::milliseconds shimmerPeriod;
    // Room for the grown picture: 1.2 % of a button up to 650 wide is under 4 px a side.
    QMargins scaleReach;
    SoftShadow restingGlow;
    SoftShadow hoveredGlow;
    ShimmerStyle shimmer;
};

struct SecurityPointStyle {
    int iconSize;
    TextStyle line;
    int spacing;
};

struct LoginCardStyle {
    LoginTextFieldStyle field;
    SignInButtonStyle button;
    SecurityPointStyle securityPoint;
    int maxWidth;
    qreal radius;
    int paddingHorizontal;
    int paddingVertical;
    int spacing;
    // Between the card's items while an error panel shows: the panel's height comes out of the
    // gaps, so that the card still fits the window's starting size without scrolling.
    int spacingBesideError;
    int headingSpacing;
    int dividerSpacing;
    TextStyle title;
    TextStyle subtitle;
    TextStyle divider;
    TextStyle closing;
    // The way back is a quiet link below the closing line, small enough that the card with an error
    // panel still fits the starting window.
    TextStyle chooseCompany;
    int chooseCompanyHeight;
    // The sheen down the glass's top, as a share of its height.
    qreal sheenDepth;
    QColor sheenTop;
    QColor sheenBottom;
};

struct GoldFrameStyle {
    // Left around the card for the glow and the shadow.
    int margin;
    // Beyond the card's corner radius.
    qreal cornerExtra;
    std::chrono::milliseconds breathLeg;
    SoftShadow dropShadow;
    SoftShadow exhaled;
    SoftShadow inhaled;
};

struct FooterStyle {
    TextStyle column;
    TextStyle values;
    TextStyle promise;
    int spacing;
};

// The arrangement from 600 wide.
struct DesktopPageStyle {
    int marginHorizontal;
    int marginTop;
    int marginBottom;
    // Between the brand bar, the main row and the footer.
    int spacing;
    int heroGap;
    int heroShares;
    int cardShares;
};

// The arrangement below 600 wide.
struct MobilePageStyle {
    MobileBrandStyle brand;
    int marginTop;
    int marginBottom;
    int spacing;
};

struct BackgroundStyle {
    // The entrance fades the picture in while it settles from this scale.
    qreal startScale;
};

struct AtmosphereGlowStyle {
    // The centre's distance from the body's left (or right) edge and from its top, and the diameter.
    QPointF centre;
    qreal diameter;
    QColor color;
    qreal strength;
};

struct AtmosphereStyle {
    AtmosphereGlowStyle blue;
    // Measured from the body's right edge.
    AtmosphereGlowStyle gold;
    // The gradient's middle stop, and its strength there as a share of the centre's.
    qreal middleStop;
    qreal middleStrength;
    // The strength of the layer at the start of its slow breathing.
    qreal restingOpacity;
    std::chrono::milliseconds breath;
    QPointF fullDrift;
};

// Where a region starts its entrance: offset as a share of its own size, and scale.
struct RevealStart {
    QPointF offset;
    qreal scale = 1;
};

// The login screen's entrance, run once by one controller: the background, the brand, the hero
// panel, the login card and the footer come in one after another.
struct RevealStyle {
    std::chrono::milliseconds duration;
    Interval backgroundStage;
    Interval brandStage;
    Interval heroStage;
    Interval loginStage;
    Interval footerStage;
    // The card's curve passes its resting place by up to a tenth of the way before it settles.
    qreal overshoot;
    RevealStart topBrandBar;
    RevealStart mobileBrand;
    RevealStart heroPanel;
    RevealStart desktopCard;
    RevealStart mobileCard;
    // The footer only fades in.
    RevealStart footer;
};

// The whole set of one arrangement, regular or compact. The page's parts take the struct they are
// laid out with, rather than a flag each would read its own way.
struct LoginStyle {
    DesktopPageStyle desktopPage;
    MobilePageStyle mobilePage;
    BrandBarStyle brandBar;
    HeroStyle hero;
    CompanyBadgeStyle companyBadge;
    LoginCardStyle card;
    GoldFrameStyle frame;
    FooterStyle footer;
    BackgroundStyle background;
    AtmosphereStyle atmosphere;
    // The blur of what lies behind the glass.
    qreal frostSigma;
    RevealStyle reveal;
};

[[nodiscard]] const LoginStyle& loginStyle(bool compact);

} // namespace corvane
