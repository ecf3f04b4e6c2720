#pragma once

#include <QIcon>

class QWidget;

namespace corvane {

// The icon of the program's window, which window managers and task bars show (_NET_WM_ICON on
// X11): the icon theme's one of the desktop entry when the package installed it, else the brand
// logo at the sizes they ask for.
[[nodiscard]] QIcon applicationIcon();

// Gives the application that icon once `window`'s first frame is on screen: finding and drawing
// its pictures would otherwise delay that frame.
void setApplicationIconAfterFirstPaint(QWidget& window);

} // namespace corvane
