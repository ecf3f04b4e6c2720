#include "runner/runner_window.h"

#include "runner/native_plugins.h"
#include "runner/view_controller.h"

#include <QGuiApplication>
#include <QScreen>

namespace corvane {
namespace {

// The starting frame: the usual size, shrunk to what the screen offers, centred on it.
QRect startingFrame()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), RunnerWindow::startingSize);
    const QSize size = RunnerWindow::startingSize.boundedTo(available.size())
                           .expandedTo(RunnerWindow::minimumWindowSize);
    QRect frame(QPoint(0, 0), size);
    frame.moveCenter(available.center());
    return frame;
}

} // namespace

RunnerWindow::RunnerWindow(QWidget* parent) : QMainWindow(parent), viewController_(new ViewController)
{
    setGeometry(startingFrame());
    const QRect frame = geometry();
    setCentralWidget(viewController_);
    // Installing the content must not change the frame the window was given.
    setGeometry(frame);
    setWindowTitle(QString::fromUtf8(title));
    setMinimumSize(minimumWindowSize);
    registerNativePlugins(*viewController_);
}

} // namespace corvane
