#pragma once

#include <QString>

namespace corvane {

// The installed version as the program's package information plug-in reports it.
struct PackageInfo {
    QString version;
    QString buildNumber;

    // Empty texts when the program registered no package information.
    [[nodiscard]] static PackageInfo installed();
};

} // namespace corvane
