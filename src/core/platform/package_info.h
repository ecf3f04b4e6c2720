#pragma once

#include <QString>

#include <functional>

namespace corvane {

// The installed version as the program's package information plug-in reports it.
struct PackageInfo {
    QString version;
    QString buildNumber;

    // Empty texts when the program registered no package information.
    [[nodiscard]] static PackageInfo installed();
};

// Where a reader of the installed version gets it: `PackageInfo::installed` in the program, a
// stand-in in tests. It may throw when the version cannot be read.
using PackageInfoProvider = std::function<PackageInfo()>;

} // namespace corvane
