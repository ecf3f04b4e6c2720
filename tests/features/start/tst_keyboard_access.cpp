#include "app/app_routes.h"
#include "core/config/api_config.h"
#include "core/ui/animation/animation_controller.h"
#include "core/ui/animation/animation_driver.h"
#include "core/ui/navigation/navigator.h"
#include "core/uri/uri.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "features/start/data/remembered_companies.h"
#include "features/start/presentation/start_screen.h"
#include "support/company_api_fixture.h"
#include "support/wait_until.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace corvane;
using corvane::test::CompanyApiFixture;
using corvane::test::confirmedJson;
using corvane::test::FakeResponse;
using corvane::test::stalled;
using corvane::test::waitUntil;

namespace {

const CompanyConnection acme{CompanyApiFixture::baseUrl, CompanyLaunchMode::webErp,
                             CompanyApiFixture::companyId.toStdString(), "Acme"};
const CompanyConnection beta{"https://erp.beta.test/api/v1/", CompanyLaunchMode::webErp,
                             "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b", "Beta Traders"};
const QByteArray bootstrapPath = "/api/v1/company/bootstrap/";
const QByteArray loginPath = "/api/v1/auth/login/";
const FakeResponse acmeBootstrap = confirmedJson(
    R"({"api_version": "1", "configured": true, "company": {"id": 3, "name": "Acme Trading", "currency": "AFN"}})");

const QString address = QStringLiteral("Company sign-in address");
const QString companyId = QStringLiteral("Company ID");
const QString companyName = QStringLiteral("Company name");
const QString username = QStringLiteral("Username");
const QString password = QStringLiteral("Password");
const QString changeCompany = QStringLiteral("Change company");

enum class Opened { start, loginVerified, loginWithoutConnection, loginCheckFailed };
enum class Before { retryFromKeyboard, refusedSignIn, userChoseControl };

// What a screen reader calls the control.
QString nameOf(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

QString describe(QWidget* widget)
{
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(widget->metaObject()->className()), nameOf(widget), widget->objectName());
}

bool isControl(const QWidget* widget)
{
    return widget && (widget->focusPolicy() & Qt::TabFocus);
}

// Every control inside `root` that the keyboard can reach now, in focus chain order.
QList<QWidget*> reachableControls(QWidget* root)
{
    QList<QWidget*> controls;
    for (QWidget* widget = root->nextInFocusChain(); widget != root; widget = widget->nextInFocusChain()) {
        if (root->isAncestorOf(widget) && isControl(widget) && widget->isVisibleTo(root) && widget->isEnabled())
            controls << widget;
    }
    return controls;
}

// Where the control's focus shows: a field paints it around its editor.
QWidget* lookOf(QWidget* control)
{
    return qobject_cast<QLineEdit*>(control) ? control->parentWidget() : control;
}

double luminance(QRgb rgb)
{
    const auto linear = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A shown, active window holding the screens, its animations on a clock the test moves.
struct Harness {
    explicit Harness(QSize window)
    {
        navigator.resize(window);
        AnimationDriver::of(&navigator).setClock([this] { return now; });
        navigator.show();
        QApplication::setActiveWindow(&navigator);
        QVERIFY(QTest::qWaitForWindowActive(&navigator));
    }

    // Moves the clock past every entrance, so that the screen shows what a user sees.
    void settle()
    {
        now += std::chrono::seconds(30);
        AnimationDriver::of(&navigator).tick();
        QCoreApplication::processEvents();
    }

    [[nodiscard]] Screen* screen() const { return navigator.currentScreen(); }
    [[nodiscard]] LoginScreen* login() const { return qobject_cast<LoginScreen*>(screen()); }

    [[nodiscard]] QWidget* control(const QString& name) const
    {
        for (QWidget* control : reachableControls(screen())) {
            if (nameOf(control) == name)
                return control;
        }
        return nullptr;
    }

    // The name of the control with the focus; empty while it rests on none.
    [[nodiscard]] static QString focusName()
    {
        QWidget* focused = QApplication::focusWidget();
        return isControl(focused) ? nameOf(focused) : QString();
    }

    // Presses `key` from the focus until it comes back round, naming every control it rests on.
    [[nodiscard]] QStringList walk(Qt::Key key) const
    {
        QList<QWidget*> stops;
        QWidget* at = QApplication::focusWidget();
        for (int presses = 0; at && !stops.contains(at) && presses < 40; ++presses) {
            if (isControl(at))
                stops << at;
            QTest::keyClick(at, key);
            at = QApplication::focusWidget();
        }
        QStringList names;
        for (QWidget* stop : stops)
            names << nameOf(stop);
        return names;
    }

    // How many pixels around the control change by at least 3:1 as it takes the focus. A field's
    // editor is left out: its caret and hint are no ring.
    [[nodiscard]] int focusPixels(QWidget* control)
    {
        const QWidget* look = lookOf(control);
        const QRect area = QRect(look->mapTo(&navigator, QPoint(0, 0)), look->size()).adjusted(-4, -4, 4, 4);
        QRect editor;
        if (qobject_cast<QLineEdit*>(control))
            editor = QRect(control->mapTo(&navigator, QPoint(0, 0)) - area.topLeft(), control->size());
        control->clearFocus();
        const QImage unfocused = navigator.grab(area).toImage();
        control->setFocus(Qt::TabFocusReason);
        const QImage focused = navigator.grab(area).toImage();
        int strong = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x)
                strong += !editor.contains(x, y) && contrast(focused.pixel(x, y), unfocused.pixel(x, y)) >= 3.0;
        }
        return strong;
    }

