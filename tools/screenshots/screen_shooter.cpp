#include "screen_shooter.h"

#include "app/corvane_one_app.h"
#include "app/web_view_module.h"
#include "core/platform/plugin_channel.h"
#include "core/ui/animation/animation_controller.h"
#include "core/ui/animation/animation_driver.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/routes.h"
#include "core/uri/uri.h"
#include "features/auth/presentation/brand/official_logo.h"
#include "features/auth/presentation/card/luxury_login_card.h"
#include "features/auth/presentation/card/luxury_text_field.h"
#include "features/auth/presentation/card/premium_sign_in_button.h"
#include "features/auth/presentation/hero/capability.h"
#include "features/auth/presentation/hero/company_logo.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "features/company/data/api_client.h"
#include "features/dashboard/presentation/dashboard_error.h"
#include "features/dashboard/presentation/dashboard_loading.h"
#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/erp/presentation/embedded_erp_screen.h"
#include "features/erp/presentation/erp_cover.h"
#include "features/erp/presentation/macos_erp_screen.h"
#include "features/erp/presentation/private_web_view.h"
#include "features/navigation/presentation/navigation_shell.h"
#include "features/start/data/remembered_companies.h"
#include "features/update/presentation/update_center_screen.h"
#include "support/test_certificate_authority.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QWebEngineView>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace corvane::screenshots {
namespace {

constexpr QSize desktopSize{1280, 800};
// Narrower than the regular sign-in layout allows, wider than its mobile one.
constexpr QSize compactSize{960, 680};
constexpr QSize phoneSize{390, 844};
// The smallest window the program allows.
constexpr QSize smallestWindowSize{900, 650};
// The dashboard's three layouts: the sidebar, the rail, and (narrower than any desktop window may
// be, so the screen alone) the top bar with its drawer.
constexpr QSize dashboardDesktopSize{1440, 900};
constexpr QSize dashboardTabletSize{900, 700};
constexpr QSize dashboardPhoneSize{560, 800};
// How long a state may take before the run gives up on it: far above what any takes.
constexpr int stateTimeLimitMs = 60000;

const CompanyConnection acme{.apiBaseUrl = "https://erp.acme.test/api/v1/",
                             .launchMode = CompanyLaunchMode::webErp,
                             .companyId = "6f1c2d3e-4a5b-4c6d-8e9f-0a1b2c3d4e5f",
                             .companyName = "Acme Trading"};

CompanyConnection demoCompany()
{
    return {.apiBaseUrl = demo::companyApiBaseUrl,
            .launchMode = CompanyLaunchMode::webErp,
            .companyId = demo::companyId.toStdString(),
            .companyName = demo::companyName};
}

const QByteArray bootstrapPath = "/api/v1/company/bootstrap/";
const QByteArray dashboardPath = "/api/v1/dashboard/";

const AuthUser dashboardUser = AuthUser::fromJson({{"id", 7}, {"username", "amina.rahimi"},
    {"is_superuser", true}, {"roles", {"Finance Manager", "Auditor"}},
    {"permissions", {"sales.view", "sales.edit", "accounting.view", "inventory.view", "reports.view"}}});

// Where the demo's web workspace lands after the hand-off.
const QString invoicesPath = QStringLiteral("/erp/invoices/");
// The colours the workspace waits for (the demo ERP's style sheet and logo): seen in the view,
// the invoices page has been drawn with its logo.
const QColor pageBarColour(0x17, 0x45, 0x6b);
const QColor pageCanvasColour(0xf4, 0xf6, 0xf9);
const QColor logoGoldColour(0xf2, 0xb3, 0x3d);
// Around the logo at the start of the page's bar.
constexpr QRect pageLogoArea{20, 5, 46, 46};

// An answer of the scripted company's server, with its confirmation header.
test::FakeResponse confirmed(int status, QByteArray body)
{
    return std::move(test::FakeResponse::json(status, std::move(body))
                         .header("x-k7-company-id", QByteArray::fromStdString(acme.companyId)));
}

template <typename Condition>
void waitFor(const std::string& state, Condition condition)
{
    if (!QTest::qWaitFor(condition, stateTimeLimitMs))
        throw std::runtime_error(state + " never came");
}

// Sizes the root, then lets it lay out and paint at that size.
void resizeRoot(CorvaneOneApp& root, QSize size)
{
    root.resize(size);
    QCoreApplication::processEvents();
    if (root.size() != size)
        throw std::runtime_error(QStringLiteral("the root cannot take the size %1x%2")
                                     .arg(size.width())
                                     .arg(size.height())
                                     .toStdString());
}

bool shows(const QImage& image, QPoint point, const QColor& colour)
{
    return image.valid(point) && image.pixelColor(point) == colour;
}

// Whether some pixel of `area` is near `colour`, as an image drawn smooth shows it.
bool showsNear(const QImage& image, const QRect& area, const QColor& colour)
{
    constexpr int tolerance = 24;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            if (std::abs(seen.red() - colour.red()) <= tolerance && std::abs(seen.green() - colour.green()) <= tolerance
                && std::abs(seen.blue() - colour.blue()) <= tolerance)
                return true;
        }
    }
    return false;
}

