// Every screen in its main states, read back from its pixels: each visible text must stand out
// from what is painted behind it (4.5:1, large text 3:1) and every focusable control must show its
// focus at 3:1 against what was there before. Disabled controls and icon glyphs are reported but
// never fail. Each case prints its whole measurement, so that a run is also the table of ratios.
#include "contrast_probe.h"

#include "app/app_routes.h"
#include "core/platform/package_info.h"
#include "core/theme/corvane_theme.h"
#include "core/ui/animation/animation_controller.h"
#include "core/ui/animation/animation_driver.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/overlays/modal_dialog.h"
#include "core/uri/uri.h"
#include "features/auth/models/auth_models.h"
#include "features/auth/presentation/card/luxury_login_card.h"
#include "features/auth/presentation/card/luxury_text_field.h"
#include "features/auth/presentation/card/premium_sign_in_button.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "features/dashboard/presentation/dashboard_error.h"
#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/erp/presentation/embedded_erp_screen.h"
#include "features/erp/presentation/erp_cover.h"
#include "features/erp/presentation/macos_erp_screen.h"
#include "features/navigation/presentation/navigation_shell.h"
#include "features/start/data/remembered_companies.h"
#include "features/start/presentation/start_screen.h"
#include "features/update/fake_update_services.h"
#include "features/update/models/update_state.h"
#include "features/update/presentation/update_center_screen.h"
#include "features/update/presentation/update_dialog.h"
#include "features/update/presentation/update_host.h"
#include "features/update/services/installer/update_download_service.h"
#include "support/company_api_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

using namespace corvane;
using corvane::test::CompanyApiFixture;
using corvane::test::confirmedJson;
using namespace std::chrono_literals;

namespace {

constexpr QSize desktopSize{1280, 800};
// Narrower than the regular sign-in layout allows.
constexpr QSize compactSize{960, 680};

const CompanyConnection acme{CompanyApiFixture::baseUrl, CompanyLaunchMode::webErp,
                             CompanyApiFixture::companyId.toStdString(), "Acme Trading"};
const QByteArray bootstrapPath = "/api/v1/company/bootstrap/";
const QByteArray loginPath = "/api/v1/auth/login/";
const QByteArray dashboardPath = "/api/v1/dashboard/";
const QByteArray navigationPath = "/api/v1/navigation/";

const auto verifiedCompany = confirmedJson(R"({"api_version": "1", "configured": true,
    "company": {"id": 3, "name": "Acme Trading", "currency": "AFN"}})");
const auto unconfiguredCompany = confirmedJson(R"({"api_version": "1", "configured": false, "company": null})");

// What the update check of a scene finds.
enum class Offer { nothing, optionalUpdate, mandatoryUpdate };

// Waits for `condition`, failing the test with `what` when it never holds.
template <typename Condition>
[[nodiscard]] bool waitFor(const char* what, Condition condition)
{
    if (QTest::qWaitFor(condition))
        return true;
    QTest::qFail(what, __FILE__, __LINE__);
    return false;
}

bool companyChecked(const LoginState& state)
{
    return state.company() || state.companyError();
}

// One window of the program: the update host around the navigator, its motion on a clock the
// test moves, its update checks scripted.
class Scene {
public:
    Scene(QSize size, Offer offer)
    {
        if (offer != Offer::nothing)
            script->checkResult = test::offeredUpdate(offer == Offer::mandatoryUpdate);
        navigator = new Navigator(routes);
        host = new UpdateHost(navigator, &window, [shared = script] { return test::scriptedCoordinator(shared); });
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(host);
        AnimationDriver::of(&window).setClock([this] { return motionTime; });
        window.resize(size);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(script->checks == 1 && host->currentState().status != UpdateStatus::checking);
    }

    // Moves the motion clock on frame by frame, as the window sees time pass.
    void advance(std::chrono::milliseconds by)
    {
        constexpr std::chrono::milliseconds frame{16};
        for (std::chrono::milliseconds left = by; left.count() > 0; left -= frame) {
            motionTime += std::min(left, frame);
            AnimationDriver::of(&window).tick();
        }
        QCoreApplication::processEvents();
    }

