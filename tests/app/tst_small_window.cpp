// Every screen with a content area of 1093 x 614 logical pixels, the window of a 1366 x 768
// laptop at 125 %: each control the user needs is inside the window, or in a part that scrolls
// to it. KEEP_PICTURES=<folder> keeps a picture of each, to look at.
#include "../features/dashboard/dashboard_answers.h"
#include "app/app_routes.h"
#include "core/platform/package_info.h"
#include "core/ui/animation/animation_controller.h"
#include "core/ui/animation/animation_driver.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/overlays/modal_dialog.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/navigation/presentation/navigation_shell.h"
#include "features/start/data/remembered_companies.h"
#include "features/start/presentation/start_screen.h"
#include "features/update/fake_update_services.h"
#include "features/update/presentation/update_center_screen.h"
#include "features/update/presentation/update_dialog.h"
#include "features/update/presentation/update_host.h"
#include "support/company_api_fixture.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace corvane;
using corvane::test::CompanyApiFixture;
using corvane::test::confirmedJson;
using corvane::test::waitUntil;

namespace {

// 1366 / 1.25 = 1092.8 and 768 / 1.25 = 614.4, each rounded to the nearest whole pixel.
constexpr QSize laptopContent{1093, 614};

const CompanyConnection acme{CompanyApiFixture::baseUrl, CompanyLaunchMode::webErp,
                             CompanyApiFixture::companyId.toStdString(), "Acme"};

// The controls of `root` the user cannot reach in its `size`: outside it and in no part that scrolls.
QStringList unreachable(const QWidget* root)
{
    // Only buttons and single-line fields count as controls. Each one missed becomes a line of
    // text with its class, name and place, so that a failure tells what to move.
    QStringList missed;
    const QRect window = root->rect();
    for (const QWidget* control : root->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(root) || !(qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLineEdit*>(control)))
            continue;
        // The walk up stops before `root`, so a control counts as scrollable only if a scroll area
        // lies between the two.
        bool scrolls = false;
        for (const QWidget* up = control->parentWidget(); up && up != root && !scrolls; up = up->parentWidget())
            scrolls = qobject_cast<const QAbstractScrollArea*>(up) != nullptr;
        // The whole rectangle has to fit, not just a corner. A button at x 1000 that is 100 wide
        // ends at column 1099, past the last column 1092, and is reported.
        const QRect place(control->mapTo(root, QPoint(0, 0)), control->size());
        if (!scrolls && !window.contains(place)) {
            const QString name = control->accessibleName().isEmpty() ? control->objectName() : control->accessibleName();
            missed << QStringLiteral("%1 %2 at %3,%4 %5x%6")
                          .arg(QString::fromLatin1(control->metaObject()->className()), name)
                          .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
        }
    }
    return missed;
}

// Does nothing unless KEEP_PICTURES is set. The folder must exist, as saving does not create it,
// and a picture of the same name is replaced, so each caller passes a name of its own.
void keepPicture(QWidget& root, const QString& name)
{
    if (qEnvironmentVariableIsSet("KEEP_PICTURES"))
        root.grab().save(QStringLiteral("%1/%2.png").arg(qEnvironmentVariable("KEEP_PICTURES"), name));
}

} // namespace

// Most slots prepare the data for one screen and leave the showing, waiting and measuring to
// check(). The update dialogs build their own window, because they appear over an UpdateHost and
// not on a navigator.
class TestSmallWindow : public QObject {
    Q_OBJECT
private:
    // Holds the remembered companies of the test, away from the user's own, and is removed with
    // the test object.
    QTemporaryDir folder_;

    // Shows `screen` on a navigator with the laptop's content area, once `ready` holds.
    void check(Screen* screen, const QString& name, const std::function<bool()>& ready)
    {
        // Declared before the navigator that refers to it, so it is destroyed after it.
        AppRoutes routes;
        Navigator navigator(routes);
        navigator.resize(laptopContent);
        navigator.show();
        navigator.push(screen);
        QVERIFY(QTest::qWaitForWindowExposed(&navigator));
        // `ready` is called repeatedly until it holds, so it must bear being called again.
        QVERIFY2(waitUntil(ready, std::chrono::seconds(20)), qPrintable(name));
        // Carries out the layouts still queued; without this the controls could be measured at
        // places they are about to leave.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // A screen whose minimum size is larger would push the window past the laptop's, and every
        // control would then seem to fit.
        QCOMPARE(navigator.size(), laptopContent);
        // Taken before the verdict, so that a failing screen has its picture too.
        keepPicture(navigator, name);
        const QStringList missed = unreachable(&navigator);
        QVERIFY2(missed.isEmpty(), qPrintable(name + QStringLiteral(": ") + missed.join(QStringLiteral("; "))));
    }

private slots:
    void theStartScreen()
    {
        RememberedCompanies store(folder_.filePath(QStringLiteral("companies.ini")));
        QVERIFY(store.remember(acme));
        check(new StartScreen(store), QStringLiteral("small_start"), [] { return true; });
    }