    CompanyApiFixture api;
    AppRoutes routes;
    Navigator navigator{routes};
    std::chrono::nanoseconds now{0};
};

} // namespace

Q_DECLARE_METATYPE(Opened)
Q_DECLARE_METATYPE(Before)

class KeyboardAccessTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;

    // Opens the screen as a user finds it: the start with one remembered company, the sign-in once
    // its company check has answered.
    void open(Opened opened, Harness& harness)
    {
        if (opened == Opened::start) {
            RememberedCompanies store(dir_.filePath(QStringLiteral("%1.ini").arg(QTest::currentDataTag())));
            QVERIFY(store.remember(beta));
            harness.navigator.removeAllAndPush(new StartScreen(store));
            harness.settle();
            return;
        }
        if (opened == Opened::loginWithoutConnection)
            harness.api.server.serveHost(QString::fromStdString(Uri::parse(ApiConfig::defaultBaseUrl()).host()));
        harness.api.server.route(
            "GET", bootstrapPath,
            opened == Opened::loginCheckFailed
                ? confirmedJson(R"({"api_version": "1", "configured": false, "company": null})")
                : acmeBootstrap);
        auto* screen = new LoginScreen(opened == Opened::loginWithoutConnection ? std::nullopt : std::optional(acme));
        harness.navigator.removeAllAndPush(screen);
        LoginState* state = screen->state();
        QVERIFY(waitUntil([state] { return !state->isVerifyingCompany(); }));
        QVERIFY(waitUntil([state] { return state->cinematicController().isAnimating(); }));
        harness.settle();
    }

    static void addScreens()
    {
        QTest::addColumn<Opened>("opened");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("firstFocus");
        QTest::addColumn<QStringList>("order");
        const QStringList startOrder{address,
                                     companyId,
                                     companyName,
                                     QStringLiteral("Continue"),
                                     QStringLiteral("Continue without a company connection"),
                                     QStringLiteral("Open Beta Traders"),
                                     QStringLiteral("Forget Beta Traders")};
        const QStringList form{username, password, QStringLiteral("Show password"), QStringLiteral("Sign in")};
        QTest::newRow("start") << Opened::start << QSize(1280, 860) << address << startOrder;
        QTest::newRow("login verified") << Opened::loginVerified << QSize(1280, 860) << username
                                        << form + QStringList{changeCompany};
        QTest::newRow("login verified, mobile")
            << Opened::loginVerified << QSize(420, 860) << username << form + QStringList{changeCompany};
        QTest::newRow("login without a connection")
            << Opened::loginWithoutConnection << QSize(1280, 800) << username
            << form + QStringList{QStringLiteral("Choose a company")};
        QTest::newRow("login, company check failed")
            << Opened::loginCheckFailed << QSize(1280, 860) << QString()
            << QStringList{changeCompany, QStringLiteral("Retry")};
    }

