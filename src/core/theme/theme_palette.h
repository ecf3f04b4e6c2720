#pragma once

#include <QColor>
#include <QtGlobal>

namespace corvane {

// `color` with its alpha multiplied by `opacity`.
[[nodiscard]] inline QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(qBound(0.0, color.alphaF() * opacity, 1.0));
    return color;
}

// The one palette of the application: every colour it paints with is written here once. Paint code
// reads them from here, or by their role from the theme built on them (corvane_theme.h); colours
// derived for one screen live in that screen's style.
namespace Theme {

// A colour written as 0xAARRGGBB.
[[nodiscard]] constexpr QColor argb(quint32 value)
{
    return QColor(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>(value & 0xFF), static_cast<int>(value >> 24));
}

// The brand's metal, from its shadow to its highlight.
inline constexpr QColor gold = argb(0xFFD6B35A);
inline constexpr QColor lightGold = argb(0xFFF1D98A);
inline constexpr QColor deepGold = argb(0xFF9C7A32);

// Ink on the dark pages, strongest first.
inline constexpr QColor nearWhite = argb(0xFFF5F2EA);
inline constexpr QColor coolGrey = argb(0xFFA3AFBF);
inline constexpr QColor mutedGrey = argb(0xFF7A879A);

// The ground of a web page before it paints its own, and text on the workspace's cover.
inline constexpr QColor webPage = argb(0xFFFFFFFF);
inline constexpr QColor coverText = argb(0xFFFFFFFF);

// The tones of the dark scheme grown from the gold seed on the navy surface.
inline constexpr QColor onGold = argb(0xFF3D2F00);
inline constexpr QColor goldContainer = argb(0xFF584400);
inline constexpr QColor onGoldContainer = argb(0xFFFFE08B);
inline constexpr QColor onLightGold = argb(0xFF3A2F04);
inline constexpr QColor surface = argb(0xFF0A1424);
inline constexpr QColor onSurface = argb(0xFFEAE1D4);
inline constexpr QColor onSurfaceVariant = argb(0xFFCFC5B4);
inline constexpr QColor surfaceHigh = argb(0xFF16233A);
inline constexpr QColor outline = argb(0xFF989080);
inline constexpr QColor outlineVariant = argb(0xFF4D4639);
inline constexpr QColor onError = argb(0xFF690005);
// The ground of every signed-in screen, and the fill of its text fields.
inline constexpr QColor screenBackground = argb(0xFF050A12);
inline constexpr QColor textFieldFill = argb(0xFF111E31);

inline constexpr QColor error = argb(0xFFE06C75);
inline constexpr QColor errorText = argb(0xFFF4C7CB);
// Outcomes that went well, and cautions the user should read.
inline constexpr QColor success = argb(0xFF46C98B);
inline constexpr QColor warning = argb(0xFFE8B95B);

// The darkest navy: the sign-in page and the title bar above every page.
inline constexpr QColor loginPage = argb(0xFF02070D);
inline constexpr QColor divider = argb(0xFF26364C);

// Ink on gold.
inline constexpr QColor buttonText = argb(0xFF1A1405);

// Small rounded boxes holding a symbol or a company's identity.
inline constexpr QColor tileFill = argb(0xCC0A1424);
inline constexpr QColor badgeFill = argb(0xB30A1424);


// Gold strokes and washes, by how strongly they show.
inline const QColor rule = withOpacity(gold, 0.34);
inline const QColor glassBorder = withOpacity(gold, 0.42);
inline const QColor tileBorder = withOpacity(gold, 0.30);
inline const QColor badgeBorder = withOpacity(gold, 0.28);
inline const QColor cardBorder = withOpacity(gold, 0.16);
// Selected text, and a scroll bar's handle.
inline const QColor goldHighlight = withOpacity(gold, 0.45);

// The page dimmed behind an open drawer.
inline constexpr QColor scrim = argb(0xA602070D);

} // namespace Theme
} // namespace corvane