// Whether the view shows the invoices page drawn whole: its bar at the top left with the logo
// in it, the canvas beside the content at the bottom right. Until the engine has drawn the
// page the view is blank, and the hand-off page before it has neither bar nor logo.
bool showsInvoicesPage(QWidget& view)
{
    const QImage image = view.grab().toImage();
    return shows(image, {4, 4}, pageBarColour) && showsNear(image, pageLogoArea, logoGoldColour)
        && shows(image, {image.width() - 40, image.height() - 5}, pageCanvasColour);
}

} // namespace

ScreenShooter::ScreenShooter(QDir folder) : folder_(std::move(folder))
{
    test::trustTestCertificateAuthority();
    // The workspace is linked in, where the program loads it from its library.
    WebViewModule::setLoader([] {
        return +[](const Uri& handoffUri, const QString& companyName, const CompanyConnection& connection,
                   const WorkspaceOptions& options) -> Screen* {
            return new EmbeddedErpScreen(handoffUri, companyName, connection, options);
        };
    });
    scripted_.serveHost(QString::fromLatin1("erp.acme.test"));
    scripted_.route("GET", bootstrapPath,
                    confirmed(200, R"({"api_version": "1", "configured": false, "company": null})"));
    reach(demo_.proxyUrl());
}

void ScreenShooter::reach(const QByteArray& proxyUrl)
{
    // The settings go back before the next ones are read and put in their place.
    proxy_.reset();
    proxy_.emplace(proxyUrl);
}

