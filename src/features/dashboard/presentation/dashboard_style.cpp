/*
 * Holds the dashboard's look as one constant table of sizes, colours and text styles, grouped by
 * the part of the page that reads them. Widgets are handed a reference to their own group, so a
 * number changed here reaches each of its readers. The compact page and the grid's column steps
 * take their limits from WindowWidths instead of numbers of their own.
 */
#include "features/dashboard/presentation/dashboard_style.h"

#include "core/theme/theme_palette.h"
#include "core/ui/widgets/window_widths.h"

namespace corvane {

// Builds the table on the first call and returns the same object from then on. MetricCard and
// MetricGrid keep the reference they are given as a member, so the table has to outlive them; a
// function-local static does, while a returned copy would leave them dangling.
const DashboardStyle& dashboardStyle()
{
    // The named fields must stand in the order the header declares them. An int field left out
    // here becomes 0 without an error, so a size added to a struct needs its value in this table
    // too. Margins run left, top, right, bottom: the compact page's {16, 16, 16, 20} is deeper
    // only at the bottom.
    static const DashboardStyle style{
        .surface = {.fillTop = Theme::argb(0xFF0B1628),
                    .fillBottom = Theme::argb(0xFF08111F),
                    .glow = withOpacity(Theme::gold, 0.10),
                    .cardRadius = 18,
                    .tileRadius = 12},
        .page = {.sectionGap = 20,
                 .widestColumn = 1500,
                 .regularMargins = {32, 28, 32, 32},
                 .compactMargins = {16, 16, 16, 20},
                 .compactBelow = WindowWidths::compactBelow},
        .topBar = {.margins = {16, 14, 12, 14},
                   .spacing = 14,
                   .namesSpacing = 2,
                   .userSpacing = 6,
                   .monogramEdge = 44,
                   .monogramRadius = 12,
                   .lockSize = 16,
                   .longestUserName = 240,
                   .monogram = {16, QFont::Black, 0.5},
                   .product = {14, QFont::Bold, 2.6},
                   .company = {13},
                   .user = {13, QFont::DemiBold}},
        .welcome = {.padding = 28,
                    .lineSpacing = 8,
                    .widestText = 700,
                    .radius = 20,
                    .glowReach = 0.6,
                    .greeting = {30, QFont::Bold},
                    .subtitle = {14, QFont::Normal, 0.2},
                    .badgeGap = 20,
                    .badgeMargins = {14, 8, 16, 8},
                    .badgeSpacing = 8,
                    .badgeGlyphSize = 16,
                    .badge = {11, QFont::DemiBold, 1.8}},
        .metricCard = {.minimumHeight = 150,
                       .padding = 22,
                       .tileEdge = 44,
                       .tileGlyphSize = 22,
                       .arrowSize = 20,
                       .gapBelowTile = 18,
                       .lineSpacing = 6,
                       .title = {13, QFont::Medium, 0.3},
                       .value = {28, QFont::Bold}},
        .metricGrid = {.gap = 16, .fourColumnsFrom = WindowWidths::wideFrom, .twoColumnsFrom = WindowWidths::mediumFrom},
        .statusPanel = {.padding = 22, .horizontalGap = 28, .verticalGap = 18},
        .statusItem = {.width = 220,
                       .tileEdge = 38,
                       .tileGlyphSize = 19,
                       .gapAfterTile = 12,
                       .lineSpacing = 2,
                       .label = {11.5, QFont::Medium, 0.4},
                       .value = {14, QFont::DemiBold}},
        .footer = {.text = {12, QFont::Medium, 1.2}, .verticalPadding = 6},
        .error = {.cardWidth = 440,
                  .pageMargin = 24,
                  .cardPadding = 32,
                  .glyphSize = 48,
                  .glyphToTitle = 16,
                  .titleToMessage = 10,
                  .messageToActions = 24,
                  .actionSpacing = 8,
                  .title = {22, QFont::Bold},
                  .message = {14}},
        .loading = {.spinnerDiameter = 40},
    };
    return style;
}

} // namespace corvane
