/*
 * Drives the sign-in screen inside a real Navigator window against a scripted company server and
 * checks what a user would see and could do: texts, enabled controls, layout, focus, scrolling and
 * the ways out. A typical test builds a CompanyApiFixture, then a ScreenHarness, then calls
 * reach(), which scripts the answers and types and clicks until the wanted state shows; the checks
 * then read the widgets and the server's list of requests. The fixture is declared first, so it
 * outlives the screen that talks to it. Work crosses the event loop, so results of a request are
 * awaited with waitUntil(), while checks made straight after a click cover what must change at
 * once. The last tests leave the screen out and examine single parts: logo loading, shrinking
 * texts, embedded pictures and the blur.
 */
#include "app/app_routes.h"
#include "core/config/api_config.h"
#include "core/platform/platform_name.h"
#include "core/ui/effects/gaussian_blur.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/elided_label.h"
#include "core/ui/widgets/error_panel.h"
#include "core/ui/widgets/icon_button.h"
#include "core/ui/widgets/title_bar.h"
#include "core/uri/uri.h"
#include "features/auth/presentation/backdrop/luxury_background.h"
#include "features/auth/presentation/brand/official_logo.h"
#include "features/auth/presentation/card/luxury_login_card.h"
#include "features/auth/presentation/card/luxury_text_field.h"
#include "features/auth/presentation/card/premium_sign_in_button.h"
#include "features/auth/presentation/hero/company_identity_badge.h"
#include "features/auth/presentation/hero/company_logo.h"
#include "features/auth/presentation/hero/hero_title.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "features/start/presentation/start_screen.h"
#include "support/company_api_fixture.h"
#include "support/hostile_answers.h"
#include "support/peak_memory.h"
#include "support/wait_until.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <functional>

using namespace corvane;
using corvane::test::CompanyApiFixture;
using corvane::test::confirmedJson;
using corvane::test::FakeResponse;
using corvane::test::stalled;
using corvane::test::waitUntil;
using namespace std::chrono_literals;

namespace {

// The connection carries the short name "Acme" while the bootstrap answer says "Acme Trading", so
// a badge showing the latter proves that it took the name from the server.
const CompanyConnection acme{CompanyApiFixture::baseUrl, CompanyLaunchMode::webErp,
                             CompanyApiFixture::companyId.toStdString(), "Acme"};
// Used both to script routes and to count requests. requestsTo() compares whole paths, so the
// closing slash is part of the match.
const QByteArray bootstrapPath = "/api/v1/company/bootstrap/";
const QByteArray loginPath = "/api/v1/auth/login/";
// This text also stays when the company check fails; the card moves on to accessSubtitle once a
// company is verified.
const QString verifyingSubtitle = QStringLiteral("Verifying your secure workspace");
const QString accessSubtitle = QStringLiteral("Access your secure workspace");
// Serves as the default 401 detail in reach() and as the expected panel text. It is far shorter
// than 300 characters, so it must come through unchanged.
const QString wrongPassword = QStringLiteral("No active account found with the given credentials.");
// The middle text joins the currency of the bootstrap answer to a fixed phrase, so "AFN" here has
// to agree with acmeBootstrap().
const QStringList acmeBadge{QStringLiteral("Acme Trading"), QStringLiteral("AFN  |  Verified company"),
                            QStringLiteral("Trusted enterprise workspace")};

// Answers as a configured company. The address in `logo` is pasted into the JSON without escaping,
// so it must hold no quotes or backslashes.
FakeResponse acmeBootstrap(const QByteArray& logo = {})
{
    // The comma belongs to the optional field: with no logo the object ends after the currency and
    // stays valid JSON.
    const QByteArray logoField = logo.isEmpty() ? QByteArray() : R"(, "logo": ")" + logo + R"(")";
    return confirmedJson(R"({"api_version": "1", "configured": true,
                             "company": {"id": 3, "name": "Acme Trading", "currency": "AFN")" + logoField + "}}");
}

