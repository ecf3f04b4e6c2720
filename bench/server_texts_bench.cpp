// How soon the window answers input once a server has sent absurd texts or lists: a company name
// of 20,000 and of 200,000 characters on the dashboard, 100,000 modules in the sidebar and the
// rail, a module with 100,000 children expanded, and a sign-in error of 1 MB under the login form. Each run times, from the moment the data reaches the screen, its layout, one painted
// frame and a click on one of its controls; the sign-in also times the failed request itself,
// whose answer carries the error over TLS on loopback. Budget: 250 ms each.
#include "app/app_routes.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/widgets/icon_button.h"
#include "features/auth/models/auth_models.h"
#include "features/auth/presentation/card/luxury_login_card.h"
#include "features/auth/presentation/card/luxury_text_field.h"
#include "features/auth/presentation/card/premium_sign_in_button.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "features/dashboard/models/dashboard_data.h"
#include "features/dashboard/presentation/dashboard_view.h"
#include "features/dashboard/presentation/top_bar.h"
#include "features/navigation/models/navigation_data.h"
#include "features/navigation/presentation/entry_button.h"
#include "features/navigation/presentation/navigation_shell.h"
#include "support/company_api_fixture.h"
#include "support/wait_until.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using namespace corvane;
using corvane::test::CompanyApiFixture;
using corvane::test::confirmedJson;
using corvane::test::FakeResponse;
using corvane::test::waitUntil;

constexpr QSize windowSize{1440, 900};

const AuthUser user = AuthUser::fromJson({{"username", "amina"}, {"roles", {"Accountant"}}});

// `count` modules, the first with `children` children.
nlohmann::json modules(int count, int children)
{
    nlohmann::json list = nlohmann::json::array();
    for (int n = 0; n < count; ++n)
        list.push_back({{"key", "m" + std::to_string(n)}, {"title", "Module " + std::to_string(n)}, {"icon", "sales"}});
    for (int n = 0; n < children; ++n)
        list[0]["children"].push_back({{"key", "c" + std::to_string(n)}, {"title", "Child " + std::to_string(n)}});
    return {{"modules", list}};
}

// Lays `window` out, paints one frame of it and clicks `control` in it.
void frameAndClick(QWidget& window, QWidget* control)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&frame);
    QTest::mouseClick(control, Qt::LeftButton);
    benchmark::DoNotOptimize(frame.constBits());
}

// The sidebar entry a screen reader calls `name`.
QWidget* entryNamed(const QWidget& window, const QString& name)
{
    for (EntryButton* entry : window.findChildren<EntryButton*>()) {
        if (entry->accessibleName() == name)
            return entry;
    }
    return nullptr;
}

// The dashboard of the company `name` inside a shell of the given modules, in a window of `size`;
// with `expandFirst` the first module is expanded before the refresh button is clicked.
void showDashboard(benchmark::State& state, const std::string& name, const nlohmann::json& navigationAnswer,
                   QSize size, bool expandFirst)
{
    const NavigationData navigation = NavigationData::fromJson(navigationAnswer);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // The window has its size before the screen comes, as in the program.
        QWidget window;
        window.resize(size);
        auto* view = new DashboardView(DashboardData::fromJson({{"company", {{"name", name}, {"currency", "AFN"}}}}),
                                       user);
        auto* shell = new NavigationShell(navigation, QStringLiteral("dashboard"), view, &window);
        shell->resize(size);
        window.show();
        if (expandFirst) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            frameAndClick(window, entryNamed(window, QStringLiteral("Module 0")));
        }
        frameAndClick(window, view->findChild<TopBar*>()->refreshButton());
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.counters["entries built"] = double(window.findChildren<QAbstractButton*>().size());
        qsizetype longest = 0;
        for (const QLabel* label : window.findChildren<QLabel*>())
            longest = std::max(longest, label->text().size());
        state.counters["longest label"] = double(longest);
    }
}

void BM_DashboardCompanyName(benchmark::State& state)
{
    showDashboard(state, std::string(std::size_t(state.range(0)), 'A'), modules(10, 0), windowSize, false);
}
BENCHMARK(BM_DashboardCompanyName)->Arg(20'000)->Arg(200'000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NavigationModules(benchmark::State& state)
{
    // Sidebar, rail: the desktop and the tablet layout.
    showDashboard(state, "Acme Trading", modules(int(state.range(0)), 0), {int(state.range(1)), 900}, false);
}
BENCHMARK(BM_NavigationModules)->Args({100'000, 1440})->Args({100'000, 800})->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ExpandedChildren(benchmark::State& state)
{
    showDashboard(state, "Acme Trading", modules(1, int(state.range(0))), windowSize, true);
}
BENCHMARK(BM_ExpandedChildren)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SignInError(benchmark::State& state)
{
    CompanyApiFixture api;
    api.server.route("GET", "/api/v1/company/bootstrap/", confirmedJson(R"({"api_version": "1", "configured": true,
        "company": {"id": 3, "name": "Acme Trading", "currency": "AFN"}})"));
    // Words, which a label wraps line by line.
    const QByteArray detail = QByteArray("no such user ").repeated(state.range(0) / 13);
    api.server.route("POST", "/api/v1/auth/login/", FakeResponse::json(401, R"({"detail": ")" + detail + R"("})"));
    const CompanyConnection acme{CompanyApiFixture::baseUrl, CompanyLaunchMode::webErp,
                                 CompanyApiFixture::companyId.toStdString(), "Acme"};
    AppRoutes routes;
    for (auto _ : state) {
        Navigator navigator(routes);
        auto* screen = new LoginScreen(acme);
        navigator.push(screen);
        navigator.resize(windowSize);
        navigator.show();
        if (!waitUntil([&] { return screen->state()->formEnabled(); })) {
            state.SkipWithError("the company check did not pass");
            return;
        }
        LuxuryLoginCard* card = screen->card();
        QTest::keyClicks(card->usernameField()->edit(), QStringLiteral("amina"));
        QTest::keyClicks(card->passwordField()->edit(), QStringLiteral("secret"));
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(card->signInButton(), Qt::LeftButton);
        if (!waitUntil([&] { return screen->state()->signInError().has_value(); }, std::chrono::minutes(10))) {
            state.SkipWithError("no sign-in error");
            return;
        }
        frameAndClick(navigator, screen->card()->passwordField()->edit());
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.counters["error characters"] = double(screen->state()->signInError()->size());
    }
}
BENCHMARK(BM_SignInError)->Arg(1 << 20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
