#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

class QPainter;
class QRectF;

namespace corvane {

// Named symbols of the Material Icons font that ships inside the application.
enum class Icon : char16_t {
    accountBalance = 0xe84f,
    accountBalanceWallet = 0xe850,
    add = 0xe145,
    analytics = 0xef3e,
    apartment = 0xea40,
    arrowBack = 0xe5c4,
    arrowForward = 0xe5c8,
    assignment = 0xe85d,
    barChart = 0xe26b,
    business = 0xe0af,
    chevronRight = 0xe5cc,
    close = 0xe5cd,
    cloudOff = 0xe2c1,
    creditScore = 0xeff1,
    dashboard = 0xe871,
    deleteOutline = 0xe92e,
    desktopWindows = 0xe30c,
    domain = 0xe7ee,
    download = 0xf090,
    errorOutline = 0xe001,
    expandLess = 0xe5ce,
    expandMore = 0xe5cf,
    fingerprint = 0xe90d,
    globe = 0xe80b,
    gridView = 0xe9b0,
    groups = 0xf233,
    history = 0xe889,
    inventory = 0xe179,
    inventoryBox = 0xe1a1,
    key = 0xe73c,
    keyboardReturn = 0xe31b,
    link = 0xe157,
    lockOutline = 0xe899,
    logout = 0xe9ba,
    manageAccounts = 0xf02e,
    menu = 0xe5d2,
    northEast = 0xf1e1,
    payments = 0xef63,
    person = 0xe7fd,
    personOutline = 0xe7ff,
    pointOfSale = 0xf17e,
    precisionManufacturing = 0xf049,
    priceChange = 0xf04a,
    queryStats = 0xe4fc,
    receipt = 0xe8b0,
    receiptLong = 0xef6e,
    refresh = 0xe5d5,
    replay = 0xe042,
    requestQuote = 0xf1b6,
    settingsSuggest = 0xf05e,
    shield = 0xe9e0,
    shoppingCart = 0xe8cc,
    showChart = 0xe6e1,
    southWest = 0xf1e5,
    systemUpdate = 0xe8d7,
    tag = 0xe9ef,
    trendingUp = 0xe8e5,
    verifiedUser = 0xe8e8,
    visibility = 0xe8f4,
    visibilityOff = 0xe8f5,
    warehouse = 0xebb8,
};

// How a symbol is drawn: filled as the font has it, or as the outline of that shape (the font
// has one style only, so an outlined symbol is traced from the filled one).
enum class GlyphStyle { filled, outlined };

struct Glyph {
    Icon icon;
    GlyphStyle style = GlyphStyle::filled;

    friend bool operator==(const Glyph&, const Glyph&) = default;
};

namespace Icons {

// The icon font at `pixelSize`; loaded from the application's resources on first use.
[[nodiscard]] QFont font(int pixelSize);
[[nodiscard]] QString glyph(Icon icon);
// The symbol drawn in `color`, with a greyed variant for the disabled state.
[[nodiscard]] QIcon icon(Icon icon, const QColor& color, int pixelSize = 24);
// Draws `glyph` centred in `box`, `pixelSize` high.
void paint(QPainter& painter, const QRectF& box, const Glyph& glyph, const QColor& color, int pixelSize);

} // namespace Icons
} // namespace corvane