// Encodes a one-coloured picture in memory, so no image file is needed. The default size passes
// the logo test's edge limit of 1024; that test also asks for 2048 x 16 to exceed it.
QByteArray pngBytes(QSize size = {64, 32})
{
    QImage image(size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; filling it makes the encoded bytes the same on every
    // run.
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Borrows the html() helper for status and body and names the body an SVG image through the
// Content-Type header.
FakeResponse svgResponse(QByteArray svg)
{
    return FakeResponse::html(200, std::move(svg)).header("Content-Type", "image/svg+xml");
}

// A compressed SVG of some 240 KiB that inflates to 240 MiB.
QByteArray inflatingSvgz()
{
    // The prefix ends inside an XML comment that it does not close, so filler after it counts as
    // comment text: it costs memory without adding anything to draw.
    return corvane::test::HostileAnswers::gzipInflating(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><!--)", 15);
}

// A small SVG that draws a square a billion times: each level uses the one below ten times.
QByteArray fanningOutSvg()
{
    // The whole document stays under 3 KiB, far below the logo's byte limit, so limiting the
    // download cannot stop it. Only the work of drawing is large.
    QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
                     R"( width="40" height="40"><defs><rect id="l0" width="1" height="1"/>)";
    // Level 1 draws 10 squares, level 2 draws 100, and level 9 reaches 10^9, from just 90 <use>
    // elements. Everything sits in <defs>, so nothing is drawn until the closing <use> asks for
    // l9.
    for (int level = 1; level <= 9; ++level) {
        svg += "<g id=\"l" + QByteArray::number(level) + "\">";
        for (int use = 0; use < 10; ++use)
            svg += "<use xlink:href=\"#l" + QByteArray::number(level - 1) + "\"/>";
        svg += "</g>";
    }
    return svg + R"(</defs><use xlink:href="#l9"/></svg>)";
}

// The texts a user sees under `root`.
QStringList shownTexts(const QWidget* root)
{
    // The search goes through all descendants. isVisibleTo(root) leaves out labels hidden
    // themselves or by a parent below `root`, whether or not `root` itself is on screen.
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        if (label->isVisibleTo(root) && !label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

// A sign-in screen in a shown window whose body (below any title bar) has the given size.
struct ScreenHarness {
    // The screen is created and pushed before the window gets its size, because resizeBody() has
    // to ask the screen whether it has a title bar.
    explicit ScreenHarness(std::optional<CompanyConnection> connection, QSize body = {1280, 800})
    {
        navigator.show();
        screen = new LoginScreen(std::move(connection));
        navigator.push(screen);
        resizeBody(body);
    }

    // Sizes the window so that the body, not the window, gets the given size, and lets pending
    // events run so that the new layout is in place on return.
    void resizeBody(QSize body)
    {
        // A screen without a connection has no title bar, so there the body is the whole window.
        // With one, a body of 1280 x 800 needs a window TitleBar::height taller.
        const int titleHeight = screen->titleBar() ? TitleBar::height : 0;
        navigator.resize(body.width(), body.height() + titleHeight);
        QCoreApplication::processEvents();
    }

    // These accessors ask the screen again on each call, so a test that switches the layout does
    // not lean on a card or field pointer taken before the switch.
    [[nodiscard]] LuxuryLoginCard* card() const { return screen->card(); }
    [[nodiscard]] QLineEdit* username() const { return card()->usernameField()->edit(); }
    [[nodiscard]] QLineEdit* password() const { return card()->passwordField()->edit(); }
    // Callers use the result without a null check. After a failed company check the badge is
    // expected to exist but be hidden, which is why tests ask isVisibleTo() rather than compare
    // with null.
    [[nodiscard]] CompanyIdentityBadge* badge() const
    {
        // The hero panel's on the desktop, the company header's on the mobile layout.
        return screen->findChild<CompanyIdentityBadge*>(QStringLiteral("companyBadge"));
    }

    // Saves what the user sees when CORVANE_SCREENSHOT_DIR names a folder.
    void screenshot(const QString& name)
    {
        // With the variable unset the folder is empty and nothing is written. Once it is set, a
        // picture that cannot be saved, for example because the folder does not exist, fails the
        // test.
        const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(navigator.grab().save(folder + QStringLiteral("/login-%1.png").arg(name)));
    }

    // Must stay above `navigator`: members are built in order of declaration, and the navigator's
    // initialiser uses the routes.
    AppRoutes routes;
    Navigator navigator{routes};
    LoginScreen* screen = nullptr;
};

// The body of a window of the given size, below the company's title bar.
QSize bodyOfWindow(QSize window)
{
    // The counterpart of resizeBody(), which adds the title bar back: bodyOfWindow({1280, 800})
    // ends in a window of exactly 1280 x 800. It fits only screens with a connection.
    return {window.width(), window.height() - TitleBar::height};
}

// Without a connection the sign-in goes to the default company API, which the fake server answers.
void serveTheDefaultCompany(CompanyApiFixture& api)
{
    // Takes the host from the configured address instead of repeating it here. Tests call this
    // before they build the screen, so the host is already served when the company check starts.
    api.server.serveHost(QString::fromStdString(Uri::parse(ApiConfig::defaultBaseUrl()).host()));
}

// The scroll area the card stands in, on either layout.
QScrollArea* scrollAreaAround(const QWidget* widget)
{
    // Starts at the parent, so `widget` itself is not considered, and returns the nearest
    // enclosing scroll area. The result is null when there is none, which callers check before
    // going on.
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up))
            return area;
    }
    return nullptr;
}

// Where the card's frame (the card with the room its shadow takes) stands in the visible part of
// the scroll area.
QRect shownFrame(const QScrollArea* area, const LuxuryLoginCard* card)
{
    // Mapping into the viewport makes the result depend on the scroll position: scrolled down by
    // 100 pixels, the same frame stands 100 higher. Callers must ask again after moving the bar.
    const QWidget* frame = card->parentWidget();
    return {frame->mapTo(area->viewport(), QPoint(0, 0)), frame->size()};
}

// Formats a rectangle for failure messages, for instance "0,12 470x600".
QString describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Counts by path alone, whatever the method, so a repeated request shows up as a second hit.
int requestsTo(const test::FakeCompanyServer& server, const QByteArray& path)
{
    int count = 0;
    for (const auto& request : server.requests())
        count += request.path() == path ? 1 : 0;
    return count;
}

// signingIn and signInFailed both pass through verified, since the form opens only then. verifying
// and checkFailed stop before that point.
enum class Reached { verifying, verified, checkFailed, signingIn, signInFailed };
// The button exists only on a card without a connection; Escape and the mouse's back button must
// work with and without one.
enum class WayBack { chooseCompanyButton, escape, mouseBackButton };

// Scripts the server and acts as the user until the screen shows `reached`; a failed sign-in
// answers with `detail`.
void reach(Reached reached, CompanyApiFixture& api, ScreenHarness& login,
           const QByteArray& detail = wrongPassword.toUtf8())
{
    // The QVERIFYs in this helper leave only the helper when they fail. A caller that goes on to
    // read the widgets should first ask QTest::currentTestFailed().
    switch (reached) {
    case Reached::verifying:
        // The stalled answer holds the screen in this state. Waiting for the request to arrive
        // shows that the check is really under way and not merely announced.
        api.server.route("GET", bootstrapPath, stalled(acmeBootstrap()));
        QVERIFY(waitUntil([&] { return requestsTo(api.server, bootstrapPath) == 1; }));
        return;
    case Reached::checkFailed:
        // The server does answer here, but reports that no company is configured; the screen must
        // treat that as a failed check.
        api.server.route("GET", bootstrapPath,
                         confirmedJson(R"({"api_version": "1", "configured": false, "company": null})"));
        QVERIFY(waitUntil([&] { return login.screen->state()->companyError().has_value(); }));
        return;
    // These three share the steps below the switch: first a verified company, then, for the last
    // two, a sign-in.
    case Reached::verified:
    case Reached::signingIn:
    case Reached::signInFailed:
        break;
    }
    // The form takes no input until the company is verified, so typing before this wait ends would
    // be lost.
    api.server.route("GET", bootstrapPath, acmeBootstrap());
    QVERIFY(waitUntil([&] { return login.screen->state()->company().has_value(); }));
    if (reached == Reached::verified)
        return;
    // Scripted before the click, so the answer is ready when the request comes. `detail` goes into
    // the JSON unescaped and must hold no quotes or backslashes.
    api.server.route("POST", loginPath,
                     reached == Reached::signingIn
                         ? stalled(confirmedJson("{}"))
                         : FakeResponse::json(401, R"({"detail": ")" + detail + R"("})"));
    // Uses real key and mouse events rather than setText(), so the fields and the button must be
    // enabled for the sign-in to start.
    QTest::keyClicks(login.username(), QStringLiteral("amina"));
    QTest::keyClicks(login.password(), QStringLiteral("secret"));
    QTest::mouseClick(login.card()->signInButton(), Qt::LeftButton);
    // The request reaching the server comes before its answer reaches the screen, so a failed
    // sign-in needs a second wait, for the error itself.
    QVERIFY(waitUntil([&] { return requestsTo(api.server, loginPath) == 1; }));
    if (reached == Reached::signInFailed)
        QVERIFY(waitUntil([&] { return login.screen->state()->signInError().has_value(); }));
}

// What one state must look like on every layout. The rows fill this by position, so moving or
// inserting a field also means changing each row in followsTheLoginState_data().
struct Expected {
    QString subtitle;
    QStringList badge; // empty: no badge at all
    // For both errors, no value means that the panel must be hidden; a value is the exact message
    // it must show.
    std::optional<QString> companyError;
    std::optional<QString> signInError;
    bool formEnabled;
    // Content and label are checked separately because the button has no label text while signing
    // in.
    PremiumSignInButton::Content button;
    QString buttonLabel;
    // Kept apart from formEnabled: while the company is being verified, or after that failed, the
    // form is closed but the user may still change the company.
    bool changeCompanyEnabled;
};

} // namespace

// QTest columns store their values by meta type, so each type used with addColumn() and QFETCH
// below is declared. The macro has to stand at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(Reached)
Q_DECLARE_METATYPE(WayBack)
Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(std::optional<FakeResponse>)
Q_DECLARE_METATYPE(CompanyLogo::Look)

