// Opens the demo company's workspace as a user would, in the program as it starts: picks the
// remembered company, waits a user's typing time on the sign-in, types the user and password and
// presses Enter. Prints the wall clock at Enter and at the first contentful paint of the company's
// page (from the page's own timing), in milliseconds since the epoch, then "ready", and stays
// until its input closes, so that its memory can be counted with the page shown.
//   workspace_open_probe <user> <password>
#include "runner/app_library.h"
#include "runner/native_plugins.h"
#include "runner/runner_window.h"
#include "support/wait_until.h"
#include "support/window_user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLibrary>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <ctime>

using namespace std::chrono_literals;

namespace {

double epochMs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Asks the page, through the helper library (it links the engine, which the program has loaded by
// then), for its first contentful paint; 0 while there is none.
using FirstPaintQuery = void (*)(QWidget* webView, void (*answer)(double epochMs));
double firstPaint = 0;

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: workspace_open_probe <user> <password>\n");
        return 2;
    }
    corvane::prepareWebViewBeforeStartUp();
    QApplication application(argc, argv);
    corvane::RunnerWindow window;
    if (const QString error = corvane::startAppLibrary(QCoreApplication::applicationDirPath()); !error.isEmpty()) {
        std::fprintf(stderr, "workspace_open_probe: %s\n", qPrintable(error));
        return 2;
    }
    window.show();
    const corvane::test::WindowUser user(&window);
    using corvane::test::waitUntil;

    if (!waitUntil([&] { return user.shown<QAbstractButton>("rememberedCompany"); }, 30s)
        || !corvane::test::WindowUser::click(user.shown<QAbstractButton>("rememberedCompany"))
        || !waitUntil([&] { return user.shown("signInButton") && user.shown("signInButton")->isEnabled(); }, 30s)) {
        std::fprintf(stderr, "workspace_open_probe: the company's sign-in did not open\n");
        return 1;
    }
    // A person takes longer than this to type a user and password.
    (void)waitUntil([] { return false; }, 2s);
    if (!user.type("usernameField", QString::fromLocal8Bit(argv[1]))
        || !user.type("passwordField", QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "workspace_open_probe: no sign-in fields\n");
        return 1;
    }
    const double enter = epochMs();
    QTest::keyClick(user.shown("passwordField"), Qt::Key_Return);

    QLibrary helper(QCoreApplication::applicationDirPath() + QStringLiteral("/libworkspace_page_timing.so"));
    const auto pageShown = [&] {
        QWidget* view = user.shown<QWidget>([](const QWidget* w) { return w->inherits("QWebEngineView"); });
        if (!view)
            return false;
        const auto query = reinterpret_cast<FirstPaintQuery>(helper.resolve("corvaneFirstContentfulPaint"));
        if (!query) {
            std::fprintf(stderr, "workspace_open_probe: %s\n", qPrintable(helper.errorString()));
            return false;
        }
        query(view, [](double at) { firstPaint = at; });
        return waitUntil([] { return firstPaint > 0; }, 100ms);
    };
    if (!waitUntil(pageShown, 60s)) {
        std::fprintf(stderr, "workspace_open_probe: the company's page was not painted\n");
        return 1;
    }
    std::printf("enter_ms %.3f\nfirst_paint_ms %.3f\nready\n", enter, firstPaint);
    std::fflush(stdout);
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [] { QCoreApplication::exit(0); });
    return application.exec();
}