private slots:
    void initTestCase()
    {
        // No list from an administrator of this machine: the start screen shows only its own rows.
        qputenv("XDG_CONFIG_DIRS", dir_.filePath(QStringLiteral("system")).toUtf8());
    }

    void focusStartsOnTheFirstFieldAndTabReadsInOrder_data() { addScreens(); }

    void focusStartsOnTheFirstFieldAndTabReadsInOrder()
    {
        QFETCH(Opened, opened);
        QFETCH(QSize, window);
        QFETCH(QString, firstFocus);
        QFETCH(QStringList, order);
        Harness harness(window);
        open(opened, harness);
        if (QTest::currentTestFailed())
            return;

        QStringList unnamed;
        for (QWidget* control : reachableControls(harness.screen())) {
            if (nameOf(control).trimmed().isEmpty())
                unnamed << describe(control);
        }
        QVERIFY2(unnamed.isEmpty(),
                 qPrintable(QStringLiteral("no accessible name: ") + unnamed.join(QStringLiteral("; "))));

        QCOMPARE(Harness::focusName(), firstFocus);
        QCOMPARE(harness.walk(Qt::Key_Tab), order);
        // Backwards from where Tab came round to: the same controls the other way.
        QStringList backwards = harness.walk(Qt::Key_Backtab);
        std::rotate(backwards.begin(), backwards.begin() + 1, backwards.end());
        std::reverse(backwards.begin(), backwards.end());
        QCOMPARE(backwards, order);
    }

    void everyControlShowsItsFocus_data() { addScreens(); }

    // A ring at least a pixel wide all round, at 3:1 or more against what was there before.
    void everyControlShowsItsFocus()
    {
        QFETCH(Opened, opened);
        QFETCH(QSize, window);
        Harness harness(window);
        open(opened, harness);
        if (QTest::currentTestFailed())
            return;

        QStringList faint;
        for (QWidget* control : reachableControls(harness.screen())) {
            const QWidget* look = lookOf(control);
            const int perimeter = 2 * (look->width() + look->height());
            const int shown = harness.focusPixels(control);
            if (shown < perimeter)
                faint << QStringLiteral("%1: %2 of %3 pixels").arg(describe(control)).arg(shown).arg(perimeter);
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
    }

    void enterSubmitsOnceTheFormIsFilledIn_data()
    {
        QTest::addColumn<Opened>("opened");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("leftEmpty");
        QTest::addColumn<QString>("focusAfter"); // empty: the form was submitted
        for (const QString& field : {address, companyId, companyName})
            QTest::addRow("start, in %s", qPrintable(field)) << Opened::start << field << QString() << QString();
        QTest::newRow("start, an empty field follows") << Opened::start << address << companyName << companyName;
        QTest::newRow("start, an empty field before") << Opened::start << companyName << address << address;
        for (const QString& field : {username, password})
            QTest::addRow("login, in %s", qPrintable(field))
                << Opened::loginVerified << field << QString() << QString();
        QTest::newRow("login, password still empty") << Opened::loginVerified << username << password << password;
        QTest::newRow("login without a connection")
            << Opened::loginWithoutConnection << username << QString() << QString();
    }

    void enterSubmitsOnceTheFormIsFilledIn()
    {
        QFETCH(Opened, opened);
        QFETCH(QString, field);
        QFETCH(QString, leftEmpty);
        QFETCH(QString, focusAfter);
        Harness harness({1280, 860});
        open(opened, harness);
        if (QTest::currentTestFailed())
            return;
        harness.api.server.route("POST", loginPath, stalled(confirmedJson("{}")));
        const QMap<QString, QString> texts{{address, QString::fromStdString(beta.apiBaseUrl)},
                                           {companyId, QString::fromStdString(beta.companyId)},
                                           {companyName, QStringLiteral("Beta Traders")},
                                           {username, QStringLiteral("amina")},
                                           {password, QStringLiteral("secret")}};
        for (const auto& [name, text] : texts.asKeyValueRange()) {
            if (QWidget* control = harness.control(name); control && name != leftEmpty)
                QTest::keyClicks(control, text);
        }
        Screen* before = harness.screen();
        QWidget* pressed = harness.control(field);
        QVERIFY2(pressed, qPrintable(field));
        QTest::keyClick(pressed, Qt::Key_Return);

        if (!focusAfter.isEmpty()) {
            QCOMPARE(Harness::focusName(), focusAfter);
            QCOMPARE(harness.screen(), before);
            if (LoginScreen* login = harness.login())
                QVERIFY(!login->state()->isSigningIn());
        } else if (opened == Opened::start) {
            QVERIFY(harness.login());
            QCOMPARE(QString::fromStdString(harness.login()->connection()->companyName),
                     QStringLiteral("Beta Traders"));
        } else {
            QVERIFY(harness.login()->state()->isSigningIn());
        }
    }

    void theUserNameTakesTheFocusWhenTheFormOpens_data()
    {
        QTest::addColumn<Before>("before");
        QTest::addColumn<QString>("focused");
        QTest::newRow("after a retry from the keyboard") << Before::retryFromKeyboard << username;
        QTest::newRow("after a refused sign-in") << Before::refusedSignIn << username;
        QTest::newRow("unless the user chose a control") << Before::userChoseControl << changeCompany;
    }

    void theUserNameTakesTheFocusWhenTheFormOpens()
    {
        QFETCH(Before, before);
        QFETCH(QString, focused);
        Harness harness({1280, 860});
        const bool refused = before == Before::refusedSignIn;
        open(refused ? Opened::loginVerified : Opened::loginCheckFailed, harness);
        if (QTest::currentTestFailed())
            return;
        LoginState* state = harness.login()->state();
        harness.api.server.route("GET", bootstrapPath, acmeBootstrap);
        harness.api.server.route("POST", loginPath,
                                 FakeResponse::json(401, R"({"detail": "No active account found."})"));
        if (refused) {
            QTest::keyClicks(harness.control(username), QStringLiteral("amina"));
            QTest::keyClicks(harness.control(password), QStringLiteral("wrong"));
            QTest::keyClick(harness.control(password), Qt::Key_Return);
            QVERIFY(waitUntil([state] { return state->signInError().has_value(); }));
        } else {
            const bool retry = before == Before::retryFromKeyboard;
            QWidget* chosen = harness.control(retry ? QStringLiteral("Retry") : changeCompany);
            QVERIFY(chosen);
            chosen->setFocus(Qt::TabFocusReason);
            if (retry)
                QTest::keyClick(chosen, Qt::Key_Return);
            else
                (void)state->loadCompany();
            QVERIFY(waitUntil([state] { return state->formEnabled(); }));
        }
        QCOMPARE(Harness::focusName(), focused);
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "tst_keyboard_access.moc"
