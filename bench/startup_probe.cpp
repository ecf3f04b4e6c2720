// Starts like the program does and exits right after the first frame of the first screen has been
// painted, printing the monotonic clock at that moment and the resident memory then.
//   startup_probe app      the real window with the App library loaded from beside the probe
//   startup_probe minimal  a bare Qt Widgets window of the same size, for comparison
#include "runner/app_library.h"
#include "runner/native_plugins.h"
#include "runner/runner_window.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Reports once, after the first paint of the watched widget has reached the screen.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first_frame_ns %lld\nrss_kb %ld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, residentKilobytes());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

// The deepest visible widget on the first screen: its paint completes the first frame.
QWidget* firstScreen(QWidget* window)
{
    QWidget* screen = window->findChild<QWidget*>(QStringLiteral("firstScreenProbe"));
    return screen ? screen : window;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool minimal = argc > 1 && std::strcmp(argv[1], "minimal") == 0;
    if (!minimal)
        corvane::prepareWebViewBeforeStartUp();
    QApplication application(argc, argv);
    FirstFrame probe;

    if (minimal) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("minimal"));
        window.resize(corvane::RunnerWindow::startingSize);
        window.installEventFilter(&probe);
        window.show();
        return application.exec();
    }

    corvane::RunnerWindow window;
    if (const QString error = corvane::startAppLibrary(QCoreApplication::applicationDirPath()); !error.isEmpty()) {
        std::fprintf(stderr, "startup_probe: %s\n", qPrintable(error));
        return 2;
    }
    // The start screen is the navigator's current page.
    QWidget* screen = nullptr;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (QByteArray(w->metaObject()->className()) == "corvane::StartScreen")
            screen = w;
    }
    (screen ? screen : firstScreen(&window))->installEventFilter(&probe);
    window.show();
    return application.exec();
}
