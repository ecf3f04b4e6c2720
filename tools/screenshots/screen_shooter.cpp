#include "screen_shooter.h"

#include "app/corvane_one_app.h"
#include "core/platform/plugin_channel.h"
#include "core/ui/animation_controller.h"
#include "core/ui/animation_driver.h"
#include "core/ui/navigator.h"
#include "core/ui/routes.h"
#include "core/uri/uri.h"
#include "features/auth/presentation/capability.h"
#include "features/auth/presentation/login_screen.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/luxury_login_card.h"
#include "features/auth/presentation/luxury_text_field.h"
#include "features/auth/presentation/official_logo.h"
#include "features/auth/presentation/premium_sign_in_button.h"
#include "features/company/data/api_client.h"
#include "features/dashboard/presentation/dashboard_error.h"
#include "features/dashboard/presentation/dashboard_loading.h"
#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/navigation/presentation/navigation_shell.h"
#include "features/erp/presentation/embedded_erp_screen.h"
#include "features/erp/presentation/erp_cover.h"
#include "features/erp/presentation/macos_erp_screen.h"
#include "features/erp/presentation/private_web_view.h"
#include "features/start/data/remembered_companies.h"
#include "features/update/presentation/update_center_screen.h"
#include "support/test_certificate_authority.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QWebEngineView>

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
const CompanyConnection northwind{.apiBaseUrl = "https://erp.northwind.test/api/v1/",
                                  .launchMode = CompanyLaunchMode::webErp,
                                  .companyId = "0b7e5a94-2c61-4f0d-9a3e-7d48c1f2b6a0",
                                  .companyName = "Northwind Logistics"};

const QByteArray bootstrapPath = "/api/v1/company/bootstrap/";
const QByteArray loginPath = "/api/v1/auth/login/";
const QByteArray dashboardPath = "/api/v1/dashboard/";
const QByteArray navigationPath = "/api/v1/navigation/";

const QByteArray dashboardAnswer = R"({"company": {"name": "Acme Trading", "currency": "AFN"},
    "sales": 12845600.5, "profit": 2310450.75, "purchases": 8120300, "forecast": 14200000,
    "customers": 1284, "products": 3560, "warehouses": 6})";
const QByteArray navigationAnswer = R"({"is_admin": true, "modules": [
    {"key": "dashboard", "title": "Dashboard", "icon": "dashboard", "route": "/dashboard/"},
    {"key": "accounting", "title": "Accounting", "icon": "accounting", "route": "/accounting/", "children": [
        {"key": "income", "title": "Income", "icon": "income", "route": "/accounting/income/"},
        {"key": "expenses", "title": "Expenses", "icon": "expenses", "route": "/accounting/expenses/"}]},
    {"key": "treasury", "title": "Treasury", "icon": "treasury", "route": "/treasury/"},
    {"key": "sales", "title": "Sales", "icon": "sales", "route": "/sales/", "children": [
        {"key": "quotations", "title": "Quotations", "icon": "quotations", "route": "/sales/quotations/"},
        {"key": "orders", "title": "Orders", "icon": "orders", "route": "/sales/orders/"},
        {"key": "invoices", "title": "Invoices", "icon": "invoices", "route": "/sales/invoices/"}]},
    {"key": "purchases", "title": "Purchases", "icon": "purchases", "route": "/purchases/"},
    {"key": "inventory", "title": "Inventory", "icon": "inventory", "route": "/inventory/"},
    {"key": "customers", "title": "Customers", "icon": "customers", "route": "/customers/"},
    {"key": "reports", "title": "Reports", "icon": "reports", "route": "/reports/"},
    {"key": "users", "title": "Users", "icon": "users", "route": "/users/"}]})";
const AuthUser dashboardUser = AuthUser::fromJson({{"id", 7}, {"username", "amina.rahimi"},
    {"is_superuser", true}, {"roles", {"Finance Manager", "Auditor"}},
    {"permissions", {"sales.view", "sales.edit", "accounting.view", "inventory.view", "reports.view"}}});
const QByteArray handoffPath = "/corvane-one/sso/";
const std::string handoffUri = "https://erp.acme.test/corvane-one/sso/#ticket=AbCdEfGhIjKlMnOpQrStUvWxYz0123456789_-AbCdE";

// The page colours the workspace waits for: seen in the view, the page has been drawn.
const QColor pageHeaderColour(0x1f, 0x3a, 0x5f);
const QColor pageBackgroundColour(0xf3, 0xf5, 0xf8);