void ScreenShooter::shootEveryScreen()
{
    // A caret that blinks or a pointer that hovers would differ from run to run.
    QApplication::setCursorFlashTime(0);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        QCursor::setPos(screen->geometry().bottomRight());

    // The start screen reads the list when it is made, so the list comes first; the demo company
    // is the one used last.
    RememberedCompanies remembered(RememberedCompanies::defaultFilePath());
    if (!remembered.remember(acme) || !remembered.remember(demoCompany()))
        throw std::runtime_error("start: the remembered companies could not be written");

    CorvaneOneApp root;
    root.setGeometry(QRect(QPoint(0, 0), desktopSize));
    root.show();
    if (!QTest::qWaitForWindowExposed(&root))
        throw std::runtime_error("start: the window was never shown");
    save(root, QStringLiteral("start"));

    AnimationDriver& motion = AnimationDriver::of(&root);
    motion.setClock([this] { return motionTime_; });
    settleLogin(root, *openLogin(root, CompanyCheck::verified));
    save(root, QStringLiteral("login_verified"));
    // Without a company connection: no title bar, the way back to the start below the card.
    settleLogin(root, *openDemoLogin(root, std::nullopt));
    save(root, QStringLiteral("login_without_company"));
    settleLogin(root, *openLogin(root, CompanyCheck::failed));
    save(root, QStringLiteral("login_failed"));
    LoginScreen* refused = openLogin(root, CompanyCheck::verified);
    settleLogin(root, *refused);
    failSignIn(root, *refused);
    save(root, QStringLiteral("login_signin_failed"));
    shootLoginMotion(root);

    resizeRoot(root, compactSize);
    settleLogin(root, *openLogin(root, CompanyCheck::verified));
    save(root, QStringLiteral("login_compact"));

    resizeRoot(root, smallestWindowSize);
    settleLogin(root, *openLogin(root, CompanyCheck::failed));
    save(root, QStringLiteral("login_failed_small"));

    // Smaller than any desktop window may be: the screen alone, as a phone shows it.
    resizeRoot(root, phoneSize);
    LoginScreen* phone = openLogin(root, CompanyCheck::verified);
    settleLogin(root, *phone);
    save(*phone, QStringLiteral("login_mobile"));
    motion.setClock([] { return std::chrono::steady_clock::now().time_since_epoch(); });

    resizeRoot(root, desktopSize);
    shootWorkspace(root);
    shootUpdateCenter(root);
    shootDashboard(root);
}

LoginScreen* ScreenShooter::openLogin(CorvaneOneApp& root, CompanyCheck check)
{
    if (check == CompanyCheck::verified)
        return openDemoLogin(root, demoCompany());
    reach(scripted_.proxyUrl());
    auto* screen = new LoginScreen(acme);
    // As the start screen opens it.
    root.navigator()->replace(screen);
    const LoginState& state = *screen->state();
    waitFor("login: the failed company check", [&] { return state.companyError().has_value(); });
    // The relayout for the new state is posted; a grab does not run it.
    QCoreApplication::processEvents();
    return screen;
}

LoginScreen* ScreenShooter::openDemoLogin(CorvaneOneApp& root, const std::optional<CompanyConnection>& connection)
{
    reach(demo_.proxyUrl());
    auto* screen = new LoginScreen(connection);
    // As the start screen opens it.
    root.navigator()->replace(screen);
    const LoginState& state = *screen->state();
    waitFor("login: the verified company", [&] { return state.company().has_value(); });
    QList<CompanyLogo*> logos;
    waitFor("login: the company's logo", [&] {
        logos = screen->findChildren<CompanyLogo*>();
        return !logos.isEmpty()
            && std::ranges::none_of(logos, [](const CompanyLogo* logo) { return logo->look() == CompanyLogo::Look::waiting; });
    });
    if (!std::ranges::all_of(logos, [](const CompanyLogo* logo) { return logo->look() == CompanyLogo::Look::image; }))
        throw std::runtime_error("login: the demo company's logo did not load");
    // The relayout for the new state is posted; a grab does not run it.
    QCoreApplication::processEvents();
    return screen;
}

Screen* ScreenShooter::signInAsDemoUser(CorvaneOneApp& root, LoginScreen& screen, const std::string& shot)
{
    const QPointer<LoginScreen> login(&screen);
    LuxuryLoginCard& card = *screen.card();
    QTest::keyClicks(card.usernameField()->edit(), QString::fromLatin1(demo::userName));
    QTest::keyClicks(card.passwordField()->edit(), QString::fromLatin1(demo::userPassword));
    QTest::mouseClick(card.signInButton(), Qt::LeftButton);
    const Navigator& navigator = *root.navigator();
    waitFor(shot + ": the demo user's sign-in", [&] {
        return navigator.currentScreen() != login.data() || login->state()->signInError().has_value();
    });
    if (navigator.currentScreen() == login.data())
        throw std::runtime_error(shot + ": the demo refused its user: " + login->state()->signInError()->toStdString());
    return navigator.currentScreen();
}

