#include "runner/runner_window.h"

#include "runner/native_plugins.h"
#include "runner/view_controller.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace corvane {
namespace {

QSize marginsSize(const QMargins& frame)
{
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

QRect availableArea(const QScreen* screen)
{
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), RunnerWindow::startingSize);
}

} // namespace

QSize RunnerWindow::minimumFor(const QRect& available, const QMargins& frame)
{
    return minimumWindowSize.boundedTo(available.size() - marginsSize(frame)).expandedTo(QSize(1, 1));
}

QRect RunnerWindow::startingGeometryFor(const QRect& available, const QMargins& frame)
{
    const QSize size = startingSize.boundedTo(available.size() - marginsSize(frame)).expandedTo(minimumFor(available, frame));
    QRect content(QPoint(0, 0), size);
    content.moveCenter(available.marginsRemoved(frame).center());
    return content;
}

RunnerWindow::RunnerWindow(QWidget* parent) : QMainWindow(parent), viewController_(new ViewController)
{
    const QRect available = availableArea(QGuiApplication::primaryScreen());
    setGeometry(startingGeometryFor(available, {}));
    const QRect frame = geometry();
    setCentralWidget(viewController_);
    // Installing the content must not change the frame the window was given.
    setGeometry(frame);
    setWindowTitle(QString::fromUtf8(title));
    setMinimumSize(minimumFor(available, {}));
    registerNativePlugins(*viewController_);
}

void RunnerWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!screenWatched_ && windowHandle()) {
        screenWatched_ = true;
        // Once the move that took it there has landed.
        connect(windowHandle(), &QWindow::screenChanged, this, &RunnerWindow::fitScreen, Qt::QueuedConnection);
    }
    fitScreen();
}

// The window manager frames the window before it is first drawn; the frame may change later
// (a theme, a window manager that takes over). Fitted again, once it has been drawn.
bool RunnerWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Paint && windowHandle() && windowHandle()->frameMargins() != fittedFrame_) {
        fittedFrame_ = windowHandle()->frameMargins();
        QMetaObject::invokeMethod(this, &RunnerWindow::fitScreen, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void RunnerWindow::fitScreen()
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    fittedFrame_ = frame;
    const QRect available = availableArea(screen());
    setMinimumSize(minimumFor(available, frame));
    if (isMaximized() || isFullScreen())
        return;
    const QSize content = size().boundedTo(available.size() - marginsSize(frame));
    if (content != size())
        resize(content);
    QRect outer(frameGeometry().topLeft(), content + marginsSize(frame));
    if (!available.contains(outer)) {
        outer.moveLeft(std::clamp(outer.left(), available.left(), available.right() + 1 - outer.width()));
        outer.moveTop(std::clamp(outer.top(), available.top(), available.bottom() + 1 - outer.height()));
        move(outer.topLeft());
    }
}

} // namespace corvane