class LoginPresentationTest : public QObject {
    Q_OBJECT
private slots:
    // Crosses five states with three body sizes into 15 rows. 1000 x 640 is compact because it is
    // below 1180 wide and 720 high; 420 wide is below 600 and so mobile.
    void followsTheLoginState_data()
    {
        QTest::addColumn<Reached>("reached");
        QTest::addColumn<QSize>("body");
        QTest::addColumn<Expected>("expected");
        using Content = PremiumSignInButton::Content;
        // After a failed check the button already reads SIGN IN although the form stays closed,
        // and the subtitle still speaks of verifying. Signing in is the one state that also
        // disables "Change company".
        const QList<std::tuple<const char*, Reached, Expected>> states{
            {"verifying", Reached::verifying,
             {verifyingSubtitle, {QStringLiteral("Verifying company server...")}, std::nullopt, std::nullopt, false,
              Content::verifyingCompany, QStringLiteral("VERIFYING COMPANY"), true}},
            {"company verified", Reached::verified,
             {accessSubtitle, acmeBadge, std::nullopt, std::nullopt, true, Content::signIn, QStringLiteral("SIGN IN"),
              true}},
            {"company check failed", Reached::checkFailed,
             {verifyingSubtitle, {}, QStringLiteral("This company server is not configured."), std::nullopt, false,
              Content::signIn, QStringLiteral("SIGN IN"), true}},
            {"signing in", Reached::signingIn,
             {accessSubtitle, acmeBadge, std::nullopt, std::nullopt, false, Content::signingIn, QString(), false}},
            {"sign-in failed", Reached::signInFailed,
             {accessSubtitle, acmeBadge, std::nullopt, wrongPassword, true, Content::signIn, QStringLiteral("SIGN IN"),
              true}},
        };
        for (const auto& [name, reached, expected] : states) {
            // addRow() formats its name like printf, which is why the table keeps the names as
            // const char*. The tag also names the screenshot.
            QTest::addRow("desktop, %s", name) << reached << QSize(1280, 800) << expected;
            QTest::addRow("compact, %s", name) << reached << QSize(1000, 640) << expected;
            QTest::addRow("mobile, %s", name) << reached << QSize(420, 860) << expected;
        }
    }

    // Brings the screen to one state and then compares the state object and each visible part of
    // the card with the row, so that the two cannot drift apart unnoticed.
    void followsTheLoginState()
    {
        QFETCH(Reached, reached);
        QFETCH(QSize, body);
        QFETCH(Expected, expected);
        CompanyApiFixture api;
        ScreenHarness login(acme, body);
        reach(reached, api, login);
        // A failed wait in reach() returned only from there. Going on would compare the widgets of
        // some other state and bury the real cause.
        if (QTest::currentTestFailed())
            return;
        LuxuryLoginCard* card = login.card();
        // Turns each run of commas and spaces into one dash: "mobile, signing in" is saved as
        // login-mobile-signing-in.png.
        login.screenshot(QString::fromUtf8(QTest::currentDataTag()).replace(QRegularExpression(QStringLiteral("[, ]+")),
                                                                           QStringLiteral("-")));

        QCOMPARE(login.screen->state()->formEnabled(), expected.formEnabled);
        QCOMPARE(card->subtitle()->text(), expected.subtitle);

        QCOMPARE(login.badge()->isVisibleTo(login.screen), !expected.badge.isEmpty());
        // Each expected text must be among those shown, but others may stand beside it;
        // theBadgeCutsTheCompanysNames() compares the complete list.
        const QStringList badgeTexts = shownTexts(login.badge());
        for (const QString& text : expected.badge)
            QVERIFY2(badgeTexts.contains(text), qPrintable(badgeTexts.join(QLatin1Char('|'))));

        ErrorPanel* companyError = card->companyErrorPanel();
        // Visibility is asked relative to the card, so a panel scrolled out of view still counts
        // as shown.
        QCOMPARE(companyError->isVisibleTo(card), expected.companyError.has_value());
        if (expected.companyError) {
            QCOMPARE(companyError->message(), *expected.companyError);
            QCOMPARE(companyError->actionButton()->text(), QStringLiteral("RETRY"));
            QVERIFY(companyError->actionButton()->isEnabled());
        }
        ErrorPanel* signInError = card->signInErrorPanel();
        QCOMPARE(signInError->isVisibleTo(card), expected.signInError.has_value());
        // This panel offers no action of its own: after a refused sign-in the form is open again
        // and its button serves for the next try. A failed company check closes the form and so
        // needs RETRY.
        if (expected.signInError) {
            QCOMPARE(signInError->message(), *expected.signInError);
            QVERIFY(!signInError->actionButton());
        }

        // The controls have different types, so the list names QWidget* explicitly. The object
        // name in the message tells which control disagreed.
        for (QWidget* control : std::initializer_list<QWidget*>{login.username(), login.password(),
                                                                card->showPasswordButton(), card->signInButton()})
            QVERIFY2(control->isEnabled() == expected.formEnabled, qPrintable(control->objectName()));
        PremiumSignInButton* button = card->signInButton();
        QCOMPARE(button->content(), expected.button);
        QCOMPARE(button->label(), expected.buttonLabel);
        QCOMPARE(button->isActive(), expected.formEnabled);
        QCOMPARE(login.screen->changeCompanyButton()->isEnabled(), expected.changeCompanyEnabled);
        // A failed sign-in keeps what was typed.
        if (reached == Reached::signInFailed) {
            QCOMPARE(login.username()->text(), QStringLiteral("amina"));
            QCOMPARE(login.password()->text(), QStringLiteral("secret"));
        }
    }

    void retryChecksTheCompanyAgain()
    {
        CompanyApiFixture api;
        ScreenHarness login(acme);
        reach(Reached::checkFailed, api, login);
        // Replaces the "not configured" answer before the click, so that the second check
        // succeeds.
        api.server.route("GET", bootstrapPath, acmeBootstrap());

        QTest::mouseClick(login.card()->companyErrorPanel()->actionButton(), Qt::LeftButton);
        // Back to verifying at once: the old message is gone, the form stays closed.
        QVERIFY(login.screen->state()->isVerifyingCompany());
        // Nothing has been awaited since the click, so these checks hold the screen to an
        // immediate change, before the server's answer matters.
        QVERIFY(!login.card()->companyErrorPanel()->isVisibleTo(login.card()));
        QCOMPARE(login.card()->subtitle()->text(), verifyingSubtitle);
        QCOMPARE(login.card()->signInButton()->label(), QStringLiteral("VERIFYING COMPANY"));
        QVERIFY(!login.username()->isEnabled());

        QVERIFY(waitUntil([&] { return login.screen->state()->formEnabled(); }));
        QCOMPARE(login.card()->subtitle()->text(), accessSubtitle);
        // One request from opening the screen and one from RETRY: the retry asks exactly once.
        QCOMPARE(requestsTo(api.server, bootstrapPath), 2);
    }

