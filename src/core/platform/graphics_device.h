#pragma once

#include <QDir>

namespace corvane {

// Whether the web engine has a graphics device to draw with: a render node of the kernel's direct
// rendering manager, or the engine told to use OpenGL whatever its block list says. Without one,
// OpenGL is the CPU pretending to be a GPU (its driver alone takes tens of MiB), and the engine
// draws for less in plain software. Header only: the runner, which links nothing of the
// program's own, asks it too.
[[nodiscard]] inline bool hasGraphicsDevice()
{
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty()
        || qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--ignore-gpu-blocklist");
}

} // namespace corvane