    // A sign-in screen at rest once the company check has come to `checked`.
    LoginScreen* openLogin(const test::FakeResponse& bootstrap,
                           const std::function<bool(const LoginState&)>& checked = companyChecked)
    {
        api.server.route("GET", bootstrapPath, bootstrap);
        auto* screen = new LoginScreen(acme);
        navigator->replace(screen);
        const LoginState& state = *screen->state();
        if (!waitFor("the company check", [&] { return checked(state); })
            || !waitFor("the entrance", [&] { return state.cinematicController().isAnimating(); }))
            return nullptr;
        // Past the entrance and the logo's, as a user sees the screen at rest.
        advance(4800ms);
        return screen;
    }

    void signIn(LoginScreen& screen, const test::FakeResponse& answer)
    {
        api.server.route("POST", loginPath, answer);
        LuxuryLoginCard& card = *screen.card();
        QTest::keyClicks(card.usernameField()->edit(), QStringLiteral("amina"));
        QTest::keyClicks(card.passwordField()->edit(), QStringLiteral("secret"));
        QTest::mouseClick(card.signInButton(), Qt::LeftButton);
    }

    CompanyApiFixture api;
    QTemporaryDir files;
    AppRoutes routes;
    std::shared_ptr<test::UpdateScript> script = std::make_shared<test::UpdateScript>();
    std::chrono::nanoseconds motionTime{};
    QWidget window;
    Navigator* navigator = nullptr;
    UpdateHost* host = nullptr;
};

using Stage = std::function<void(Scene&)>;

void loginVerified(Scene& scene)
{
    scene.openLogin(verifiedCompany);
}

void loginVerifying(Scene& scene)
{
    scene.openLogin(test::stalled(verifiedCompany), [](const LoginState& state) { return state.isVerifyingCompany(); });
}

void loginFailed(Scene& scene)
{
    scene.openLogin(unconfiguredCompany);
}

void loginSigningIn(Scene& scene)
{
    LoginScreen* screen = scene.openLogin(verifiedCompany);
    QVERIFY(screen);
    scene.signIn(*screen, test::stalled(confirmedJson("{}")));
    QTRY_VERIFY(screen->state()->isSigningIn());
    // The fill's turn to grey.
    scene.advance(600ms);
}

void loginSignInFailed(Scene& scene)
{
    LoginScreen* screen = scene.openLogin(verifiedCompany);
    QVERIFY(screen);
    scene.signIn(*screen, confirmedJson(R"({"detail": "No active account found with the given credentials."})", 401));
    QTRY_VERIFY(screen->state()->signInError().has_value());
    scene.advance(600ms);
}

void start(Scene& scene)
{
    const QString path = scene.files.filePath(QStringLiteral("companies.json"));
    QVERIFY(RememberedCompanies(path).remember(acme));
    scene.navigator->replace(new StartScreen(RememberedCompanies(path)));
    QCoreApplication::processEvents();
}

// The workspace refuses an address its company does not allow: its title bar over the cover.
void workspaceCover(Scene& scene)
{
    CompanyConnection unsafe = acme;
    unsafe.apiBaseUrl = "http://erp.acme.test/api/v1/";
    auto* screen = new EmbeddedErpScreen(Uri::parse("https://erp.acme.test/corvane-one/sso/#ticket=T"),
                                         QStringLiteral("Acme Trading"), unsafe);
    scene.navigator->removeAllAndPush(screen);
    QTRY_VERIFY(screen->workspace()->cover()->isVisible());
    QCoreApplication::processEvents();
}

DashboardScreen* openDashboard(Scene& scene, const test::FakeResponse& dashboard)
{
    scene.api.server.route("GET", dashboardPath, dashboard);
    scene.api.server.route("GET", navigationPath, confirmedJson(R"({"modules": [
        {"key": "dashboard", "title": "Dashboard", "icon": "dashboard", "route": "/dashboard/"},
        {"key": "sales", "title": "Sales", "icon": "sales", "route": "/sales/"}], "is_admin": true})"));
    scene.api.client->setAccessToken("session");
    auto* screen = new DashboardScreen(std::move(scene.api.client),
                                       AuthUser::fromJson({{"id", 7}, {"username", "amina"}, {"roles", {"Accountant"}},
                                                           {"permissions", {"sales.view"}}}));
    scene.navigator->removeAllAndPush(screen);
    return screen;
}

