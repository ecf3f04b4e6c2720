// Starts like the program does and exits right after the first frame of the first screen has been
// painted, printing the monotonic clock at that moment and the resident memory then.
//   startup_probe app      the real window with the App library loaded from beside the probe
//   startup_probe minimal  a bare Qt Widgets window of the same size, for comparison
// With --mappings after either, it also prints the resident kilobytes of each mapped file then
// ("mapping_kb <kB> <file>", anonymous memory and the heap under their bracketed names).
#include "runner/app_library.h"
#include "runner/native_plugins.h"
#include "runner/runner_window.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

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

void printMappings()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    std::map<QByteArray, long> kilobytes;
    QByteArray name;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-') && !fields[0].endsWith(':'))
            name = fields.size() >= 6 ? fields[5] : QByteArrayLiteral("[anon]");
        else if (fields.size() >= 2 && fields[0] == "Rss:")
            kilobytes[name] += fields[1].toLong();
    }
    for (const auto& [file, size] : kilobytes)
        std::printf("mapping_kb %ld %s\n", size, file.constData());
}

// Reports once, as soon as the first paint of the watched widget has reached the screen. The
// window paints and flushes while it handles its expose: the report follows that handling. A paint
// outside an expose is flushed before control is back in the event loop: the report comes with
// the next event. Work the program queues for later turns (its update check starts on the turn
// after the first frame) is not counted.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(bool withMappings) : withMappings_(withMappings) {}

    void watch(QWidget* widget)
    {
        watched_ = widget;
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* target, QEvent* event) override
    {
        QWindow* window = watched_->window()->windowHandle();
        if (target == window && event->type() == QEvent::Expose && !inExpose_) {
            inExpose_ = true;
            QCoreApplication::sendEvent(target, event);
            inExpose_ = false;
            if (painted_)
                report();
            return true; // handled above
        }
        if (target == watched_ && event->type() == QEvent::Paint)
            painted_ = true;
        else if (painted_ && !inExpose_ && event->type() != QEvent::Paint)
            report();
        return false;
    }

private:
    // Nothing more runs once the figures are out.
    void report() const
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first_frame_ns %lld\nrss_kb %ld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, residentKilobytes());
        if (withMappings_)
            printMappings();
        std::fflush(stdout);
        std::_Exit(0);
    }

    bool withMappings_;
    QWidget* watched_ = nullptr;
    bool painted_ = false;
    bool inExpose_ = false;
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
    FirstFrame probe(argc > 2 && std::strcmp(argv[2], "--mappings") == 0);

    if (minimal) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("minimal"));
        window.resize(corvane::RunnerWindow::startingSize);
        probe.watch(&window);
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
    probe.watch(screen ? screen : firstScreen(&window));
    window.show();
    return application.exec();
}
