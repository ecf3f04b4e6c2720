#pragma once

#include <QDir>

namespace corvane::screenshots {

// Pictures of the update host's dialogs and progress panel in each of their states, reached with
// a coordinator over scripted services: on this platform the real chain refuses before any
// dialog would open.
void shootUpdateDialogs(const QDir& folder);

// The window of the offered update's dialog, left open until the program is stopped: for a test
// that reads the dialog as an assistive technology does.
int showUpdateDialog();

} // namespace corvane::screenshots
