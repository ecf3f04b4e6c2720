#pragma once

#include "core/theme/text_styles.h"

#include <QColor>
#include <QMargins>

#include <optional>

// The whole look of the navigation shell: one struct for each of its parts, which takes it by
// reference. Colours come from the palette (core/theme/theme_palette.h); the washes the shell
// derives for itself are here.
namespace corvane {

// The ground every entry stands on: framed and filled when selected, a wash under the pointer,
// a ring with the keyboard focus.
struct EntryGroundStyle {
    qreal radius;
    qreal focusRingWidth;
    QColor hoverWash;
    QColor selectedFill;
};

// One painted row of a panel: a glyph, a title and room for a trailing glyph. Unset colours
// follow the muted ink, brightening on hover.
struct EntryStyle {
    int height;
    int leadingInset;
    int glyphSize;
    int gap;
    int trailingInset;
    int trailingSize;
    TextStyle title;
    std::optional<QColor> glyphColor = {};
    std::optional<QColor> titleColor = {};
};

// A module of the sidebar, its children indented under it.
struct ModuleTileStyle {
    EntryStyle row;
    EntryStyle selectedRow;
    EntryStyle child;
    int childIndent;
    int childSpacing;
};

struct MonogramStyle {
    int edge;
    qreal radius;
    // The letters' size, as a share of the edge.
    qreal letterShare;
};

struct BrandHeaderStyle {
    QMargins margins;
    int spacing;
    int lineSpacing;
    TextStyle name;
    TextStyle caption;
};

struct SidebarStyle {
    int width;
    int inset;
    int tileSpacing;
    // Above the fixed entries under the modules.
    int fixedEntriesTop;
    EntryStyle updateCenter;
    EntryStyle signOut;
    QMargins footerMargins;
    int footerSpacing;
    int footerGlyphSize;
};

struct RailButtonStyle {
    int edge;
    int glyphSize;
};

struct CompactRailStyle {
    int width;
    QMargins margins;
    QMargins listMargins;
    int buttonSpacing;
    int belowMonogram;
    int aboveFixedButtons;
    RailButtonStyle button;
};

struct PhoneTopBarStyle {
    int height;
    QMargins margins;
    int spacing;
    int lineSpacing;
    TextStyle name;
};

struct NavigationStyle {
    EntryGroundStyle ground;
    ModuleTileStyle module;
    MonogramStyle monogram;
    BrandHeaderStyle brandHeader;
    SidebarStyle sidebar;
    CompactRailStyle rail;
    PhoneTopBarStyle phoneTopBar;
};

[[nodiscard]] const NavigationStyle& navigationStyle();

} // namespace corvane
