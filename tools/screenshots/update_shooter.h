#pragma once

#include <QDir>

namespace corvane::screenshots {

// Pictures of the update host's dialogs and progress panel in each of their states, reached with
// a coordinator over scripted services: on this platform the real chain refuses before any
// dialog would open.
void shootUpdateDialogs(const QDir& folder);

} // namespace corvane::screenshots
