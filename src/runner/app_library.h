#pragma once

#include <QString>

namespace corvane {

// Loads the App library from `folder` and runs its entry routine. Returns an empty text on
// success, else one sentence saying what went wrong.
[[nodiscard]] QString startAppLibrary(const QString& folder);

} // namespace corvane