    void theSignInOfAVerifiedCompany()
    {
        CompanyApiFixture api;
        api.server.route("GET", "/api/v1/company/bootstrap/",
                         confirmedJson(R"({"api_version": "1", "configured": true,
                                           "company": {"id": 3, "name": "Acme Trading", "currency": "AFN"}})"));
        auto* screen = new LoginScreen(acme);
        // The picture after the entrance, on a clock of the test's own, stepped frame by frame.
        std::chrono::nanoseconds now = std::chrono::steady_clock::now().time_since_epoch();
        // Lets later calls of the lambda return at once instead of stepping the clock a second
        // time.
        bool settled = false;
        check(screen, QStringLiteral("small_login"), [&] {
            if (settled)
                return true;
            // Both must hold before the clock is replaced: the company's answer is there and the
            // entrance is under way. Stepping earlier would use up the frames with no entrance to
            // advance.
            if (!screen->state()->company() || !screen->state()->cinematicController().isAnimating())
                return false;
            AnimationDriver& motion = AnimationDriver::of(screen);
            // The clock reads `now` by reference, so `now` has to outlive the screen's use of it;
            // it is a local of this slot and lasts through check().
            motion.setClock([&now] { return now; });
            // 300 frames of 16 ms are 4.8 s of animation time, passed without waiting for them.
            for (int frame = 0; frame < 300; ++frame) {
                now += std::chrono::milliseconds(16);
                motion.tick();
            }
            settled = true;
            return true;
        });
    }

    void theUpdateCenter()
    {
        auto* screen = new UpdateCenterScreen([] { return PackageInfo{QStringLiteral("1.0.0"), QStringLiteral("1")}; });
        // Until the version has been read the label holds a placeholder, whose width says nothing
        // about the finished screen.
        check(screen, QStringLiteral("small_update_center"),
              [screen] { return screen->installedVersionLabel() != QStringLiteral("Loading..."); });
    }

    void theDashboard()
    {
        CompanyApiFixture api;
        api.server.route("GET", test::dashboardPath, test::dashboardAnswer);
        api.server.route("GET", test::navigationPath, test::navigationAnswer);
        // The token has to be set before the client is moved into the screen, since the fixture no
        // longer holds the client afterwards.
        api.client->setAccessToken("session");
        auto* screen = new DashboardScreen(std::move(api.client),
                                           AuthUser::fromJson({{"id", 7}, {"username", "amina"}}));
        // The body becomes a NavigationShell only later; measuring before that would check a
        // different, passing state of the screen.
        check(screen, QStringLiteral("small_dashboard"),
              [screen] { return qobject_cast<NavigationShell*>(screen->body()) != nullptr; });
    }

    void theUpdateDialogs_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::newRow("optional") << false;
        QTest::newRow("mandatory") << true;
    }

    void theUpdateDialogs()
    {
        QFETCH(bool, mandatory);
        // Shared with the coordinator factory, which captures it by value, so the script lives as
        // long as the host may ask for a coordinator.
        auto script = std::make_shared<test::UpdateScript>();
        script->checkResult = test::offeredUpdate(mandatory);
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        // Without margins the host gets the full 1093 x 614, as it would in the program.
        column->setContentsMargins(0, 0, 0, 0);
        auto* host = new UpdateHost(new QWidget, &window, [script] { return test::scriptedCoordinator(script); });
        column->addWidget(host);
        window.resize(laptopContent);
        window.show();
        // The dialog can exist before it is visible, and hidden controls are passed over by
        // unreachable(), so waiting for existence alone could pass with nothing measured.
        QVERIFY(waitUntil([host] { return host->updateDialog() && host->updateDialog()->isVisible(); },
                          std::chrono::seconds(20)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        keepPicture(window, mandatory ? QStringLiteral("small_update_mandatory") : QStringLiteral("small_update_optional"));
        const QStringList missed = unreachable(&window);
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestSmallWindow)
#include "tst_small_window.moc"
