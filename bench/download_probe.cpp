// A 1 GiB file handed out by a company page, served on loopback by the fake company server and
// saved by the workspace through the real web engine: prints the throughput, how far the process's
// resident memory rose above where it stood when the download began, and the main thread's
// longest stall (the largest gap between ticks of a 5 ms timer) while it streamed to disk.
#include "app/app_routes.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/screen.h"
#include "features/erp/presentation/downloads_panel.h"
#include "features/erp/presentation/embedded_erp_screen.h"
#include "features/erp/presentation/erp_workspace_state.h"
#include "features/erp/presentation/macos_erp_screen.h"
#include "features/erp/presentation/private_web_view.h"
#include "features/erp/presentation/workspace_downloads.h"
#include "support/engine_environment.h"
#include "support/fake_company_server.h"
#include "support/peak_memory.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>

using namespace corvane;
using namespace std::chrono_literals;

namespace {
constexpr qint64 fileBytes = qint64(1) << 30;
constexpr auto handoff = "https://erp.acme.test/corvane-one/sso/#ticket=AbCdEfGhIjKlMnOpQrStUvWxYz0123456789_-AbCdE";
} // namespace

int main(int argc, char* argv[])
{
    test::EngineEnvironment engine;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    if (!engine.start())
        return 1;
    test::FakeCompanyServer& server = engine.server();
    server.serveHost(QStringLiteral("erp.acme.test"));
    server.route("GET", "/corvane-one/sso/",
                 test::FakeResponse::html(200, "<a href='/app/big.bin' style='position:fixed;inset:0'>big</a>"));
    test::FakeResponse big;
    big.stream = test::FakeResponse::Stream{.chunk = QByteArray(256 * 1024, 'b'), .totalBytes = fileBytes};
    big.header("Content-Type", "application/octet-stream").header("Content-Disposition", "attachment; filename=big.bin");
    server.route("GET", "/app/big.bin", big);

    // On the disk the program runs from, not in a memory file system.
    QTemporaryDir folder(QDir::current().filePath(QStringLiteral("download-bench-XXXXXX")));
    AppRoutes routes;
    Navigator navigator(routes);
    navigator.resize(1100, 760);
    navigator.show();
    auto* host = new EmbeddedErpScreen(Uri::parse(handoff), QStringLiteral("Acme"),
                                       {.apiBaseUrl = "https://erp.acme.test/api/v1/",
                                        .launchMode = CompanyLaunchMode::webErp,
                                        .companyId = "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b",
                                        .companyName = "Acme"});
    navigator.removeAllAndPush(host);
    MacOSErpScreen* screen = host->workspace();
    const QString target = folder.filePath(QStringLiteral("big.bin"));
    screen->downloads()->setSaveDialog(
        [&](const QString&, QWidget*) { return std::optional(WorkspaceDownloads::Choice{target, false}); });
    if (!test::waitUntil([&] { return screen->webView() && !screen->state()->isLoading(); }, 30s)) {
        std::fprintf(stderr, "the workspace did not load\n");
        return 1;
    }

    qint64 longestStallMs = 0;
    QElapsedTimer sinceTick;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestStallMs = std::max(longestStallMs, sinceTick.restart());
    });
    const qint64 residentBefore = test::PeakMemory::residentBytes();
    (void)test::PeakMemory::reset();
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    ticks.start(5);
    // A page that has just loaded may not take a click yet: clicked again until the download shows.
    QWidget* surface = screen->webView()->view()->focusProxy();
    for (int attempt = 0; attempt < 30 && screen->downloadsPanel()->rows().isEmpty(); ++attempt) {
        QTest::mouseClick(surface, Qt::LeftButton, {}, surface->rect().center());
        (void)test::waitUntil([&] { return !screen->downloadsPanel()->rows().isEmpty(); }, 1s);
    }
    const bool saved = test::waitUntil(
        [&] {
            const auto rows = screen->downloadsPanel()->rows();
            return !rows.isEmpty() && !rows.first()->isRunning();
        },
        600s);
    const double seconds = double(clock.elapsed()) / 1000.0;
    ticks.stop();
    const qint64 peakGrowth = test::PeakMemory::peakBytes() - residentBefore;
    if (!saved || QFileInfo(target).size() != fileBytes) {
        std::fprintf(stderr, "the download did not complete: %lld bytes saved\n",
                     static_cast<long long>(QFileInfo(target).size()));
        return 1;
    }
    std::printf("throughput_MiB_per_s %.1f\n", double(fileBytes) / (1024.0 * 1024.0) / seconds);
    std::printf("peak_rss_growth_MiB %.1f\n", double(peakGrowth) / (1024.0 * 1024.0));
    std::printf("longest_main_thread_stall_ms %lld\n", static_cast<long long>(longestStallMs));
    std::printf("seconds %.1f\n", seconds);
    navigator.removeAllAndPush(new Screen);
    // Stops the server and puts the proxy settings back while the application still lives.
    QObject nothing;
    char silent[] = "-silent";
    char* quiet[] = {argv[0], silent};
    return engine.exec(nothing, 2, quiet);
}
