// How long the dashboard takes to build and to follow the window through its three layouts:
// one rebuild of the loaded page, and a resize drag of 60 steps across 1440 -> 560 -> 1440 pixels,
// each step laid out and painted as a frame would be.
#include "features/auth/models/auth_models.h"
#include "features/dashboard/models/dashboard_data.h"
#include "features/dashboard/presentation/dashboard_view.h"
#include "features/navigation/models/navigation_data.h"
#include "features/navigation/presentation/navigation_shell.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <memory>

namespace {

using namespace corvane;

constexpr int dragSteps = 60;
constexpr QSize widest{1440, 900};
constexpr int narrowest = 560;

const nlohmann::json dashboardAnswer = nlohmann::json::parse(R"({
    "company": {"name": "Acme Trading", "currency": "AFN"}, "sales": 1234567.5, "profit": 250340.25,
    "purchases": 880120, "forecast": 1500000, "customers": 1500, "products": 842, "warehouses": 6})");

nlohmann::json navigationAnswer()
{
    nlohmann::json modules = nlohmann::json::array();
    for (const char* key : {"dashboard", "accounting", "treasury", "sales", "purchases", "inventory", "production",
                            "customers", "reports", "users"}) {
        modules.push_back({{"key", key}, {"title", key}, {"icon", key}, {"route", std::string("/") + key + "/"},
                           {"children", {{{"key", "history"}, {"title", "History"}, {"icon", "history"}}}}});
    }
    return {{"modules", modules}, {"is_admin", true}};
}

const AuthUser user = AuthUser::fromJson({{"username", "amina"}, {"roles", {"Accountant", "Auditor"}},
                                          {"permissions", {"sales.view", "sales.edit"}}});

std::unique_ptr<QWidget> buildDashboard(const NavigationData& navigation)
{
    auto* view = new DashboardView(DashboardData::fromJson(dashboardAnswer), user);
    return std::make_unique<NavigationShell>(navigation, QStringLiteral("dashboard"), view);
}

// Lays `window` out at `size` and paints one frame of it.
void showFrame(QWidget& window, QSize size, QImage& frame)
{
    window.resize(size);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    frame = QImage(size, QImage::Format_ARGB32_Premultiplied);
    window.render(&frame);
}

void BM_DashboardRebuild(benchmark::State& state)
{
    const NavigationData navigation = NavigationData::fromJson(navigationAnswer());
    QImage frame;
    for (auto _ : state) {
        auto window = buildDashboard(navigation);
        window->show();
        showFrame(*window, widest, frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_DashboardRebuild)->Unit(benchmark::kMillisecond);

void BM_DashboardResizeDrag(benchmark::State& state)
{
    const NavigationData navigation = NavigationData::fromJson(navigationAnswer());
    auto window = buildDashboard(navigation);
    window->show();
    QImage frame;
    showFrame(*window, widest, frame);
    const int half = dragSteps / 2;
    for (auto _ : state) {
        for (int step = 1; step <= dragSteps; ++step) {
            const int distance = step <= half ? step : dragSteps - step;
            const int width = widest.width() - (widest.width() - narrowest) * distance / half;
            showFrame(*window, {width, widest.height()}, frame);
        }
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["steps"] = dragSteps;
}
BENCHMARK(BM_DashboardResizeDrag)->Unit(benchmark::kMillisecond);

} // namespace