void dashboardShell(Scene& scene)
{
    DashboardScreen* screen = openDashboard(scene, confirmedJson(R"({"company": {"name": "Acme Trading",
        "currency": "AFN"}, "sales": 1234567.5, "customers": 1500})"));
    QTRY_VERIFY(qobject_cast<NavigationShell*>(screen->body()));
    scene.advance(1000ms);
}

void dashboardError(Scene& scene)
{
    DashboardScreen* screen = openDashboard(scene, confirmedJson("{}", 401));
    QTRY_VERIFY(qobject_cast<DashboardError*>(screen->body()));
    scene.advance(1000ms);
}

void updateCenter(Scene& scene)
{
    auto* screen = new UpdateCenterScreen([] { return PackageInfo{"1.4.2", "37"}; });
    scene.navigator->push(screen);
    QTRY_VERIFY(screen->installedVersionLabel() != QStringLiteral("Loading..."));
    scene.advance(1000ms);
}

// The offered update's dialog, as the host opens it after its check.
void updateOffered(Scene& scene)
{
    QTRY_VERIFY(scene.host->updateDialog());
    scene.advance(1000ms);
}

void updateDownloadFailed(Scene& scene)
{
    scene.script->download.failure = std::make_exception_ptr(
        UpdateDownloadException("The installer could not be downloaded. Check your connection and try again."));
    QTRY_VERIFY(scene.host->updateDialog());
    for (QAbstractButton* action : scene.host->updateDialog()->actions()) {
        if (action->text() == QStringLiteral("Download Update"))
            action->click();
    }
    QTRY_COMPARE(scene.host->currentState().status, UpdateStatus::failed);
    scene.advance(1000ms);
}

QImage textSample(QSize size, const QBrush& ground, const QColor& ink)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), ground);
    QFont font = CorvaneTheme::font();
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(ink);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Secure access"));
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Stage)
Q_DECLARE_METATYPE(Offer)