    void enterMovesOnFromTheUserNameAndSignsInFromThePassword()
    {
        CompanyApiFixture api;
        ScreenHarness login(acme);
        reach(Reached::verified, api, login);
        // With the answer held back, the screen stays signing in while the checks below run.
        api.server.route("POST", loginPath, stalled(confirmedJson("{}")));

        login.username()->setFocus();
        QTest::keyClicks(login.username(), QStringLiteral("amina"));
        QTest::keyClick(login.username(), Qt::Key_Return);
        QVERIFY(login.password()->hasFocus());
        // Return in the first field may only move the focus; submitting here would send an empty
        // password.
        QVERIFY(!login.screen->state()->isSigningIn());

        QTest::keyClicks(login.password(), QStringLiteral("secret"));
        QTest::keyClick(login.password(), Qt::Key_Return);
        QVERIFY(login.screen->state()->isSigningIn());
        QVERIFY(waitUntil([&] { return requestsTo(api.server, loginPath) == 1; }));
        // isSigningIn() turns true before the request has arrived, so the body is read only after
        // the wait above. Looking for both values leaves the exact encoding open.
        const QByteArray sent = api.server.requests().last().body;
        QVERIFY2(sent.contains("amina") && sent.contains("secret"), sent.constData());
    }

    // Signed in, the password leaves the field at once, shown or hidden, while the hand-off is made.
    void aSuccessfulSignInEmptiesThePasswordField()
    {
        // Signing in takes two requests here, the login and then a ticket for the hand-off. The
        // test stops the flow between the two answers.
        CompanyApiFixture api;
        ScreenHarness login(acme);
        reach(Reached::verified, api, login);
        api.server.route("POST", loginPath, confirmedJson(R"({"access": "token-123", "refresh": "refresh-456",
                                                              "user": {"id": 7, "username": "amina", "is_active": true}})"));
        // Holding back the ticket keeps the hand-off unfinished, so the password must already be
        // gone while isSigningIn() is still true.
        api.server.route("POST", "/api/v1/auth/sso-ticket/", stalled(confirmedJson("{}")));
        QTest::keyClicks(login.username(), QStringLiteral("amina"));
        QTest::keyClicks(login.password(), QStringLiteral("secret"));
        // Reveals the password first, so the test covers the case where it would otherwise remain
        // readable on screen.
        QTest::mouseClick(login.card()->showPasswordButton(), Qt::LeftButton);
        QCOMPARE(login.password()->echoMode(), QLineEdit::Normal);
        QTest::mouseClick(login.card()->signInButton(), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return requestsTo(api.server, loginPath) == 1; }));
        // If the ticket is never asked for, the screen's own sign-in error becomes the failure
        // message.
        QVERIFY2(waitUntil([&] { return requestsTo(api.server, "/api/v1/auth/sso-ticket/") == 1; }),
                 qPrintable(login.screen->state()->signInError().value_or(QStringLiteral("no error"))));
        QVERIFY(login.screen->state()->isSigningIn());
        QCOMPARE(login.password()->text(), QString());
        QCOMPARE(login.username()->text(), QStringLiteral("amina"));
    }

    void aClosedFormTakesNoInput()
    {
        // The bootstrap answer stays held back for the whole test, so the form cannot open halfway
        // through.
        CompanyApiFixture api;
        ScreenHarness login(acme);
        reach(Reached::verifying, api, login);
        for (QLineEdit* edit : {login.username(), login.password()}) {
            edit->setFocus();
            // Qt gives no focus to a disabled widget. The keys are sent straight to the field all
            // the same, so the emptiness check does not depend on focus alone.
            QVERIFY(!edit->hasFocus());
            QTest::keyClicks(edit, QStringLiteral("typed"));
            QTest::keyClick(edit, Qt::Key_Return);
            QVERIFY(edit->text().isEmpty());
        }
        QTest::mouseClick(login.card()->signInButton(), Qt::LeftButton);
        QVERIFY(!login.screen->state()->isSigningIn());
        // Looks at the server too: neither Return nor the click may have sent a login behind the
        // screen's back.
        QCOMPARE(requestsTo(api.server, loginPath), 0);
    }

    void showHideRevealsThePassword()
    {
        CompanyApiFixture api;
        ScreenHarness login(acme);
        reach(Reached::verified, api, login);
        // displayText() is what the field draws, masked or not, whereas text() would return "abc"
        // in both modes and prove nothing.
        QTest::keyClicks(login.password(), QStringLiteral("abc"));
        IconButton* toggle = login.card()->showPasswordButton();
        QCOMPARE(login.password()->displayText(), QStringLiteral("•••"));
        // The tooltip and icon name what a click will do, not the present state: a masked password
        // offers "Show password".
        QCOMPARE(toggle->toolTip(), QStringLiteral("Show password"));
        QCOMPARE(toggle->accessibleName(), QStringLiteral("Show password"));
        QCOMPARE(toggle->iconSymbol(), Icon::visibility);

        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(login.password()->displayText(), QStringLiteral("abc"));
        QCOMPARE(toggle->toolTip(), QStringLiteral("Hide password"));
        QCOMPARE(toggle->iconSymbol(), Icon::visibilityOff);

        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(login.password()->displayText(), QStringLiteral("•••"));
    }

    // Rows sit right at the limits: mobile below 600 wide, compact below 1180 wide or 720 high.
    // 1400 x 719 is compact by height alone, and 1180 x 720 is the smallest full layout.
    void layoutFollowsTheBodySize_data()
    {
        QTest::addColumn<QSize>("body");
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("compact");
        QTest::newRow("599 wide") << QSize(599, 800) << true << true;
        QTest::newRow("600 wide") << QSize(600, 800) << false << true;
        QTest::newRow("1179 wide") << QSize(1179, 900) << false << true;
        QTest::newRow("719 high") << QSize(1400, 719) << false << true;
        QTest::newRow("1180 x 720") << QSize(1180, 720) << false << false;
    }

    void layoutFollowsTheBodySize()
    {
        QFETCH(QSize, body);
        QFETCH(bool, mobile);
        QFETCH(bool, compact);
        CompanyApiFixture api;
        api.server.route("GET", bootstrapPath, acmeBootstrap());
        // Start from the other side of the line, so each row also shows the switch.
        ScreenHarness login(acme, mobile ? QSize(1280, 800) : QSize(420, 800));
        // Resizing across the mobile limit has to rebuild the layout on a live screen; everything
        // below reads the result of that switch.
        login.resizeBody(body);

        const LoginLayoutChoice choice = login.screen->layoutChoice();
        QCOMPARE(choice.mobile, mobile);
        QCOMPARE(choice.compact, compact);
        // Compares existence, not visibility: after the switch the other layout's panel must be
        // gone from the screen's children, not merely hidden.
        QCOMPARE(login.screen->findChild<QWidget*>(QStringLiteral("heroPanel")) != nullptr, !mobile);
        QCOMPARE(login.screen->findChild<QWidget*>(QStringLiteral("mobileBrand")) != nullptr, mobile);
        LuxuryLoginCard* card = login.card();
        // Mobile counts as compact too, so the 599-wide row also expects a corner radius of 27 and
        // a button 54 high.
        QCOMPARE(card->cornerRadius(), compact ? 27.0 : 32.0);
        QCOMPARE(card->signInButton()->height(), compact ? 54 : 58);
        // Upper limits of the card's width: at 1179 wide it is 430, at 1180 x 720 it is 470, and
        // at 599 the body's own 599, since the first test fails on `!mobile`.
        QVERIFY(card->width() <= (compact && !mobile ? 430 : mobile ? body.width() : 470));
        // The logo's edge and the tagline are checked only off mobile. The tagline still exists in
        // the compact layout but must be hidden there.
        if (!mobile) {
            QCOMPARE(login.screen->findChild<OfficialLogo*>()->edge(), compact ? 70 : 82);
            QCOMPARE(login.screen->findChild<QLabel*>(QStringLiteral("brandTagline"))->isVisibleTo(login.screen),
                     !compact);
        }
    }

    // Both kinds of error are tried with and without a connection, since the two cards differ in
    // height.
    void anErrorStillFitsTheStartingWindow_data()
    {
        QTest::addColumn<Reached>("reached");
        QTest::addColumn<bool>("connected");
        QTest::newRow("company check failed") << Reached::checkFailed << true;
        QTest::newRow("sign-in failed") << Reached::signInFailed << true;
        // No title bar, but the way back to choosing a company below the card's closing line.
        QTest::newRow("without a company, verified") << Reached::verified << false;
        QTest::newRow("without a company, company check failed") << Reached::checkFailed << false;
        QTest::newRow("without a company, sign-in failed") << Reached::signInFailed << false;
    }

    // At the window's starting size the card with its error panel is seen whole, shadow and all,
    // without scrolling.
    void anErrorStillFitsTheStartingWindow()
    {
        QFETCH(Reached, reached);
        QFETCH(bool, connected);
        CompanyApiFixture api;
        if (!connected)
            serveTheDefaultCompany(api);
        // Either way the window ends up 1280 x 800: with a title bar the body gets what is left
        // below it, without one the body is the window.
        ScreenHarness login(connected ? std::optional(acme) : std::nullopt,
                            connected ? bodyOfWindow({1280, 800}) : QSize(1280, 800));
        reach(reached, api, login);
        if (QTest::currentTestFailed())
            return;
        // The state changes before the error panel has been laid out; running the pending events
        // gives the card its final height.
        QCoreApplication::processEvents();

        const QScrollArea* region = scrollAreaAround(login.card());
        QVERIFY(region);
        // A maximum of 0 means that the content is no taller than the viewport. The frame check
        // below adds that the card is not placed partly outside it either.
        QCOMPARE(region->verticalScrollBar()->maximum(), 0);
        QVERIFY(!region->verticalScrollBar()->isVisible());
        const QRect frame = shownFrame(region, login.card());
        QVERIFY2(region->viewport()->rect().contains(frame),
                 qPrintable(describe(frame) + QStringLiteral(" outside ") + describe(region->viewport()->rect())));
    }

    void aServerMessageOfOneMegabyteIsCut_data()
    {
        QTest::addColumn<QByteArray>("detail");
        QTest::addColumn<QString>("shown");
        // 1,048,576 letters without a space: the text gives no word boundary to wrap at, so the
        // panel has to break inside the word.
        const QByteArray word(1 << 20, 'x');
        QTest::newRow("one word") << word << QString(300, QLatin1Char('x')) + QStringLiteral("…");
        // The phrase is 13 bytes long, so 80,659 repeats make 1,048,567 bytes. The first 300 are
        // 23 whole phrases (299) and one "n": the cut falls inside a word and nothing is trimmed.
        const QByteArray words = QByteArray("no such user ").repeated((1 << 20) / 13);
        QTest::newRow("words") << words << QString::fromLatin1(words.left(300)) + QStringLiteral("…");
        // Two lines in the card: both show.
        QTest::newRow("a short sentence") << QByteArray("No active account found with the given credentials.")
                                          << QStringLiteral("No active account found with the given credentials.");
    }

    // The panel under the password field shows the server's first 300 characters and an
    // ellipsis, wrapped inside the card, which stays within the window.
    void aServerMessageOfOneMegabyteIsCut()
    {
        // Sends the long detail through a real 401 answer, then checks the text first and the
        // geometry of the panel and card second.
        QFETCH(QByteArray, detail);
        QFETCH(QString, shown);
        CompanyApiFixture api;
        ScreenHarness login(acme, bodyOfWindow({1280, 800}));
        reach(Reached::signInFailed, api, login, detail);
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();
        // The state already holds the shortened text, so it is not just the panel that cuts it.
        QCOMPARE(login.screen->state()->signInError(), shown);
        const ErrorPanel* panel = login.card()->signInErrorPanel();
        QCOMPARE(panel->message(), shown);

        const QRect window = login.navigator.rect();
        // Mapped to window coordinates, so that the card can be compared with the window's own
        // rectangle. right() is the last pixel inside on both sides.
        const QRect card(login.card()->mapTo(&login.navigator, QPoint(0, 0)), login.card()->size());
        QVERIFY2(card.left() >= 0 && card.right() <= window.right(), qPrintable(describe(card)));
        QVERIFY(login.card()->width() <= 470);
        const QRect text(panel->mapTo(login.card(), QPoint(0, 0)), panel->size());
        QVERIFY2(login.card()->rect().contains(text), qPrintable(describe(text)));
        // Wrapped: the text takes as many lines of the panel as it needs, none wider than it.
        const QLabel* messageLabel = panel->findChild<QLabel*>(QStringLiteral("errorMessage"));
        QVERIFY(messageLabel);
        // heightForWidth() gives the height the wrapped text needs at the label's actual width; a
        // lower label would cut off its last lines.
        QVERIFY2(messageLabel->height() >= messageLabel->heightForWidth(messageLabel->width()),
                 qPrintable(QStringLiteral("%1 px, its lines take %2").arg(messageLabel->height()).arg(messageLabel->heightForWidth(messageLabel->width()))));
        // More than one line high, so the text really did wrap.
        QVERIFY(messageLabel->height() > messageLabel->fontMetrics().lineSpacing());
    }

    // The badge names the company by the first 300 characters of the server's name and currency.
    void theBadgeCutsTheCompanysNames()
    {
        // Name and currency are both far over 300 characters, which shows that each is cut on its
        // own before the badge joins the currency to its fixed phrase.
        CompanyApiFixture api;
        const QByteArray name(200'000, 'n');
        const QByteArray currency(20'000, 'c');
        api.server.route("GET", bootstrapPath, confirmedJson(R"({"api_version": "1", "configured": true,
            "company": {"id": 3, "name": ")" + name + R"(", "currency": ")" + currency + R"("}})"));
        ScreenHarness login(acme);
        QVERIFY(waitUntil([&] { return login.screen->state()->company().has_value(); }));
        QCoreApplication::processEvents();
        const QString cutName = QString(300, QLatin1Char('n')) + QStringLiteral("…");
        // Compares the complete list in order, so a further label with the uncut name would fail
        // as well.
        QCOMPARE(shownTexts(login.badge()),
                 (QStringList{cutName, QString(300, QLatin1Char('c')) + QStringLiteral("…  |  Verified company"),
                              QStringLiteral("Trusted enterprise workspace")}));
        QCOMPARE(login.badge()->accessibleName(), cutName + QStringLiteral(", verified company"));
        // The record keeps the name whole.
        QCOMPARE(login.screen->state()->company()->name().size(), std::size_t(name.size()));
    }

    // Covers the compact layout at 900 wide and the mobile one at 390, since each puts the card in
    // a scroll area.
    void aCardTallerThanItsRoomScrollsOnASlimBar_data()
    {
        QTest::addColumn<Reached>("reached");
        QTest::addColumn<QSize>("body");
        QTest::newRow("smallest window, company check failed") << Reached::checkFailed << bodyOfWindow({900, 650});
        QTest::newRow("smallest window, sign-in failed") << Reached::signInFailed << bodyOfWindow({900, 650});
        QTest::newRow("phone, company check failed") << Reached::checkFailed << QSize(390, 700);
    }

    // Where the card does not fit, a slim bar scrolls it, and at the end of the bar the card's
    // bottom edge and its shadow's room are in view.
    void aCardTallerThanItsRoomScrollsOnASlimBar()
    {
        QFETCH(Reached, reached);
        QFETCH(QSize, body);
        CompanyApiFixture api;
        ScreenHarness login(acme, body);
        reach(reached, api, login);
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();

        QScrollArea* region = scrollAreaAround(login.card());
        QVERIFY(region);
        QScrollBar* bar = region->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->maximum() > 0);
        // A bar of ordinary width would pass the checks above; this one holds it to 8 pixels.
        QVERIFY2(bar->width() <= 8, qPrintable(QString::number(bar->width())));
        const QRect viewport = region->viewport()->rect();
        // Confirms that the frame really starts out cut off at the bottom; without this, the final
        // check could pass with no scrolling at all.
        QVERIFY(shownFrame(region, login.card()).bottom() > viewport.bottom());

        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        // Taken anew because the frame's place in the viewport has moved. The viewport's own
        // rectangle starts at its origin and does not change.
        const QRect frame = shownFrame(region, login.card());
        QVERIFY2(frame.bottom() <= viewport.bottom(),
                 qPrintable(describe(frame) + QStringLiteral(" below ") + describe(viewport)));
    }

    // Typing and focus are set up once on the full layout and must then survive each rebuild of
    // it.
    void typedTextAndFocusSurviveAChangeOfLayout()
    {
        CompanyApiFixture api;
        ScreenHarness login(acme, {1280, 800});
        reach(Reached::verified, api, login);
        QTest::keyClicks(login.username(), QStringLiteral("amina"));
        login.password()->setFocus();
        QTest::keyClicks(login.password(), QStringLiteral("secret"));

        // Goes from full to mobile, on to compact and back to full, so the line at 600 wide is
        // crossed in both directions.
        for (const QSize body : {QSize(420, 800), QSize(1000, 700), QSize(1280, 800)}) {
            login.resizeBody(body);
            QCOMPARE(login.username()->text(), QStringLiteral("amina"));
            QCOMPARE(login.password()->text(), QStringLiteral("secret"));
            QVERIFY(login.password()->hasFocus());
            // A field that came back in its default mode would show the password in plain letters.
            QCOMPARE(login.password()->echoMode(), QLineEdit::Password);
        }
    }

    void withoutAConnectionThereIsNoTitleBar()
    {
        CompanyApiFixture api;
        ScreenHarness login(std::nullopt, {1280, 800});
        QVERIFY(!login.screen->titleBar());
        QVERIFY(!login.screen->changeCompanyButton());
        // Searches the whole screen by type, so a bar that the accessor does not report would be
        // found too.
        QVERIFY(!login.screen->findChild<TitleBar*>());
        // The body takes the whole screen: the same layout as below a title bar.
        QCOMPARE(login.screen->layoutChoice(), (LoginLayoutChoice{.mobile = false, .compact = false}));
        // No answer is scripted and nothing is awaited here: the screen is read as it stands right
        // after being built, with the company check still open.
        QCOMPARE(login.card()->subtitle()->text(), verifyingSubtitle);
        QVERIFY(login.screen->findChild<QWidget*>(QStringLiteral("heroPanel")));
    }

    void thePlatformTheCardNamesIsTheOneItRunsOn()
    {
        CompanyApiFixture api;
        ScreenHarness login(std::nullopt, {1280, 800});
        const QStringList texts = shownTexts(login.card());
        // Built from platformName, so the same check works on each platform. Name and second word
        // share one label, split by a line break.
        const QString named = QString::fromLatin1(platformName) + QStringLiteral("\nOptimized");
        QVERIFY2(texts.contains(named), qPrintable(texts.join(u'|')));
#ifdef Q_OS_LINUX
        // Pins the name to a literal on Linux; otherwise a wrong platformName could pass by
        // agreeing with itself.
        QCOMPARE(named, QStringLiteral("Linux\nOptimized"));
#endif
        // No other desktop is named anywhere on the screen.
        for (const QString& text : shownTexts(login.screen)) {
            // Skips the platform's own name and forbids the rest, on the whole screen and not just
            // on the card.
            for (const char* other : {"Windows", "Mac", "Linux"}) {
                if (qstrcmp(other, platformName) != 0)
                    QVERIFY2(!text.contains(QString::fromLatin1(other)), qPrintable(text));
            }
        }
    }

    // `leaves` is false exactly in the rows that are signing in: each way back is blocked while a
    // login is under way.
    void wayBackToChooseACompany_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<Reached>("reached");
        QTest::addColumn<WayBack>("way");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("button") << false << Reached::verified << WayBack::chooseCompanyButton << true;
        QTest::newRow("button while signing in") << false << Reached::signingIn << WayBack::chooseCompanyButton
                                                 << false;
        QTest::newRow("escape in the user name") << false << Reached::verified << WayBack::escape << true;
        // The check failed: the keyboard rests on the screen itself, on no control.
        QTest::newRow("escape on the screen") << false << Reached::checkFailed << WayBack::escape << true;
        QTest::newRow("escape while signing in") << false << Reached::signingIn << WayBack::escape << false;
        // A text field takes every press on it; the back button still leaves.
        QTest::newRow("back button on the user name") << false << Reached::verified << WayBack::mouseBackButton
                                                       << true;
        QTest::newRow("back button while signing in") << false << Reached::signingIn << WayBack::mouseBackButton
                                                       << false;
        // With a connection the same keys run "Change company" of the title bar.
        QTest::newRow("company, escape") << true << Reached::verified << WayBack::escape << true;
        QTest::newRow("company, back button") << true << Reached::verified << WayBack::mouseBackButton << true;
        QTest::newRow("company, escape while signing in") << true << Reached::signingIn << WayBack::escape << false;
    }

    void wayBackToChooseACompany()
    {
        QFETCH(bool, connected);
        QFETCH(Reached, reached);
        QFETCH(WayBack, way);
        QFETCH(bool, leaves);
        CompanyApiFixture api;
        if (!connected)
            serveTheDefaultCompany(api);
        ScreenHarness login(connected ? std::optional(acme) : std::nullopt);
        reach(reached, api, login);
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();

        ActionButton* button = login.card()->chooseCompanyButton();
        // The button is there exactly when there is no connection; with one, the title bar offers
        // the change instead.
        QCOMPARE(button != nullptr, !connected);
        if (button) {
            QCOMPARE(button->accessibleName(), QStringLiteral("Choose a company"));
            QCOMPARE(button->isEnabled(), reached != Reached::signingIn);
        }
        // Leaving may delete the screen. The QPointer turns null in that case, where the harness's
        // raw pointer would dangle.
        const QPointer<LoginScreen> screen(login.screen);
        switch (way) {
        case WayBack::chooseCompanyButton:
            // Rows that take this way have no connection, so `button` is not null here.
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        case WayBack::escape: {
            // Where the window sends a key: the control with the focus, else the window itself.
            QWidget* focused = login.navigator.focusWidget();
            // A failed check leaves the fields disabled, so this row also shows that Escape works
            // with the focus on the screen itself.
            if (reached == Reached::checkFailed)
                QCOMPARE(focused, login.screen);
            QTest::keyClick(focused ? focused : &login.navigator, Qt::Key_Escape);
            break;
        }
        case WayBack::mouseBackButton:
            // Sends the press alone: it must be enough to leave, and the field may no longer exist
            // to receive a release.
            QTest::mousePress(login.username(), Qt::BackButton);
            break;
        }

        QCOMPARE(qobject_cast<StartScreen*>(login.navigator.currentScreen()) != nullptr, leaves);
        // Counts as left whether the screen was deleted or merely hidden.
        QCOMPARE(screen && screen->isShown(), !leaves);
        // Staying put is not enough: the blocked key or click must not have cancelled the login
        // either. The check above has just shown that `screen` is still there.
        if (!leaves && reached == Reached::signingIn)
            QVERIFY(screen->state()->isSigningIn());
    }

    // A row without an answer expects that no request is made at all. With an answer, the picture
    // shows only for a proper image within the limits; everything else ends in the fallback.
    void companyLogoFallsBackToTheTile_data()
    {
        QTest::addColumn<QByteArray>("logo");
        QTest::addColumn<std::optional<FakeResponse>>("answer");
        QTest::addColumn<CompanyLogo::Look>("look");
        // The path has to match the route the test scripts, /media/acme.png.
        const QByteArray address = "https://erp.acme.test/media/acme.png";
        FakeResponse png = FakeResponse::html(200, pngBytes()).header("Content-Type", "image/png");
        QTest::newRow("no address") << QByteArray() << std::optional<FakeResponse>() << CompanyLogo::Look::fallback;
        QTest::newRow("an image") << address << std::optional(png) << CompanyLogo::Look::image;
        QTest::newRow("not found") << address << std::optional(FakeResponse::html(404, "<h1>Not found</h1>"))
                                   << CompanyLogo::Look::fallback;
        QTest::newRow("not an image") << address << std::optional(FakeResponse::html(200, "<html>logo</html>"))
                                      << CompanyLogo::Look::fallback;
        QTest::newRow("server hangs up") << address << std::optional(FakeResponse{.closeWithoutAnswer = true})
                                         << CompanyLogo::Look::fallback;
        // Starts from a proper PNG answer so that only the body differs; 64 KiB blocks without end
        // must be stopped by the byte limit.
        FakeResponse endless = png;
        endless.stream = FakeResponse::Stream{QByteArray(64 * 1024, 'x'), std::nullopt};
        QTest::newRow("endless answer") << address << std::optional(endless) << CompanyLogo::Look::fallback;
        // One byte every 50 ms comes to about 20 bytes in a second. Neither the byte limit nor the
        // 10 s receive timeout would step in, so the overall limit of 1 s has to.
        FakeResponse trickle = png;
        trickle.stream = FakeResponse::Stream{"x", std::nullopt, std::chrono::milliseconds(50)};
        QTest::newRow("trickling answer") << address << std::optional(trickle) << CompanyLogo::Look::fallback;
        // One flat colour compresses to few bytes, so this passes the byte limit; its width of
        // 2048 against the allowed edge of 1024 is what rules it out.
        QTest::newRow("picture larger than any logo")
            << address << std::optional(FakeResponse::html(200, pngBytes({2048, 16})).header("Content-Type", "image/png"))
            << CompanyLogo::Look::fallback;
        using namespace corvane::test::HostileAnswers;
        // An error status must not open a way around the limit on the body.
        QTest::newRow("endless 401") << address << std::optional(endlessBody(401, Framing::chunked))
                                     << CompanyLogo::Look::fallback;
        QTest::newRow("endless header lines") << address << std::optional(endlessHeaders(200))
                                              << CompanyLogo::Look::fallback;
        QTest::newRow("gzip inflating without end") << address << std::optional(endlessInflation(200, "image/png"))
                                                    << CompanyLogo::Look::fallback;
        // The compressed body is just under the 256 KiB limit and may arrive whole, so the
        // inflated size has to be limited separately.
        QTest::newRow("compressed SVG inflating to 240 MiB")
            << address << std::optional(svgResponse(inflatingSvgz())) << CompanyLogo::Look::fallback;
        QTest::newRow("SVG whose <use> fans out") << address << std::optional(svgResponse(fanningOutSvg()))
                                                  << CompanyLogo::Look::fallback;
        // A verified badge shows nothing that came over plain http.
        QTest::newRow("plain http") << QByteArray("http://erp.acme.test/media/acme.png") << std::optional<FakeResponse>()
                                    << CompanyLogo::Look::fallback;
        // An address that is not on the web is never read.
        QTest::newRow("local file") << QByteArray("file:///etc/hostname") << std::optional<FakeResponse>()
                                    << CompanyLogo::Look::fallback;
    }

    void companyLogoFallsBackToTheTile()
    {
        QFETCH(QByteArray, logo);
        QFETCH(std::optional<FakeResponse>, answer);
        QFETCH(CompanyLogo::Look, look);
        CompanyApiFixture api;
        // Rows without an answer script no route, so a request sent by mistake would still be
        // recorded and fail the check on the request list.
        if (answer)
            api.server.route("GET", "/media/acme.png", *answer);
        const std::optional<std::string> address =
            logo.isEmpty() ? std::nullopt : std::optional(logo.toStdString());
        // Memory is measured only where the peak can be reset; elsewhere the growth check is
        // skipped. The baseline is read before the logo exists, so that its whole cost counts.
        const bool memoryMeasured = corvane::test::PeakMemory::reset();
        const qint64 residentBefore = corvane::test::PeakMemory::residentBytes();
        constexpr qint64 maxBytes = 256 * 1024;
        // Single steps get 10 s but the whole load just 1 s, so a slow answer is ended by the
        // overall limit and the test stays short.
        CompanyLogo companyLogo(loginStyle(false).companyBadge.logo, address, nullptr,
                                {.timeouts = {.connect = 10s, .send = 10s, .receive = 10s, .overall = 1s},
                                 .maxBytes = maxBytes,
                                 .maxEdge = 1024});
        // With nothing to fetch, the look must be settled as soon as the constructor returns,
        // before any event has run.
        if (!answer)
            QCOMPARE(companyLogo.look(), look);
        QVERIFY(waitUntil([&] { return companyLogo.look() != CompanyLogo::Look::waiting; }));
        QCOMPARE(companyLogo.look(), look);
        // What the server sent, and what decoding it cost, stay near the limit.
        const qint64 bound = maxBytes + corvane::test::HostileAnswers::slackBytes;
        // Counts what the server managed to write, so reading on and throwing the surplus away
        // would fail as well. The slack allows for bytes sent before the connection closes.
        QVERIFY2(api.server.bytesWritten() <= bound, QByteArray::number(api.server.bytesWritten()));
        if (memoryMeasured) {
            // Peak use since the reset, compared with the level before. Inflating the 240 MiB
            // picture in full would pass 32 MiB many times over.
            const qint64 growth = corvane::test::PeakMemory::peakBytes() - residentBefore;
            QVERIFY2(growth < 32 * 1024 * 1024, QByteArray::number(growth));
        }
        // Picture and fallback take the same room, so the badge does not shift when a logo arrives
        // or fails.
        QCOMPARE(companyLogo.size(), QSize(40, 40));
        // Only web addresses are asked; a dropped connection may be asked once more.
        QCOMPARE(api.server.requests().isEmpty(), !answer);
        for (const auto& request : api.server.requests()) {
            // A plain image request: nothing of the company's API goes with it.
            QCOMPARE(request.header("X-K7-Company-ID"), std::nullopt);
            QCOMPARE(request.header("Authorization"), std::nullopt);
        }
    }

    void theVerifiedBadgeShowsTheCompanyLogo()
    {
        CompanyApiFixture api;
        // The picture is scripted before the bootstrap answer that names it, since the badge may
        // ask for it as soon as the company is verified.
        api.server.route("GET", "/media/acme.png",
                         FakeResponse::html(200, pngBytes()).header("Content-Type", "image/png"));
        api.server.route("GET", bootstrapPath, acmeBootstrap("https://erp.acme.test/media/acme.png"));
        ScreenHarness login(acme);
        QVERIFY(waitUntil([&] {
            // The badge may have no logo yet while the company is being verified, so each poll
            // checks for null before asking for the look.
            const CompanyLogo* logo = login.badge()->logo();
            return logo && logo->look() == CompanyLogo::Look::image;
        }));
    }

    void longTextsShrinkOrAreCut()
    {
        // The hero name shrinks uniformly to a narrow panel and is never enlarged in a wide one.
        HeroTitle title(loginStyle(false).hero.title);
        const int natural = title.sizeHint().width();
        // Twice the room must not enlarge the title: the scale is capped at 1.
        title.resize(natural * 2, title.heightForWidth(natural * 2));
        QCOMPARE(title.scale(), 1.0);
        const int narrow = natural / 2;
        title.resize(narrow, title.heightForWidth(narrow));
        // The glow padding keeps its size on both sides while the text shrinks. With a natural
        // width of 420 and a padding of 10, half the width gives (210 - 20) / (420 - 20) = 0.475,
        // not 0.5.
        const qreal room = narrow - 2.0 * loginStyle(false).hero.title.glowPadding;
        QVERIFY(std::abs(title.scale() - room / (natural - 2.0 * loginStyle(false).hero.title.glowPadding)) < 0.01);
        // A shrunk title must also ask for less height, or it would leave a gap below itself.
        QVERIFY(title.heightForWidth(narrow) < title.heightForWidth(natural));

        ElidedLabel name(QStringLiteral("Acme Trading and Manufacturing International"));
        name.resize(name.sizeHint());
        // At its own size hint the label has room for the whole text, so nothing may be cut.
        QCOMPARE(name.shownText(), name.text());
        name.resize(name.sizeHint().width() / 3, name.sizeHint().height());
        QVERIFY(name.shownText().endsWith(QStringLiteral("…")));
        QVERIFY(name.shownText().size() < name.text().size());
        // Cutting affects what is drawn; text() keeps the full name for whoever reads it later.
        QCOMPARE(name.text(), QStringLiteral("Acme Trading and Manufacturing International"));
    }

    void brandingPicturesTravelInsideTheProgram()
    {
        // A picture that cannot be loaded gives a null QImage of size 0 x 0, so comparing the size
        // also proves that it was found and decoded.
        const QImage logo(QString::fromUtf8(OfficialLogo::assetPath));
        QCOMPARE(logo.size(), QSize(512, 512));
        const QImage background(QString::fromUtf8(LuxuryBackground::assetPath));
        QCOMPARE(background.size(), QSize(1920, 1200));
    }

    void blurKeepsFlatAreasAndSoftensAnEdgeBySigma()
    {
        QImage flat(40, 30, QImage::Format_ARGB32_Premultiplied);
        flat.fill(QColor(20, 40, 60));
        // Probes three corners and the middle. A blur that took the outside as transparent or
        // black would darken the corners first.
        const QImage flatBlurred = gaussianBlurred(flat, 6);
        // Edges repeat outward: a flat picture stays flat up to its borders.
        for (const QPoint p : {QPoint(0, 0), QPoint(39, 29), QPoint(20, 15), QPoint(0, 29)})
            QCOMPARE(flatBlurred.pixelColor(p), QColor(20, 40, 60));

        // Black to the left of x = 60, white from there: blurred, the edge follows the normal
        // distribution of the given sigma.
        constexpr qreal sigma = 8;
        // The edge lies 60 pixels, or 7.5 sigma, from either side, so the picture's borders have
        // no noticeable effect on the measured values.
        QImage step(120, 9, QImage::Format_ARGB32_Premultiplied);
        step.fill(Qt::black);
        for (int y = 0; y < step.height(); ++y)
            for (int x = 60; x < step.width(); ++x)
                step.setPixelColor(x, y, Qt::white);
        const QImage soft = gaussianBlurred(step, sigma);
        for (const int x : {44, 52, 56, 60, 64, 68, 76}) {
            // Measured from the pixel's centre, in units of sigma: x = 68 gives 8.5 / 8 = 1.0625,
            // and the next line turns that into a grey of about 218.
            const qreal distance = (x + 0.5 - 60) / sigma;
            // Half of erfc(-d / sqrt(2)) is the cumulative normal distribution at d, which is what
            // a hard step becomes under a Gaussian blur; 255 scales it to a colour channel.
            const qreal expected = 255 * 0.5 * std::erfc(-distance / std::sqrt(2.0));
            // The step is the same in all nine rows, so the middle one stands for them, and red
            // alone is enough for a grey picture.
            const int actual = qRed(soft.pixel(x, 4));
            // The tolerance of 8 in 255, about 3 per cent, leaves room for rounding and for a blur
            // that approximates the curve.
            QVERIFY2(std::abs(actual - expected) <= 8,
                     qPrintable(QStringLiteral("x %1: %2, expected %3").arg(x).arg(actual).arg(expected)));
        }
    }
};

// Supplies main() with the application object that widgets need, then runs the private slots,
// feeding each one from its _data slot if it has one. The class is declared in this .cpp, so moc's
// output has to be included after it.
QTEST_MAIN(LoginPresentationTest)
#include "tst_login_presentation.moc"
