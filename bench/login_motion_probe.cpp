// Shows the sign-in screen of a verified company in a 1280 x 800 window, as the program does, and
// measures its motion: the interval between painted frames during the entrance, and the process's
// CPU time over the seconds after it.
//   login_motion_probe motion   everything moves as it does for a user
//   login_motion_probe still    the same screen with every animation stopped after the entrance
// The company's server runs in this process (TLS on loopback, its authority trusted here only).
#include "app/app_routes.h"
#include "core/ui/animation/animation_controller.h"
#include "core/ui/navigation/navigator.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "support/fake_company_server.h"
#include "support/proxy_environment.h"
#include "support/test_certificate_authority.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace corvane;

namespace {

constexpr QSize windowSize{1280, 800};
constexpr int settleMs = 600;
constexpr int measureMs = 20000;

const CompanyConnection acme{.apiBaseUrl = "https://erp.acme.test/api/v1/",
                             .launchMode = CompanyLaunchMode::webErp,
                             .companyId = "6f1c2d3e-4a5b-4c6d-8e9f-0a1b2c3d4e5f",
                             .companyName = "Acme Trading"};

// Notes the moment of every frame the screen paints.
class FrameClock : public QObject {
public:
    explicit FrameClock(const QElapsedTimer& clock) : clock_(clock) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            const qint64 now = clock_.nsecsElapsed();
            // Several widgets of one frame paint within the same pass.
            if (frames.empty() || now - frames.back() > 2'000'000)
                frames.push_back(now);
        }
        return false;
    }

    std::vector<qint64> frames;

private:
    const QElapsedTimer& clock_;
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
         + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size() - 1) + 0.5))];
}

} // namespace

int main(int argc, char* argv[])
{
    const bool still = argc > 1 && QByteArray(argv[1]) == "still";
    QApplication application(argc, argv);
    test::trustTestCertificateAuthority();
    test::FakeCompanyServer server;
    test::ProxyEnvironment proxy(server.proxyUrl());
    server.serveHost(QStringLiteral("erp.acme.test"));
    server.route("GET", "/api/v1/company/bootstrap/",
                 std::move(test::FakeResponse::json(200, R"({"api_version": "1", "configured": true,
                     "company": {"id": 3, "name": "Acme Trading", "currency": "AFN"}})")
                               .header("x-k7-company-id", QByteArray::fromStdString(acme.companyId))));

    AppRoutes routes;
    Navigator window(routes);
    window.resize(windowSize);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "login_motion_probe: the window was never shown\n");
        return 1;
    }
    QElapsedTimer clock;
    FrameClock frames(clock);
    auto* screen = new LoginScreen(acme);
    screen->installEventFilter(&frames);
    clock.start();
    window.push(screen);

    // The entrance starts after the first frame, whose painting builds every cached picture; its
    // frames are those from its first tick on.
    const AnimationController& entrance = screen->state()->cinematicController();
    qint64 entranceStarted = -1;
    QObject::connect(&entrance, &AnimationController::ticked, [&] {
        if (entranceStarted < 0)
            entranceStarted = clock.nsecsElapsed();
    });
    if (!QTest::qWaitFor([&] { return entrance.value() >= 1; }, 30000)
        || !screen->state()->company().has_value()) {
        std::fprintf(stderr, "login_motion_probe: the entrance (at %.2f) or the company check (%s) never ended\n",
                     entrance.value(), qPrintable(screen->state()->companyError().value_or(QStringLiteral("pending"))));
        return 1;
    }
    const qint64 entranceEnded = clock.nsecsElapsed();
    std::vector<double> intervals;
    for (std::size_t index = 1; index < frames.frames.size(); ++index) {
        if (frames.frames[index - 1] >= entranceStarted && frames.frames[index] <= entranceEnded)
            intervals.push_back(double(frames.frames[index] - frames.frames[index - 1]) / 1e6);
    }
    if (still) {
        for (AnimationController* controller : window.findChildren<AnimationController*>())
            controller->stop();
    }

    QTest::qWait(settleMs);
    const std::size_t framesBefore = frames.frames.size();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer measured;
    measured.start();
    QTest::qWait(measureMs);
    const double cpu = cpuSeconds() - cpuBefore;
    const double wall = double(measured.nsecsElapsed()) / 1e9;

    std::printf("mode %s\n", still ? "still" : "motion");
    if (!intervals.empty()) {
        std::printf("reveal_frames %zu\nreveal_interval_p50_ms %.1f\nreveal_interval_p95_ms %.1f\n"
                    "reveal_interval_max_ms %.1f\n",
                    intervals.size() + 1, percentile(intervals, 0.5), percentile(intervals, 0.95),
                    percentile(intervals, 1.0));
    }
    std::printf("after_reveal_cpu_percent %.1f\nafter_reveal_frames_per_s %.1f\n", 100 * cpu / wall,
                double(frames.frames.size() - framesBefore) / wall);
    return 0;
}
