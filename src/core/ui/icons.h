#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

namespace corvane {

// Named symbols of the Material Icons font that ships inside the application.
enum class Icon : char16_t {
    add = 0xe145,
    apartment = 0xea40,
    arrowBack = 0xe5c4,
    arrowForward = 0xe5c8,
    business = 0xe0af,
    chevronRight = 0xe5cc,
    close = 0xe5cd,
    deleteOutline = 0xe92e,
    desktopWindows = 0xe30c,
    errorOutline = 0xe001,
    fingerprint = 0xe90d,
    groups = 0xf233,
    history = 0xe889,
    link = 0xe157,
    lockOutline = 0xe899,
    personOutline = 0xe7ff,
    queryStats = 0xe4fc,
    refresh = 0xe5d5,
    settingsSuggest = 0xf05e,
    shield = 0xe9e0,
    tag = 0xe9ef,
    verifiedUser = 0xe8e8,
    visibility = 0xe8f4,
    visibilityOff = 0xe8f5,
};

namespace Icons {

// The icon font at `pixelSize`; loaded from the application's resources on first use.
[[nodiscard]] QFont font(int pixelSize);
[[nodiscard]] QString glyph(Icon icon);
// The symbol drawn in `color`, with a greyed variant for the disabled state.
[[nodiscard]] QIcon icon(Icon icon, const QColor& color, int pixelSize = 24);

} // namespace Icons
} // namespace corvane