class TestContrast : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CorvaneTheme::apply(*qApp);
        // Companies an administrator provides on this machine would join the start screen's list.
        QVERIFY(systemConfig_.isValid());
        qputenv("XDG_CONFIG_DIRS", systemConfig_.path().toUtf8());
        // A caret that blinks would come and go between two pictures of one focus.
        QApplication::setCursorFlashTime(0);
    }

    void ratioFollowsWcag_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor(0x6E7B8E) << QColor(0x6E7B8E) << 1.0;
        QTest::newRow("#777 on white, just short") << QColor(0x777777) << QColor(Qt::white) << 4.48;
        QTest::newRow("#767676 on white, just enough") << QColor(0x767676) << QColor(Qt::white) << 4.54;
        QTest::newRow("pure red on black") << QColor(Qt::red) << QColor(Qt::black) << 5.25;
    }

    void ratioFollowsWcag()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        const double measured = test::contrastRatio(a, b);
        QVERIFY2(qAbs(measured - ratio) < 0.01, qPrintable(QString::number(measured)));
    }

    void largeText_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("large");
        QTest::newRow("24 px regular") << 24 << int(QFont::Normal) << true;
        QTest::newRow("23 px regular") << 23 << int(QFont::Normal) << false;
        QTest::newRow("19 px bold") << 19 << int(QFont::Bold) << true;
        QTest::newRow("18 px bold") << 18 << int(QFont::Bold) << false;
        QTest::newRow("19 px demibold") << 19 << int(QFont::DemiBold) << false;
    }

    void largeText()
    {
        QFETCH(int, pixels);
        QFETCH(int, weight);
        QFETCH(bool, large);
        QFont font = CorvaneTheme::font();
        font.setPixelSize(pixels);
        font.setWeight(static_cast<QFont::Weight>(weight));
        QCOMPARE(test::isLargeText(font), large);
    }

    // The ground is read from the pixels beside the glyphs: the fill itself, the part of a
    // gradient where the text reads worst, never a thin line crossing the box.
    void groundBehindText_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<QColor>("ground");

        const QColor navy(0x0A1424);
        const QColor nearWhite(0xF5F2EA);
        QTest::newRow("light text on a flat fill") << textSample({160, 30}, navy, nearWhite) << nearWhite << navy;

        const QColor ink(0x1A1405);
        QLinearGradient metal(0, 0, 160, 0);
        metal.setColorAt(0, QColor(0x9C7A32));
        metal.setColorAt(1, QColor(0xF1D98A));
        // Dark ink reads worst at the gradient's dark end: its darkest tenth or so, #9C7A32 an eighth
        // of the way to #F1D98A.
        QTest::newRow("dark text on a gradient") << textSample({160, 30}, metal, ink) << ink << QColor(0xA7863D);

        QImage lined = textSample({160, 30}, navy, nearWhite);
        QPainter(&lined).fillRect(QRect(0, 0, 160, 1), QColor(0xD6B35A));
        QTest::newRow("a thin gold line along the box") << lined << nearWhite << navy;
    }

    void groundBehindText()
    {
        QFETCH(QImage, image);
        QFETCH(QColor, ink);
        QFETCH(QColor, ground);
        const QColor found = test::groundBehind(image, image.rect(), ink);
        // Within the width of a bin of shades: a gradient is judged by its worst tenth.
        const double expected = test::contrastRatio(ink, ground);
        QVERIFY2(qAbs(test::contrastRatio(ink, found) - expected) < 0.12 * expected,
                 qPrintable(QStringLiteral("found %1, expected about %2").arg(found.name(), ground.name())));
    }

    void everyScreenReads_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Offer>("offer");
        QTest::addColumn<Stage>("stage");
        const Offer none = Offer::nothing;
        QTest::newRow("start") << desktopSize << none << Stage(start);
        QTest::newRow("login, verifying company") << desktopSize << none << Stage(loginVerifying);
        QTest::newRow("login, verified") << desktopSize << none << Stage(loginVerified);
        QTest::newRow("login, company check failed") << desktopSize << none << Stage(loginFailed);
        QTest::newRow("login, signing in") << desktopSize << none << Stage(loginSigningIn);
        QTest::newRow("login, sign-in failed") << desktopSize << none << Stage(loginSignInFailed);
        QTest::newRow("login, compact") << compactSize << none << Stage(loginVerified);
        QTest::newRow("workspace, title bar and cover") << desktopSize << none << Stage(workspaceCover);
        QTest::newRow("dashboard, shell") << desktopSize << none << Stage(dashboardShell);
        QTest::newRow("dashboard, error") << desktopSize << none << Stage(dashboardError);
        QTest::newRow("update center") << desktopSize << none << Stage(updateCenter);
        QTest::newRow("update dialog, optional") << desktopSize << Offer::optionalUpdate << Stage(updateOffered);
        QTest::newRow("update dialog, mandatory") << desktopSize << Offer::mandatoryUpdate << Stage(updateOffered);
        QTest::newRow("update dialog, download failed")
            << desktopSize << Offer::mandatoryUpdate << Stage(updateDownloadFailed);
    }

    void everyScreenReads()
    {
        QFETCH(QSize, size);
        QFETCH(Offer, offer);
        QFETCH(Stage, stage);
        Scene scene(size, offer);
        if (QTest::currentTestFailed())
            return;
        stage(scene);
        if (QTest::currentTestFailed())
            return;

        const QString screen = QString::fromLatin1(QTest::currentDataTag());
        QStringList failures;
        const QImage image = scene.window.grab().toImage();
        // What was measured, to look at, when CORVANE_SCREENSHOT_DIR names a folder.
        if (const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"); !folder.isEmpty()) {
            static const QRegularExpression notALetter(QStringLiteral("[^a-z]+"));
            const QString name = QString(screen).replace(notALetter, QStringLiteral("-"));
            QVERIFY(image.save(QStringLiteral("%1/contrast-%2.png").arg(folder, name)));
        }
        for (const test::TextContrast& text : test::measureTexts(scene.window, image)) {
            qInfo().noquote() << screen << "|" << text.describe();
            if (text.fails())
                failures << text.describe();
        }
        for (const test::FocusContrast& focus : test::measureFocus(scene.window)) {
            qInfo().noquote() << screen << "|" << focus.describe();
            if (focus.fails())
                failures << focus.describe();
        }
        QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("\n") + failures.join(QLatin1Char('\n'))));
    }

private:
    QTemporaryDir systemConfig_;
};

int main(int argc, char* argv[])
{
    // The workspace's web engine needs contexts it can share, before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    TestContrast test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_contrast.moc"