const QByteArray workspacePage = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>Acme Trading ERP</title>
<style>
  body { margin: 0; background: #f3f5f8; font-family: sans-serif; color: #1c2430; }
  header { background: #1f3a5f; color: #ffffff; padding: 18px 28px; font-size: 22px; }
  main { padding: 24px 28px; }
  h1 { font-size: 20px; margin: 0 0 16px; }
  table { border-collapse: collapse; width: 640px; background: #ffffff; }
  th, td { text-align: left; padding: 10px 14px; border-bottom: 1px solid #dde3ea; }
  th { background: #e8edf3; }
</style></head>
<body>
  <header>Acme Trading ERP</header>
  <main>
    <h1>Sales orders</h1>
    <table>
      <tr><th>Order</th><th>Customer</th><th>Total</th></tr>
      <tr><td>SO-1042</td><td>Kabul Textiles</td><td>AFN 128,400</td></tr>
      <tr><td>SO-1043</td><td>Herat Dried Fruit</td><td>AFN 56,900</td></tr>
      <tr><td>SO-1044</td><td>Balkh Carpets</td><td>AFN 312,050</td></tr>
    </table>
  </main>
</body></html>
)";

// An answer of the registered company's server, with its confirmation header.
test::FakeResponse confirmed(int status, QByteArray body)
{
    return std::move(test::FakeResponse::json(status, std::move(body))
                         .header("x-k7-company-id", QByteArray::fromStdString(acme.companyId)));
}

// The company check's answer from the registered company's server, with its confirmation header.
test::FakeResponse bootstrapAnswer(bool configured)
{
    QByteArray body = configured ? R"({"api_version": "1", "configured": true,
                                       "company": {"id": 3, "name": "Acme Trading", "currency": "AFN"}})"
                                 : R"({"api_version": "1", "configured": false, "company": null})";
    return confirmed(200, std::move(body));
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

// Whether the view shows the workspace page: its header at the top left, its background at
// the bottom right. Until the engine has drawn the page the view is blank.
bool showsWorkspacePage(QWidget& view)
{
    const QImage image = view.grab().toImage();
    return shows(image, {4, 4}, pageHeaderColour)
        && shows(image, {image.width() - 5, image.height() - 5}, pageBackgroundColour);
}

} // namespace

ScreenShooter::ScreenShooter(QDir folder) : folder_(std::move(folder)), proxy_(server_.proxyUrl())
{
    test::trustTestCertificateAuthority();
    server_.serveHost(QString::fromLatin1("erp.acme.test"));
    server_.route("GET", handoffPath, test::FakeResponse::html(200, workspacePage));
}

void ScreenShooter::shootEveryScreen()
{
    // A caret that blinks or a pointer that hovers would differ from run to run.
    QApplication::setCursorFlashTime(0);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        QCursor::setPos(screen->geometry().bottomRight());

    // The start screen reads the list when it is made, so the list comes first.
    RememberedCompanies remembered(RememberedCompanies::defaultFilePath());
    if (!remembered.remember(northwind) || !remembered.remember(acme))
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
    server_.route("GET", bootstrapPath, bootstrapAnswer(check == CompanyCheck::verified));
    auto* screen = new LoginScreen(acme);
    // As the start screen opens it.
    root.navigator()->replace(screen);
    const LoginState& state = *screen->state();
    if (check == CompanyCheck::verified)
        waitFor("login: the verified company", [&] { return state.company().has_value(); });
    else
        waitFor("login: the failed company check", [&] { return state.companyError().has_value(); });
    // The relayout for the new state is posted; a grab does not run it.
    QCoreApplication::processEvents();
    return screen;
}

void ScreenShooter::failSignIn(CorvaneOneApp& root, LoginScreen& screen)
{
    const QByteArray refusal = R"({"detail": "No active account found with the given credentials."})";
    server_.route("POST", loginPath, test::FakeResponse::json(401, refusal));
    LuxuryLoginCard& card = *screen.card();
    QTest::keyClicks(card.usernameField()->edit(), QStringLiteral("amina.rahimi"));
    QTest::keyClicks(card.passwordField()->edit(), QStringLiteral("not-her-password"));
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
    auto* screen = new EmbeddedErpScreen(Uri::parse(handoffUri), QString::fromStdString(acme.companyName), acme);
    root.navigator()->replace(screen);
    const MacOSErpScreen& workspace = *screen->workspace();
    waitFor("workspace: the loaded page", [&] {
        return workspace.webView() && !workspace.progressBar()->isVisible() && !workspace.cover()->isVisible()
            && showsWorkspacePage(*workspace.webView()->view());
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

DashboardScreen* ScreenShooter::openDashboard(CorvaneOneApp& root)
{
    auto client = std::make_unique<ApiClient>(acme.apiBaseUrl, acme.companyId);
    client->setAccessToken("screenshot-session");
    auto* screen = new DashboardScreen(std::move(client), dashboardUser);
    root.navigator()->removeAllAndPush(screen);
    return screen;
}

void ScreenShooter::shootDashboard(CorvaneOneApp& root)
{
    resizeRoot(root, dashboardDesktopSize);
    const auto requestsBefore = server_.requests().size();
    test::FakeResponse held = confirmed(200, dashboardAnswer);
    held.delayBeforeHeaders = std::chrono::minutes(1);
    server_.route("GET", dashboardPath, held);
    DashboardScreen* screen = openDashboard(root);
    waitFor("dashboard: the load under way", [&] {
        return server_.requests().size() > requestsBefore && qobject_cast<DashboardLoading*>(screen->body());
    });
    save(root, QStringLiteral("dashboard_loading"));

    server_.route("GET", dashboardPath, confirmed(401, "{}"));
    screen = openDashboard(root);
    waitFor("dashboard: the expired session", [&] { return qobject_cast<DashboardError*>(screen->body()) != nullptr; });
    QCoreApplication::processEvents();
    save(root, QStringLiteral("dashboard_error"));

    server_.route("GET", dashboardPath, confirmed(200, dashboardAnswer));
    server_.route("GET", navigationPath, confirmed(200, navigationAnswer));
    screen = openDashboard(root);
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
