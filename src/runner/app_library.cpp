#include "runner/app_library.h"

#include <QLibrary>

namespace corvane {

QString startAppLibrary(const QString& folder)
{
    QLibrary library(folder + QStringLiteral("/libApp.so"));
    if (!library.load())
        return QStringLiteral("cannot load the application library: %1").arg(library.errorString());
    using EntryRoutine = int (*)();
    const auto entry = reinterpret_cast<EntryRoutine>(library.resolve("corvaneAppMain"));
    if (!entry)
        return QStringLiteral("the application library %1 has no entry routine corvaneAppMain").arg(library.fileName());
    // The library stays loaded for the life of the process: its widgets live in the window.
    if (const int code = entry(); code != 0)
        return QStringLiteral("the application library failed to start (code %1)").arg(code);
    return {};
}

} // namespace corvane
