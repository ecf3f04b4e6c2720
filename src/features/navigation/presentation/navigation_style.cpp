#include "features/navigation/presentation/navigation_style.h"

#include "core/theme/corvane_theme.h"
#include "core/theme/theme_palette.h"

namespace corvane {
namespace {

// The entries' common measure, which each kind below adjusts.
constexpr EntryStyle entry{.height = 48,
                           .leadingInset = 14,
                           .glyphSize = 22,
                           .gap = 12,
                           .trailingInset = 12,
                           .trailingSize = 20,
                           .title = {14}};

EntryStyle with(EntryStyle style, TextStyle title, std::optional<QColor> glyph = {}, std::optional<QColor> ink = {})
{
    style.title = title;
    style.glyphColor = glyph;
    style.titleColor = ink;
    return style;
}

} // namespace

const NavigationStyle& navigationStyle()
{
    static const NavigationStyle style{
        .ground = {.radius = 12,
                   .focusRingWidth = 1.5,
                   .hoverWash = withOpacity(Theme::gold, 0.07),
                   .selectedFill = withOpacity(Theme::gold, 0.13)},
        .module = {.row = entry,
                   .selectedRow = with(entry, {14, QFont::Bold}, Theme::gold, Theme::nearWhite),
                   .child = [] {
                       EntryStyle child = with(entry, {13}, Theme::deepGold);
                       child.height = 40;
                       child.glyphSize = 18;
                       return child;
                   }(),
                   .childIndent = 22,
                   .childSpacing = 2},
        .monogram = {.edge = 44, .radius = 12, .letterShare = 0.4},
        .brandHeader = {.margins = {20, 24, 20, 20},
                        .spacing = 14,
                        .lineSpacing = 3,
                        .name = {16, QFont::Bold, 1.6},
                        .caption = {10, QFont::DemiBold, 2.2}},
        .sidebar = {.width = 270,
                    .inset = 14,
                    .tileSpacing = 5,
                    .fixedEntriesTop = 10,
                    .updateCenter = with(entry, {14, QFont::DemiBold}, Theme::gold,
                                         CorvaneTheme::dark.colorScheme.onSurface),
                    .signOut = with(entry, {14, QFont::DemiBold}),
                    .footerMargins = {20, 12, 20, 18},
                    .footerSpacing = 8,
                    .footerGlyphSize = 16},
        .rail = {.width = 82,
                 .margins = {0, 24, 0, 18},
                 .listMargins = {0, 14, 0, 14},
                 .buttonSpacing = 8,
                 .belowMonogram = 20,
                 .aboveFixedButtons = 14,
                 .button = {.edge = 48, .glyphSize = 24}},
        .phoneTopBar = {.height = 64,
                        .margins = {10, 0, 16, 1},
                        .spacing = 10,
                        .lineSpacing = 2,
                        .name = {15, QFont::Bold, 1.4}},
    };
    return style;
}

} // namespace corvane
