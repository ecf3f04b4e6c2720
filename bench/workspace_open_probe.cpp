// Opens the demo company's workspace as a user would, in the program as it starts: picks the
// remembered company, waits a user's typing time on the sign-in, types the user and password and
// presses Enter. Prints the wall clock at Enter and the end marker, which `expression` reads from
// the page (milliseconds since the epoch, 0 until it is reached), then "ready", and stays until
// its input closes, so that its memory and CPU can be counted with the page shown.
//   workspace_open_probe <user> <password> <expression>
// With PROBE_SCREEN=start it is ready on the start screen; with PROBE_SCREEN=dashboard it signs in
// without a company connection instead and is ready once the dashboard shows.
#include "runner/app_library.h"
#include "runner/native_plugins.h"
#include "runner/runner_window.h"
#include "support/wait_until.h"
#include "support/window_user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLibrary>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <algorithm>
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

// Evaluates in the page through the helper library: it links the engine, which the program has
// loaded by then.
using PageQuery = void (*)(QWidget* webView, const QString& expression, void (*answer)(double value));
double endMarker = 0;

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: workspace_open_probe <user> <password> <expression>\n");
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
    const QByteArray screen = qgetenv("PROBE_SCREEN");
    const auto readyUntilInputCloses = [&application] {
        std::printf("ready\n");
        std::fflush(stdout);
        QSocketNotifier input(0, QSocketNotifier::Read);
        QObject::connect(&input, &QSocketNotifier::activated, &application, [] { QCoreApplication::exit(0); });
        return application.exec();
    };
    if (screen == "start") {
        if (!waitUntil([&] { return user.shown<QAbstractButton>("rememberedCompany"); }, 30s)) {
            std::fprintf(stderr, "workspace_open_probe: no start screen\n");
            return 1;
        }
        return readyUntilInputCloses();
    }
    const bool dashboard = screen == "dashboard";

    const char* const entry = dashboard ? "continueWithoutCompanyButton" : "rememberedCompany";
    if (!waitUntil([&] { return user.shown<QAbstractButton>(entry); }, 30s)
        || !corvane::test::WindowUser::click(user.shown<QAbstractButton>(entry))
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
    const QString expression = QString::fromLocal8Bit(argv[3]);
    const double enter = epochMs();
    // To the field's own line edit, where the sign-in listens for it.
    QTest::keyClick(user.shown("passwordField")->findChild<QLineEdit*>(), Qt::Key_Return);
    if (dashboard) {
        if (!waitUntil([&] { return user.shown<QWidget>([](const QWidget* w) { return w->inherits("corvane::DashboardView"); }); },
                       60s)) {
            std::fprintf(stderr, "workspace_open_probe: the dashboard did not show\n");
            return 1;
        }
        return readyUntilInputCloses();
    }

    QLibrary helper(QCoreApplication::applicationDirPath() + QStringLiteral("/libworkspace_page_timing.so"));
    // Asked again every few milliseconds until the page answers with the marker; the answer is the
    // page's own clock, so how often it is asked does not change the figure.
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, &application, [&] {
        QWidget* view = user.shown<QWidget>([](const QWidget* w) { return w->inherits("QWebEngineView"); });
        if (!view)
            return;
        if (const auto query = reinterpret_cast<PageQuery>(helper.resolve("corvaneEvaluateInPage")))
            query(view, expression, [](double at) { endMarker = std::max(endMarker, at); });
        else
            std::fprintf(stderr, "workspace_open_probe: %s\n", qPrintable(helper.errorString()));
    });
    ask.start(10ms);
    if (!waitUntil([] { return endMarker > 0; }, 60s)) {
        std::fprintf(stderr, "workspace_open_probe: the company's page did not load\n");
        return 1;
    }
    ask.stop();
    std::printf("enter_ms %.3f\nend_ms %.3f\n", enter, endMarker);
    return readyUntilInputCloses();
}
