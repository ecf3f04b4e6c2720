#pragma once

#include "core/theme/text_styles.h"

#include <QColor>
#include <QMargins>

// The whole look of the dashboard: one struct for each of its parts, which takes it by reference.
// Colours come from the palette (core/theme/theme_palette.h); the few the dashboard derives for
// itself are here.
namespace corvane {

// The navy of every panel, from its top to its bottom, and the warm light of its symbol tiles and
// of the welcome panel's corner.
struct DashboardSurfaceStyle {
    QColor fillTop;
    QColor fillBottom;
    QColor glow;
    qreal cardRadius;
    qreal tileRadius;
};

// The column of sections, centred, at most widestColumn wide inside the page's margins; narrower
// windows than compactBelow get the compact margins and hide the user's name.
struct DashboardPageStyle {
    int sectionGap;
    int widestColumn;
    QMargins regularMargins;
    QMargins compactMargins;
    int compactBelow;
};

struct DashboardTopBarStyle {
    QMargins margins;
    int spacing;
    int namesSpacing;
    int userSpacing;
    int monogramEdge;
    qreal monogramRadius;
    int lockSize;
    int longestUserName;
    TextStyle monogram;
    TextStyle product;
    TextStyle company;
    TextStyle user;
};

struct WelcomePanelStyle {
    int padding;
    int lineSpacing;
    int widestText;
    qreal radius;
    // The corner's light reaches this share of the panel's longer side.
    qreal glowReach;
    TextStyle greeting;
    TextStyle subtitle;
    // The secure-session pill: beside the texts, or this far below them.
    int badgeGap;
    QMargins badgeMargins;
    int badgeSpacing;
    int badgeGlyphSize;
    TextStyle badge;
};

// The headline figures: the cards, and the grid that lays them out by the width it has.
struct MetricCardStyle {
    int minimumHeight;
    int padding;
    int tileEdge;
    int tileGlyphSize;
    int arrowSize;
    int gapBelowTile;
    int lineSpacing;
    TextStyle title;
    TextStyle value;
};

struct MetricGridStyle {
    int gap;
    int fourColumnsFrom;
    int twoColumnsFrom;
};

struct StatusPanelStyle {
    int padding;
    int horizontalGap;
    int verticalGap;
};

struct StatusItemStyle {
    int width;
    int tileEdge;
    int tileGlyphSize;
    int gapAfterTile;
    int lineSpacing;
    TextStyle label;
    TextStyle value;
};

struct PlatformFooterStyle {
    TextStyle text;
    int verticalPadding;
};

struct DashboardErrorStyle {
    int cardWidth;
    int pageMargin;
    int cardPadding;
    int glyphSize;
    int glyphToTitle;
    int titleToMessage;
    int messageToActions;
    int actionSpacing;
    TextStyle title;
    TextStyle message;
};

struct DashboardLoadingStyle {
    int spinnerDiameter;
};

struct DashboardStyle {
    DashboardSurfaceStyle surface;
    DashboardPageStyle page;
    DashboardTopBarStyle topBar;
    WelcomePanelStyle welcome;
    MetricCardStyle metricCard;
    MetricGridStyle metricGrid;
    StatusPanelStyle statusPanel;
    StatusItemStyle statusItem;
    PlatformFooterStyle footer;
    DashboardErrorStyle error;
    DashboardLoadingStyle loading;
};

[[nodiscard]] const DashboardStyle& dashboardStyle();

} // namespace corvane