void ScreenShooter::failSignIn(CorvaneOneApp& root, LoginScreen& screen)
{
    LuxuryLoginCard& card = *screen.card();
    QTest::keyClicks(card.usernameField()->edit(), QString::fromLatin1(demo::userName));
    QTest::keyClicks(card.passwordField()->edit(), QStringLiteral("not-the-password"));
    QTest::mouseClick(card.signInButton(), Qt::LeftButton);
    const LoginState& state = *screen.state();
    waitFor("login: the refused sign-in", [&] { return state.signInError().has_value(); });
    // The button's way back from its busy look.
    advanceMotion(root, std::chrono::milliseconds(600));
}

void ScreenShooter::advanceMotion(CorvaneOneApp& root, std::chrono::milliseconds by)
{
    // In frames, as the screen sees time pass: what a frame sets off starts at that frame.
    constexpr std::chrono::milliseconds frame{16};
    for (std::chrono::milliseconds left = by; left.count() > 0; left -= frame) {
        motionTime_ += std::min(left, frame);
        AnimationDriver::of(&root).tick();
    }
    QCoreApplication::processEvents();
}

void ScreenShooter::settleLogin(CorvaneOneApp& root, LoginScreen& screen)
{
    waitFor("login: the entrance under way", [&] { return screen.state()->cinematicController().isAnimating(); });
    // Past the entrance and the logo's, before the logo's light sweep comes round again.
    advanceMotion(root, std::chrono::milliseconds(4800));
}

void ScreenShooter::shootLoginMotion(CorvaneOneApp& root)
{
    LoginScreen* screen = openLogin(root, CompanyCheck::verified);
    waitFor("login: the entrance under way", [&] { return screen->state()->cinematicController().isAnimating(); });
    std::chrono::milliseconds shown{0};
    for (const std::chrono::milliseconds moment :
         {std::chrono::milliseconds(0), std::chrono::milliseconds(600), std::chrono::milliseconds(1200),
          std::chrono::milliseconds(2000), std::chrono::milliseconds(3000), std::chrono::milliseconds(4200)}) {
        advanceMotion(root, moment - shown);
        shown = moment;
        save(root, QStringLiteral("login_reveal_%1ms").arg(moment.count(), 4, 10, QLatin1Char('0')));
    }
    advanceMotion(root, std::chrono::milliseconds(600));

    // As the pointer over each of them shows it, once their hover motion has run.
    const std::pair<QWidget*, QString> hovered[] = {
        {screen->findChild<OfficialLogo*>(), QStringLiteral("login_hover_logo")},
        {screen->card()->signInButton(), QStringLiteral("login_hover_button")},
        {screen->findChild<Capability*>(), QStringLiteral("login_hover_chip")},
    };
    for (const auto& [widget, name] : hovered) {
        const QPointF middle = QRectF(widget->rect()).center();
        QEnterEvent enter(middle, widget->mapTo(&root, middle), widget->mapToGlobal(middle));
        QApplication::sendEvent(widget, &enter);
        advanceMotion(root, std::chrono::milliseconds(300));
        save(root, name);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
        advanceMotion(root, std::chrono::milliseconds(300));
    }
}

void ScreenShooter::shootWorkspace(CorvaneOneApp& root)
{
    LoginScreen& login = *openDemoLogin(root, demoCompany());
    auto* screen = qobject_cast<EmbeddedErpScreen*>(signInAsDemoUser(root, login, "workspace"));
    if (!screen)
        throw std::runtime_error("workspace: the sign-in did not open the web workspace");
    const MacOSErpScreen& workspace = *screen->workspace();
    waitFor("workspace: the invoices page", [&] {
        return workspace.webView() && !workspace.progressBar()->isVisible() && !workspace.cover()->isVisible()
            && workspace.webView()->view()->url().path() == invoicesPath
            && showsInvoicesPage(*workspace.webView()->view());
    });
    save(root, QStringLiteral("workspace"));
}

void ScreenShooter::shootUpdateCenter(CorvaneOneApp& root)
{
    // As the program's package plug-in publishes it.
    PluginChannel::publish(PluginChannel::packageInfo, "version", QStringLiteral(CORVANE_APP_VERSION));
    PluginChannel::publish(PluginChannel::packageInfo, "buildNumber", QStringLiteral(CORVANE_BUILD_NUMBER));
    Navigator& navigator = *root.navigator();
    auto* screen = static_cast<UpdateCenterScreen*>(navigator.routes().updateCenterScreen());
    navigator.push(screen);
    waitFor("update center: the installed version",
            [&] { return screen->installedVersionLabel() != QStringLiteral("Loading..."); });
    QCoreApplication::processEvents();
    save(root, QStringLiteral("update_center"));
}

DashboardScreen* ScreenShooter::openScriptedDashboard(CorvaneOneApp& root)
{
    reach(scripted_.proxyUrl());
    auto client = std::make_unique<ApiClient>(acme.apiBaseUrl, acme.companyId);
    client->setAccessToken("screenshot-session");
    auto* screen = new DashboardScreen(std::move(client), dashboardUser);
    root.navigator()->removeAllAndPush(screen);
    return screen;
}

void ScreenShooter::shootDashboard(CorvaneOneApp& root)
{
    resizeRoot(root, dashboardDesktopSize);
    const auto requestsBefore = scripted_.requests().size();
    // Held for longer than the picture takes.
    test::FakeResponse held = confirmed(200, "{}");
    held.delayBeforeHeaders = std::chrono::minutes(1);
    scripted_.route("GET", dashboardPath, held);
    DashboardScreen* screen = openScriptedDashboard(root);
    waitFor("dashboard: the load under way", [&] {
        return scripted_.requests().size() > requestsBefore && qobject_cast<DashboardLoading*>(screen->body());
    });
    save(root, QStringLiteral("dashboard_loading"));

    scripted_.route("GET", dashboardPath, confirmed(401, "{}"));
    screen = openScriptedDashboard(root);
    waitFor("dashboard: the expired session", [&] { return qobject_cast<DashboardError*>(screen->body()) != nullptr; });
    QCoreApplication::processEvents();
    save(root, QStringLiteral("dashboard_error"));

    // Without a company connection: the default company API, which the demo company answers.
    LoginScreen& login = *openDemoLogin(root, std::nullopt);
    screen = qobject_cast<DashboardScreen*>(signInAsDemoUser(root, login, "dashboard"));
    if (!screen)
        throw std::runtime_error("dashboard: the sign-in did not open the dashboard");
    waitFor("dashboard: the loaded figures", [&] { return qobject_cast<NavigationShell*>(screen->body()) != nullptr; });
    QCoreApplication::processEvents();
    save(root, QStringLiteral("dashboard_desktop"));

    resizeRoot(root, dashboardTabletSize);
    save(root, QStringLiteral("dashboard_tablet"));

    resizeRoot(root, dashboardPhoneSize);
    save(*screen, QStringLiteral("dashboard_compact"));
    auto* shell = static_cast<NavigationShell*>(screen->body());
    shell->openDrawer();
    // The drawer has slid in once nothing moves any more.
    waitFor("dashboard: the open drawer", [&] { return !AnimationDriver::of(shell).isTicking(); });
    save(*screen, QStringLiteral("dashboard_phone_drawer"));
    resizeRoot(root, desktopSize);
}

void ScreenShooter::save(QWidget& widget, const QString& name) const
{
    const QString path = folder_.filePath(name + QStringLiteral(".png"));
    if (!widget.grab().save(path))
        throw std::runtime_error(QStringLiteral("%1: cannot write %2").arg(name, path).toStdString());
}

} // namespace corvane::screenshots
