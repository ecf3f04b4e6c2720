// The web ERP workspace with the real web engine, against pages that the fake company server
// serves over TLS on the company host. The engine starts once for the whole run.
#include "app/app_routes.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/overlays/notice_overlay.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/icon_button.h"
#include "core/ui/widgets/text_field.h"
#include "features/erp/presentation/embedded_erp_screen.h"
#include "features/erp/presentation/erp_cover.h"
#include "features/erp/presentation/erp_workspace_state.h"
#include "features/erp/presentation/macos_erp_screen.h"
#include "features/erp/presentation/page_dialog.h"
#include "features/erp/presentation/private_web_view.h"
#include "features/start/presentation/start_screen.h"
#include "support/desktop_opener.h"
#include "support/fake_company_server.h"
#include "workspace_test_window.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QDropEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QUrlQuery>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <chrono>
#include <functional>
#include <optional>

#include <signal.h>

using namespace corvane;
using corvane::test::coverMessage;
using corvane::test::clickPage;
using corvane::test::EngineEnvironment;
using corvane::test::FakeCompanyServer;
using corvane::test::FakeResponse;
using corvane::test::page;
using corvane::test::ReceivedRequest;

namespace {

// The one host that counts as the company's own in these tests. Page markup, base URLs and
// expected dialog titles below also spell it out literally, so changing the name here alone would
// set the hand-off against the rest.
constexpr auto companyHost = "erp.acme.test";
constexpr auto otherHost = "evil.test";
constexpr auto companyId = "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b";
// The no-leak test searches every request line and header value for this text, so it has to be
// distinctive enough not to turn up there by chance.
constexpr auto ticket = "AbCdEfGhIjKlMnOpQrStUvWxYz0123456789_-AbCdE";

// The defaults fit the hand-off that handoffFor() builds. A test that wants a mismatch overrides
// just one side, so the reason for a refusal stays clear.
CompanyConnection acme(const std::string& apiBaseUrl = "https://erp.acme.test/api/v1/",
                       const std::string& id = companyId)
{
    return {.apiBaseUrl = apiBaseUrl, .launchMode = CompanyLaunchMode::webErp, .companyId = id,
            .companyName = "Acme Manufacturing"};
}

std::string handoffFor(const std::string& host = companyHost)
{
    // The ticket sits in the fragment, after the '#', which a browser keeps to itself: the server
    // sees a request for /corvane-one/sso/ and nothing more. The page's own URL still holds it.
    return "https://" + host + "/corvane-one/sso/#ticket=" + ticket;
}

// A link (or button) over the whole page, so that a click anywhere in the view follows it.
QByteArray fullPage(const QByteArray& element, const QByteArray& attributes)
{
    // Both arguments are pasted into the markup as they are, without escaping. The caller has to
    // choose quotes that don't end an attribute early.
    return page("<" + element + " id=go " + attributes
                + " style='position:fixed;left:0;top:0;width:100%;height:100%;display:block'>go</" + element
                + ">");
}

QByteArray linkTo(const QByteArray& href, const QByteArray& extra = {})
{
    // The address stands in single quotes, so it may hold double quotes but no single ones, as the
    // javascript: row of the navigation test does.
    return fullPage("a", "href='" + href + "' " + extra);
}

QByteArray buttonRunning(const QByteArray& script)
{
    // The script stands in double quotes, the other way round from linkTo():
    // window.open('/app/next') works, while a double quote inside the script would cut the
    // attribute short.
    return fullPage("button", "onclick=\"" + script + "\"");
}

// A link attribute: once the page has handled the click, default action included, it asks the
// company host for /app/clicked. That request is the barrier a test waits for when it proves that
// a click led nowhere.
const QByteArray reportsClick = "onclick=\"setTimeout(() => fetch('/app/clicked'))\"";

// Sends what `script` (an expression, a promise or not) comes to to /app/report as its outcome.
QByteArray reportingOutcomeOf(const QByteArray& script)
{
    // Values arrive as JavaScript spells them, so alert() reports "undefined" and a cancelled
    // prompt "null". A rejected promise reports nothing and the waiting test would time out, so
    // scripts that may be refused turn the error into its name first.
    return "Promise.resolve(" + script + ").then(r => fetch('/app/report?outcome=' + encodeURIComponent(r)))";
}

// Hands each dialog a page opens to `handler`, once. The page waits for the answer inside the
// dialog's own event loop, where the test's code does not run: a poll on that loop finds the dialog.
class PageDialogWatcher : public QObject {
public:
    using Handler = std::function<void(PageDialog&)>;

    PageDialogWatcher(QWidget* window, Handler handler) : window_(window), handler_(std::move(handler))
    {
        // The poll is a timer on this thread, so it also ticks inside the nested event loop in
        // which a dialog waits. The watcher must exist before the click that makes the page ask,
        // because the test's own code is held up from then on.
        connect(&poll_, &QTimer::timeout, this, &PageDialogWatcher::look);
        poll_.start(10);
    }

private:
    void look()
    {
        // Searched afresh on every tick, since dialogs come and go with the page's questions. A
        // dialog that exists but isn't visible yet is passed over without being marked, and a
        // later tick picks it up.
        for (PageDialog* dialog : window_->findChildren<PageDialog*>()) {
            // The entries are guarded pointers that turn null when their dialog is destroyed. With
            // raw pointers, a later dialog placed at the same address would pass for one already
            // handled and would never be answered.
            const bool handled = std::any_of(handled_.begin(), handled_.end(),
                                             [&](const QPointer<PageDialog>& seen) { return seen == dialog; });
            if (dialog->isVisible() && !handled) {
                // Marked before the handler runs: if the handler lets events through, the next
                // tick must not hand it the same dialog a second time.
                handled_ << dialog;
                handler_(*dialog);
                // The handler may have closed or destroyed dialogs, so the rest of the list found
                // above can no longer be relied on. Another open dialog waits for the next tick.
                return;
            }
        }
    }

    QWidget* window_;
    Handler handler_;
    QList<QPointer<PageDialog>> handled_;
    // Declared last and so destroyed first: no tick can come once the handler and the list of
    // handled dialogs are gone.
    QTimer poll_;
};

// Notes what the next dialog shows, types into a prompt and presses OK or Cancel.
class PageDialogAnswerer {
public:
    // A copy of the values rather than a pointer to the dialog, because the dialog is gone by the
    // time the test gets to compare them.
    struct Seen {
        QString title;
        QString message;
        Qt::TextFormat messageFormat;
        QWidget* parent;
        bool coversParent;
        // The workspace's title bar meanwhile: Back, Forward, Reload, sign-out.
        QList<bool> controlsEnabled;
        std::optional<QString> defaultAnswer;
    };

    PageDialogAnswerer(QWidget* window, bool accept, QString typed)
        : watcher_(window, [this, window, accept, typed](PageDialog& dialog) {
              // Null for a question that takes no text, such as an alert or a confirm; that is
              // what leaves defaultAnswer empty.
              TextField* field = dialog.answerField();
              const auto* workspace = window->findChild<MacOSErpScreen*>();
              // Taken before anything is typed or clicked: typing would overwrite the default
              // answer, and the click ends the dialog, after which the title bar's buttons may
              // change again.
              seen = Seen{dialog.titleLabel()->text(), dialog.messageLabel()->text(),
                          dialog.messageLabel()->textFormat(), dialog.parentWidget(),
                          dialog.geometry() == dialog.parentWidget()->rect(),
                          {workspace->backButton()->isEnabled(), workspace->forwardButton()->isEnabled(),
                           workspace->reloadButton()->isEnabled(), workspace->signOutButton()->isEnabled()},
                          field ? std::optional(field->text()) : std::nullopt};
              if (field)
                  QTest::keyClicks(field->edit(), typed); // the default answer is selected: typing replaces it
              // Last, since this lets the page's question return. The keys typed above have to be
              // in the field by then to count as the answer.
              QTest::mouseClick(accept ? dialog.okButton() : dialog.cancelButton(), Qt::LeftButton);
          })
    {
    }

    // Empty until a dialog has appeared, so a test can wait on it. If the page asks more than
    // once, the latest question replaces the earlier one.
    std::optional<Seen> seen;

private:
    PageDialogWatcher watcher_;
};

// Compared letter for letter with the button's text, so a change of wording in the dialog makes
// preventBox() find nothing.
constexpr auto preventMoreDialogs = "Prevent this page from creating additional dialogs";

// The box that stops the page's further dialogs, as the user sees it; none when not offered.
QAbstractButton* preventBox(const PageDialog& dialog)
{
    // A box that exists but is hidden counts as not offered, because the tests are about what the
    // user can see. The caller must expect null.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text() == QLatin1String(preventMoreDialogs) && button->isVisible())
            return button;
    }
    return nullptr;
}

// Clicks `button` as a user would, through the window system: a window blocked by a modal
// dialog does not get the click.
void clickThroughWindow(QWidget* button)
{
    QWidget* window = button->window();
    // The event goes to the native window, which wants a position in the window's own coordinates,
    // hence the mapping from the button's centre. The window must already have been shown, or it
    // has no handle to send to.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, button->mapTo(window, button->rect().center()));
}

// Records each time `widget` is shown or hidden, so that one shown only for a moment is still seen.
class VisibilityLog : public QObject {
public:
    // Only changes after construction are recorded, so the log has to be set up before the action
    // under test. Qt drops the filter by itself when either object is destroyed.
    explicit VisibilityLog(QWidget* widget) { widget->installEventFilter(this); }
    QList<QEvent::Type> events;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Show and Hide are the events sent to the widget itself. An element shown for 50 ms
        // leaves the pair Show, Hide here, even if no check of isVisible() fell within that time.
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            events << event->type();
        // The event is only watched: returning true would keep it from the widget.
        return false;
    }
};

// Handed to runEngineTest() by main() and used through server() by every test, so it has to be set
// before the first test function runs.
EngineEnvironment* environment = nullptr;

} // namespace

// One object runs all the tests against one server, whose routes and request log outlive each of
// them. What a test needs for itself is the window made in init() and removed in cleanup(), and
// the two marks that separate its traffic from what came before.
class TestErpWorkspace : public QObject {
    Q_OBJECT

private:
    static FakeCompanyServer& server() { return environment->server(); }

    // Lives as long as the test object, so it outlasts every navigator that init() builds on it.
    AppRoutes routes_;
    Navigator* navigator_ = nullptr;
    // Positions in the server's logs at the start of the test. The logs keep growing over the run:
    // with 40 requests already logged, the mark is 40 and the test looks from the 41st on.
    qsizetype mark_ = 0;
    qsizetype tunnelMark_ = 0;

    MacOSErpScreen* open(const std::string& handoff, const CompanyConnection& connection = acme())
    {
        return corvane::test::openWorkspace(*navigator_, handoff, connection);
    }

    // Opens the workspace on a hand-off page and waits until it has loaded.
    MacOSErpScreen* openOn(const QByteArray& handoffPage)
    {
        // The route comes first, because the workspace asks for this page as soon as it starts. A
        // test that needs other headers or another status sets the route itself and calls open(),
        // since this call would replace it.
        server().route("GET", "/corvane-one/sso/", FakeResponse::html(200, handoffPage));
        MacOSErpScreen* screen = open(handoffFor());
        // The macro returns from the function it stands in when it fails, and a bare return
        // doesn't compile in one that returns a pointer. Inside the lambda it does. After a
        // timeout the test is marked as failed, but this function still returns the screen.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!screen->state()->isLoading(), 20000); }();
        return screen;
    }

    [[nodiscard]] QList<ReceivedRequest> requestsSinceStart() const
    {
        // Without the mark, a path that an earlier test requested would count as received here,
        // and a wait for it would end at once.
        return server().requests().mid(mark_);
    }

    [[nodiscard]] qsizetype receivedCount(const QByteArray& path) const
    {
        return corvane::test::countFor(requestsSinceStart(), path);
    }

    [[nodiscard]] bool received(const QByteArray& path) const { return receivedCount(path) > 0; }

    // What the page sent to /app/report, decoded.
    [[nodiscard]] QString reportedOutcome() const
    {
        // The first report of the test counts. The value is decoded in full, so
        // "/app/report?outcome=false%2Fnull" gives "false/null". An empty result can also mean
        // that no report has come, so wait for received("/app/report") first.
        for (const ReceivedRequest& request : requestsSinceStart()) {
            if (request.path() == "/app/report")
                return QUrlQuery(QUrl(QString::fromLatin1(request.target))).queryItemValue(
                    QStringLiteral("outcome"), QUrl::FullyDecoded);
        }
        return {};
    }

    // Whether the engine opened a tunnel to `host` during this test: any request to it at all.
    [[nodiscard]] bool reached(const QByteArray& host) const
    {
        // Tunnel targets have the form host:port and are logged before any request inside the
        // tunnel, so even a connection whose TLS handshake fails is seen.
        const auto targets = server().tunnelTargets().mid(tunnelMark_);
        // The colon ends the host name: "evil.test" matches "evil.test:443", but not a longer name
        // that merely starts the same way.
        return std::any_of(targets.begin(), targets.end(), [&](const QByteArray& t) { return t.startsWith(host + ':'); });
    }


private slots:
    void init()
    {
        // The marks are taken before the window exists, so nothing that this test causes can fall
        // in front of them.
        mark_ = server().requests().size();
        tunnelMark_ = server().tunnelTargets().size();
        navigator_ = corvane::test::showWorkspaceWindow(routes_);
        // Later steps send clicks through the native window and wait for widgets to become
        // visible, which needs a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(navigator_));
    }

    void cleanup()
    {
        // Qt Test calls this after every test, a failed one too. Deleting the window takes its
        // screens along, so no page left over from this test can send requests into the next one.
        delete navigator_;
        navigator_ = nullptr;
    }

    void refusedHandoffCreatesNoWebView_data()
    {
        QTest::addColumn<QString>("handoff");
        QTest::addColumn<QString>("apiBaseUrl");
        QTest::addColumn<QString>("id");
        const QString base = QStringLiteral("https://erp.acme.test/api/v1/");
        const QString sso = QStringLiteral("https://erp.acme.test/corvane-one/sso/");
        // Each row spoils one of the three inputs and leaves the other two good, so the refusal
        // can only come from that one. In "another host", for instance, the base URL and the id
        // still belong to the company, and only the hand-off points to evil.test.
        QTest::newRow("ticket of 31 characters") << sso + "#ticket=" + QString(31, 'a') << base << companyId;
        QTest::newRow("a query") << sso + "?next=1#ticket=" + ticket << base << companyId;
        QTest::newRow("another host") << QString::fromStdString(handoffFor(otherHost)) << base << companyId;
        QTest::newRow("upper-case company id") << QString::fromStdString(handoffFor()) << base
                                               << QString::fromLatin1(companyId).toUpper();
        QTest::newRow("rejected base URL") << QString::fromStdString(handoffFor()) << "http://erp.acme.test/api/v1/"
                                           << companyId;
    }

    void refusedHandoffCreatesNoWebView()
    {
        QFETCH(QString, handoff);
        QFETCH(QString, apiBaseUrl);
        QFETCH(QString, id);
        MacOSErpScreen* screen = open(handoff.toStdString(), acme(apiBaseUrl.toStdString(), id.toStdString()));

        // Waited for, since open() returns before the workspace has started and judged its
        // hand-off.
        QTRY_COMPARE(coverMessage(screen), QStringLiteral("A fresh company sign-in is required."));
        QVERIFY(screen->cover()->returnButton()->isVisible());
        QVERIFY(!screen->webView());
        // Looks for the engine's own view class anywhere below the screen, so a view that exists
        // but isn't reported by webView() would be found too.
        QVERIFY(screen->findChildren<QWebEngineView*>().isEmpty());
        QVERIFY(!screen->progressBar()->isVisible());
        QVERIFY(!screen->reloadButton()->isEnabled());
        // Leaving has to stay possible when nothing else is, so sign-out is on while Reload, which
        // has no page to act on, is off.
        QVERIFY(screen->signOutButton()->isEnabled());
        // The refusal shown above is decided before any web view could exist, so nothing is left
        // that could still send a request.
        QVERIFY(requestsSinceStart().isEmpty());
    }

    // Sign-out may be handled before the workspace's start has run: the ticket is then left unspent.
    void signingOutBeforeTheStartSpendsNoTicket()
    {
        MacOSErpScreen* screen = open(handoffFor());
        // Shows that the start is still to come. No events may be processed between open() and the
        // click below, or the workspace would start first and the test would cover something else.
        QVERIFY(!screen->webView());
        screen->signOutButton()->click();
        QVERIFY(screen->state()->isLeaving());
        // Watched only from here on, so the change made by leaving itself isn't counted. The wait
        // below then runs the event loop, in which the pending start gets its turn and has to do
        // nothing.
        QSignalSpy viewsCreated(screen->state(), &ErpWorkspaceState::changed);

        QTRY_VERIFY(qobject_cast<StartScreen*>(navigator_->currentScreen()));
        QCOMPARE(viewsCreated.size(), 0); // a leaving workspace changes no more, unless a view arrives
        QVERIFY(requestsSinceStart().isEmpty());
    }

    void handoffLoadsAndTheTicketNeverLeaves()
    {
        // The 404 doesn't matter. The image and the fetch are there because sub-resource requests
        // can carry a referrer, a second way for the ticket to get out.
        server().route("GET", "/app/logo.png", FakeResponse::html(404, {}));
        server().route("GET", "/app/data", FakeResponse::json(200, "{}"));
        MacOSErpScreen* screen = openOn(page("<img src='/app/logo.png'><script>fetch('/app/data')</script>"));
        QTRY_VERIFY_WITH_TIMEOUT(received("/app/data") && received("/app/logo.png"), 10000);

        QVERIFY(!screen->cover()->isVisible());
        // The engine did receive the ticket. Without this check, the search below would also
        // succeed for a hand-off that had lost it on the way.
        QCOMPARE(screen->webView()->view()->url().fragment(), QStringLiteral("ticket=") + ticket);
        const auto requests = requestsSinceStart();
        // The whole target is compared, so neither the fragment nor a query made from it can be
        // hidden in it.
        QCOMPARE(requests.first().target, QByteArray("/corvane-one/sso/"));
        // Neither on a request line nor in a header such as the referrer of the sub-resources.
        for (const ReceivedRequest& request : requests) {
            QVERIFY2(!request.target.contains(ticket), request.target.constData());
            for (const auto& [name, value] : request.headers)
                QVERIFY2(!value.contains(ticket), name.constData());
        }
    }

    void navigationFollowsTheCompanyPolicy_data()
    {
        QTest::addColumn<QByteArray>("handoffPage");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("loadedPath"); // where the view ends up on the company host
        const QString blocked = QStringLiteral("Navigation outside this company was blocked.");
        // The path the view still has when a click led nowhere: that of the hand-off page itself.
        const QByteArray stays = "/corvane-one/sso/";

        // An empty message stands for "no cover expected". Together with loadedPath it also
        // decides which event the test waits for after the click.
        QTest::newRow("link on the company host") << linkTo("/app/next") << QString() << QByteArray("/app/next");
        QTest::newRow("link to another host") << linkTo("https://evil.test/") << blocked << stays;
        QTest::newRow("link to a sub-domain") << linkTo("https://www.erp.acme.test/") << blocked << stays;
        QTest::newRow("company host on port 8443") << linkTo("https://erp.acme.test:8443/") << blocked << stays;
        QTest::newRow("company host over http") << linkTo("http://erp.acme.test/") << blocked << stays;
        QTest::newRow("target=_blank on the company host")
            << linkTo("/app/next", "target=_blank") << QString() << QByteArray("/app/next");
        QTest::newRow("target=_blank to another host") << linkTo("https://evil.test/", "target=_blank") << blocked
                                                       << stays;
        QTest::newRow("window.open on the company host")
            << buttonRunning("window.open('/app/next')") << QString() << QByteArray("/app/next");
        QTest::newRow("window.open to another host")
            << buttonRunning("window.open('https://evil.test/')") << blocked << stays;
        // The redirect is refused before any new document is in place, so the view stays on the
        // hand-off page. In the meta refresh row below, /app/refresh itself loads, and only what
        // it does next is blocked; its path is therefore the one expected.
        QTest::newRow("redirect to another host") << linkTo("/app/redirect") << blocked << stays;
        QTest::newRow("meta refresh to another host") << linkTo("/app/refresh") << blocked << QByteArray("/app/refresh");
        QTest::newRow("javascript: URL that leaves")
            << linkTo("javascript:location.href=\"https://evil.test/\"") << blocked << stays;
        // The one row with neither a message nor a new page. Nothing visible marks the end of the
        // click, so the link reports it through reportsClick.
        QTest::newRow("data: URL") << linkTo("data:text/html,<h1>elsewhere</h1>", reportsClick) << QString()
                                   << stays;
    }

    void navigationFollowsTheCompanyPolicy()
    {
        QFETCH(QByteArray, handoffPage);
        QFETCH(QString, message);
        QFETCH(QByteArray, loadedPath);
        server().route("GET", "/app/next", FakeResponse::html(200, page("next")));
        server().route("GET", "/app/redirect", FakeResponse::html(302, {}).header("Location", "https://evil.test/"));
        server().route("GET", "/app/refresh",
                       FakeResponse::html(200, "<meta http-equiv=refresh content='0;url=https://evil.test/'>"));
        // Gives the root address of the other hosts something to serve: a navigation that got
        // through would load this page rather than fail for another reason.
        server().route("GET", "/", FakeResponse::html(200, page("elsewhere")));
        server().route("GET", "/app/clicked", FakeResponse::json(200, "{}"));
        MacOSErpScreen* screen = openOn(handoffPage);
        QVERIFY(!screen->cover()->isVisible());

        // The click takes effect later, in the engine's own process, so each kind of row waits for
        // its own sign: a new path, the cover or the page's report. Checking at once would find
        // the old page still there and pass for the wrong reason.
        clickPage(screen);
        if (message.isEmpty() && loadedPath != "/corvane-one/sso/")
            QTRY_COMPARE_WITH_TIMEOUT(screen->webView()->view()->url().path().toLatin1(), loadedPath, 10000);
        else if (!message.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(screen->cover()->isVisible(), 10000);
        else // nothing is meant to happen: the page reports when it is done with the click
            QTRY_VERIFY_WITH_TIMEOUT(received("/app/clicked"), 10000);
        // The path or the cover can change while the load is still winding up; the checks below
        // want the settled state.
        QTRY_VERIFY_WITH_TIMEOUT(!screen->state()->isLoading(), 10000);

        QCOMPARE(coverMessage(screen), message);
        // Covered, the page takes no keys: the way back to sign-in has them.
        QCOMPARE(screen->webView()->isEnabled(), message.isEmpty());
        if (!message.isEmpty())
            QVERIFY(screen->cover()->returnButton()->hasFocus());
        QCOMPARE(screen->webView()->view()->url().path().toLatin1(), loadedPath);
        // Stronger than the path check: not even a connection to the foreign host was opened, so
        // it learnt nothing of the click.
        QVERIFY(!reached(otherHost));
        QVERIFY(!reached("www.erp.acme.test"));
        // Links with target=_blank and window.open() calls are followed in the existing view or
        // not at all; no second view may be created for them.
        QCOMPARE(screen->webView()->findChildren<QWebEngineView*>().size(), 1);
    }

    void unknownSchemesNeverReachTheDesktop_data()
    {
        QTest::addColumn<QByteArray>("href");
        QTest::newRow("mailto") << QByteArray("mailto:someone@example.com");
        QTest::newRow("custom scheme") << QByteArray("corvane-test:open");
    }

    void unknownSchemesNeverReachTheDesktop()
    {
        QFETCH(QByteArray, href);
        // Takes the scheme alone, the part before the colon: "corvane-test:open" gives
        // "corvane-test". It has to be in place before the click, or a URL handed to the desktop
        // would go unnoticed.
        corvane::test::DesktopOpener opener(QString::fromLatin1(href.left(href.indexOf(':'))));
        server().route("GET", "/app/clicked", FakeResponse::json(200, "{}"));
        MacOSErpScreen* screen = openOn(linkTo(href, reportsClick));

        clickPage(screen);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->state()->isLoading(), 10000);
        // The engine hands a URL to the opener only for a navigation it lets through, and asks the
        // workspace first: once the workspace has refused it and the page is done with the click,
        // no call can follow.
        QTRY_VERIFY_WITH_TIMEOUT(screen->cover()->isVisible() && received("/app/clicked"), 10000);
        QVERIFY2(opener.opened.isEmpty(), qPrintable(opener.opened.value(0).toString()));
        QCOMPARE(screen->webView()->view()->url().path(), QStringLiteral("/corvane-one/sso/"));
        QCOMPARE(coverMessage(screen), QStringLiteral("Navigation outside this company was blocked."));
    }

    void subFramesOfAnotherHostAreCancelledSilently()
    {
        server().route("GET", "/app/frame", FakeResponse::html(200, page("inner")));
        // The company's own frame is the counter-check: once its request has arrived, the page is
        // known to load frames, so the missing tunnel to the other host means something.
        MacOSErpScreen* screen =
            openOn(page("<iframe src='https://evil.test/frame'></iframe><iframe src='/app/frame'></iframe>"));
        QTRY_VERIFY_WITH_TIMEOUT(received("/app/frame"), 10000);
        QVERIFY(!screen->cover()->isVisible());
        QVERIFY(!reached(otherHost));
        // A blocked navigation of the main page turns Reload off. That it is still on shows that
        // the frame's refusal wasn't counted as one.
        QVERIFY(screen->reloadButton()->isEnabled());
    }

    void downloadWithExportsTurnedOffShowsTheNoticeAndWritesNothing()
    {
        // The attachment header makes the engine treat the answer as a download, whatever its
        // content type says.
        server().route("GET", "/app/export.csv",
                       FakeResponse::html(200, "a,b\n1,2\n")
                           .header("Content-Disposition", "attachment; filename=\"export.csv\""));
        server().route("GET", "/corvane-one/sso/", FakeResponse::html(200, linkTo("/app/export.csv")));
        // Built by hand because openOn() has no way to pass options. The screen is reached through
        // its host here, and the wait below also asks for webView(), which is null until the
        // workspace has started.
        auto* host = new EmbeddedErpScreen(Uri::parse(handoffFor()), QStringLiteral("Acme Manufacturing"), acme(),
                                           WorkspaceOptions{.exports = false});
        navigator_->removeAllAndPush(host);
        MacOSErpScreen* screen = host->workspace();
        QTRY_VERIFY_WITH_TIMEOUT(screen->webView() && !screen->state()->isLoading(), 20000);
        NoticeOverlay* notice = screen->notice();
        // The real duration is checked first, because the next step overwrites it.
        QCOMPARE(notice->duration(), std::chrono::milliseconds(4000));
        // The rest needs no real four seconds.
        notice->setDuration(std::chrono::milliseconds(50));
        const VisibilityLog visibility(notice);

        clickPage(screen);
        // Shown, then gone by itself.
        QTRY_COMPARE_WITH_TIMEOUT(visibility.events, (QList<QEvent::Type>{QEvent::Show, QEvent::Hide}), 10000);
        QCOMPARE(notice->text(), QStringLiteral("File export is turned off by your organisation."));
        QVERIFY(!screen->cover()->isVisible());
        QCOMPARE(screen->webView()->view()->url().path(), QStringLiteral("/corvane-one/sso/"));
        // Searches the whole home folder, sub-folders included, so the file would be found
        // wherever the engine chose to put it. The pattern also catches a partial download whose
        // name starts like that of the finished file.
        QDirIterator files(environment->home().path(), {QStringLiteral("export*")}, QDir::Files,
                           QDirIterator::Subdirectories);
        QVERIFY2(!files.hasNext(), qPrintable(files.hasNext() ? files.next() : QString()));
    }

    void basicAuthenticationGetsNoCredentials()
    {
        server().route("GET", "/corvane-one/sso/",
                       FakeResponse::html(401, page("denied")).header("WWW-Authenticate", "Basic realm=\"erp\""));
        server().route("GET", "/app/after", FakeResponse::json(200, "{}"));
        // Not openOn(), which would replace the 401 route above with an ordinary page.
        MacOSErpScreen* screen = open(handoffFor());
        QTRY_VERIFY_WITH_TIMEOUT(!screen->state()->isLoading(), 20000);
        // A retry with credentials would belong to the load that just ended; a request of the page
        // after it would carry any credentials the engine kept for the realm.
        screen->webView()->view()->page()->runJavaScript(QStringLiteral("fetch('/app/after')"));
        QTRY_VERIFY_WITH_TIMEOUT(received("/app/after"), 10000);

        // One try only (the engine asks for the icon besides), and never with credentials.
        QCOMPARE(receivedCount("/corvane-one/sso/"), 1);
        for (const ReceivedRequest& request : requestsSinceStart())
            QVERIFY2(!request.header("Authorization"), request.target.constData());
        // The company's own answer shows; a refused sign-in page is no broken load.
        QVERIFY(!screen->cover()->isVisible());
    }

    // A proxy that wants credentials gets none: the page fails to load instead.
    void proxyAuthenticationGetsNoCredentials()
    {
        // From here on the proxy asks for credentials before it opens a tunnel. The setting
        // belongs to the shared server and has to be taken back before the next test.
        server().setTunnelsNeedCredentials(true);
        const qsizetype before = server().tunnelCredentials().size();
        MacOSErpScreen* screen = open(handoffFor());
        QTRY_VERIFY_WITH_TIMEOUT(!screen->state()->isLoading(), 20000);
        // Switched off before the checks below: a failed check leaves the function at once, and
        // the later tests would then find a proxy that refuses them.
        server().setTunnelsNeedCredentials(false);
        const QList<QByteArray> asked = server().tunnelCredentials().mid(before);
        // Keeps the loop below from passing on an empty list: at least one tunnel must have been
        // asked for.
        QVERIFY(!asked.isEmpty());
        for (const QByteArray& credentials : asked)
            QVERIFY2(credentials.isEmpty(), credentials.constData());
    }

    void permissionRequestsAreDenied_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("feature");
        QTest::addColumn<QByteArray>("outcome");
        // A template: %1 is filled in for each row, on a copy, because replace() changes the array
        // it is called on. The second handler of then() turns a refusal into its error name, so
        // the page always has something to report.
        const QByteArray media = "navigator.mediaDevices.getUserMedia(%1).then(() => 'granted', e => e.name)";
        QTest::newRow("camera") << QByteArray(media).replace("%1", "{video: true}")
                                << int(QWebEnginePage::MediaVideoCapture) << QByteArray("NotAllowedError");
        QTest::newRow("microphone") << QByteArray(media).replace("%1", "{audio: true}")
                                    << int(QWebEnginePage::MediaAudioCapture) << QByteArray("NotAllowedError");
        // This call doesn't fail when the user or the application says no; it succeeds with the
        // word "denied", so no error name is expected here.
        QTest::newRow("notifications") << QByteArray("Notification.requestPermission()")
                                       << int(QWebEnginePage::Notifications) << QByteArray("denied");
    }

    void permissionRequestsAreDenied()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, feature);
        QFETCH(QByteArray, outcome);
        server().route("GET", "/app/report", FakeResponse::json(200, "{}"));
        MacOSErpScreen* screen = openOn(buttonRunning(
            "Promise.resolve(" + script + ").then(r => fetch('/app/report?outcome=' + r))"));
        QSignalSpy asked(screen->webView()->view()->page(), &QWebEnginePage::featurePermissionRequested);

        clickPage(screen);
        QTRY_VERIFY_WITH_TIMEOUT(received("/app/report"), 10000);
        const auto requests = requestsSinceStart();
        const auto report = std::find_if(requests.begin(), requests.end(),
                                         [](const ReceivedRequest& r) { return r.path() == "/app/report"; });
        // Compared undecoded, which works because these outcomes are plain words that need no
        // escaping.
        QCOMPARE(report->target, "/app/report?outcome=" + outcome);
        QCOMPARE(asked.size(), 1);
        // The signal's arguments are the asking origin and the feature; index 1 is the feature.
        QCOMPARE(asked.first().at(1).value<QWebEnginePage::Feature>(), QWebEnginePage::Feature(feature));
    }

    void filesReachThePageOnlyForUpload_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QList<int>>("modesAsked");
        QTest::addColumn<int>("accessRequests");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("file input") << QByteArray("new Promise(chosen => { const input = document.createElement('input');"
                                                  " input.type = 'file'; input.onchange = () => chosen(input.files[0].name);"
                                                  " input.click(); })")
                                    << QList<int>{QWebEnginePage::FileSelectOpen} << 0 << QStringLiteral("upload.txt");
        // The save picker never gets as far as the file chooser: no mode is recorded, no access is
        // requested, and the page sees the same error as when a user closes the picker.
        QTest::newRow("save picker") << QByteArray("showSaveFilePicker().then(() => 'granted', e => e.name)")
                                     << QList<int>{} << 0 << QStringLiteral("AbortError");
        // Opening for reading works, so the chooser is asked once. Only createWritable() needs a
        // further permission, which shows up as the single access request and is refused.
        QTest::newRow("writing to an opened file")
            << QByteArray("showOpenFilePicker().then(([file]) => file.createWritable())"
                          ".then(() => 'granted', e => e.name)")
            << QList<int>{QWebEnginePage::FileSelectOpen} << 1 << QStringLiteral("NotAllowedError");
    }

    void filesReachThePageOnlyForUpload()
    {
        QFETCH(QByteArray, script);
        QFETCH(QList<int>, modesAsked);
        QFETCH(int, accessRequests);
        QFETCH(QString, outcome);
        QTemporaryDir folder;
        const QString upload = folder.filePath(QStringLiteral("upload.txt"));
        QFile file(upload);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("a,b\n") == 4);
        file.close();
        server().route("GET", "/app/report", FakeResponse::json(200, "{}"));
        MacOSErpScreen* screen = openOn(buttonRunning(reportingOutcomeOf(script)));
        QList<int> asked;
        // Stands in for the system's file dialog, which a test couldn't operate. It notes each
        // mode asked for and always picks the prepared file.
        screen->webView()->setFileChooser([&](QWebEnginePage::FileSelectionMode mode, const QStringList&,
                                              const QStringList&) {
            asked << mode;
            return QStringList{upload};
        });
        QSignalSpy accessRequested(screen->webView()->view()->page(), &QWebEnginePage::fileSystemAccessRequested);

        clickPage(screen);
        QTRY_VERIFY_WITH_TIMEOUT(received("/app/report"), 10000);
        QCOMPARE(reportedOutcome(), outcome);
        QCOMPARE(asked, modesAsked);
        QCOMPARE(accessRequested.size(), accessRequests);
        // Read back from disk: whatever the page was told, the file's content must be what it was
        // before the click.
        QFile written(upload);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("a,b\n"));
    }

    void droppedFilesReachOnlyThePage_data()
    {
        QTest::addColumn<QByteArray>("onDrop");
        // With preventDefault() the page claims the drop. Without it the browser's own handling
        // follows, which for a file would be to open it in place of the page; that is the case the
        // workspace has to hold back.
        QTest::newRow("page takes the drop") << QByteArray("e.preventDefault();");
        QTest::newRow("page leaves the drop alone") << QByteArray();
    }

    // A file dropped onto the view goes to the page's script, never to a navigation.
    void droppedFilesReachOnlyThePage()
    {
        QFETCH(QByteArray, onDrop);
        QTemporaryDir folder;
        const QString dropped = folder.filePath(QStringLiteral("dropped.txt"));
        QFile file(dropped);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        server().route("GET", "/app/report", FakeResponse::json(200, "{}"));
        // The page accepts the drag everywhere; it reports once it has seen the drop.
        MacOSErpScreen* screen = openOn(page(
            "<div style='position:fixed;inset:0'>drop here</div><script>"
            "addEventListener('dragover', e => e.preventDefault());"
            "addEventListener('drop', e => { " + onDrop + " const name = e.dataTransfer.files[0].name;"
            " setTimeout(() => fetch('/app/report?outcome=' + encodeURIComponent(name))); });</script>"));

        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(dropped)});
        // The view passes its focus to an inner widget that takes the input for the page. Events
        // sent to the view itself wouldn't arrive as a drag.
        QWidget* surface = screen->webView()->view()->focusProxy();
        const QPoint centre = surface->rect().center();
        // Enter, move and drop have to come in this order. The move produces the dragover event in
        // which the page accepts the drag; a page that hasn't accepted one gets no drop event.
        QDragEnterEvent enter(centre, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &enter);
        QDragMoveEvent move(centre, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &move);
        QDropEvent drop(centre, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(surface, &drop);

        QTRY_VERIFY_WITH_TIMEOUT(received("/app/report"), 10000);
        QCOMPARE(reportedOutcome(), QStringLiteral("dropped.txt"));
        // The report proves only that the script saw the file. A navigation started by the drop
        // would come after it, so the state must settle before the path is checked.
        QTRY_VERIFY_WITH_TIMEOUT(!screen->state()->isLoading(), 10000);
        QCOMPARE(coverMessage(screen), QString());
        QCOMPARE(screen->webView()->view()->url().path(), QStringLiteral("/corvane-one/sso/"));
    }

    void pageQuestionsShowPlainTextInTheClientsDialog_data()
    {
        QTest::addColumn<QByteArray>("question");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("outcome");
        // Markup that would show if the dialog treated the message as rich text: the tags would
        // disappear and the image would point to a local file. The test expects every character
        // back as it stands.
        const QByteArray text = "'<b>x</b><img src=file:///etc/passwd>'";
        QTest::newRow("alert") << "alert(" + text + ")" << true << QString() << QStringLiteral("undefined");
        QTest::newRow("confirm accepted") << "confirm(" + text + ")" << true << QString() << QStringLiteral("true");
        QTest::newRow("confirm refused") << "confirm(" + text + ")" << false << QString() << QStringLiteral("false");
        QTest::newRow("prompt answered") << "prompt(" + text + ", 'draft')" << true << QStringLiteral("42 <i>units</i>")
                                         << QStringLiteral("42 <i>units</i>");
        // Text is typed here as well, and then thrown away: cancelling gives the page null, not
        // what stands in the field.
        QTest::newRow("prompt cancelled") << "prompt(" + text + ", 'draft')" << false << QStringLiteral("typed")
                                          << QStringLiteral("null");
    }

    void pageQuestionsShowPlainTextInTheClientsDialog()
    {
        QFETCH(QByteArray, question);
        QFETCH(bool, accept);
        QFETCH(QString, typed);
        QFETCH(QString, outcome);
        server().route("GET", "/app/report", FakeResponse::json(200, "{}"));
        MacOSErpScreen* screen = openOn(buttonRunning(reportingOutcomeOf(question)));
        // Set up before the click, since the page's script, and with it the report awaited below,
        // stands still until somebody answers.
        PageDialogAnswerer answerer(navigator_, accept, typed);

        clickPage(screen);
        QTRY_VERIFY_WITH_TIMEOUT(received("/app/report"), 10000);
        QCOMPARE(reportedOutcome(), outcome);
        QVERIFY(answerer.seen);
        QCOMPARE(answerer.seen->title, QStringLiteral("erp.acme.test says"));
        QCOMPARE(answerer.seen->message, QStringLiteral("<b>x</b><img src=file:///etc/passwd>"));
        QCOMPARE(answerer.seen->messageFormat, Qt::PlainText);
        // Over the page alone, as a browser asks over its tab: only sign-out stays usable meanwhile.
        QCOMPARE(answerer.seen->parent, screen->webView());
        QVERIFY(answerer.seen->coversParent);
        QCOMPARE(answerer.seen->controlsEnabled, (QList<bool>{false, false, false, true}));
        // Reload was off while the question was open and has to come back once it is answered.
        QVERIFY(screen->reloadButton()->isEnabled());
        const bool prompt = question.startsWith("prompt");
        QCOMPARE(answerer.seen->defaultAnswer.has_value(), prompt);
        if (prompt)
            QCOMPARE(*answerer.seen->defaultAnswer, QStringLiteral("draft"));
        QVERIFY(navigator_->findChildren<PageDialog*>().isEmpty());
    }

    void leavePageQuestionDecidesWhetherThePageGoes_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("path");
        QTest::newRow("leave") << true << QStringLiteral("/app/next");
        QTest::newRow("stay") << false << QStringLiteral("/corvane-one/sso/");
    }

    void leavePageQuestionDecidesWhetherThePageGoes()
    {
        QFETCH(bool, accept);
        QFETCH(QString, path);
        server().route("GET", "/app/next", FakeResponse::html(200, page("next")));
        // The leave handler is set by the very click that follows the link. The engine asks the
        // question only for a page the user has interacted with, so a handler set on load and left
        // without a real click might not ask at all.
        MacOSErpScreen* screen = openOn(linkTo("/app/next", "onclick=\"onbeforeunload = () => 'unsaved'\""));
        PageDialogAnswerer answerer(navigator_, accept, {});

        clickPage(screen);
        QTRY_VERIFY_WITH_TIMEOUT(answerer.seen, 10000);
        QCOMPARE(answerer.seen->title, QStringLiteral("erp.acme.test says"));
        // The page answers only once it is past its question, leaving or not.
        bool answered = false;
        screen->webView()->view()->page()->runJavaScript(QStringLiteral("1"), [&](const QVariant&) { answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(answered, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->state()->isLoading(), 10000);
        // For "stay" this is the old path, which would hold before the click as well; the answered
        // script above makes sure that the decision has been taken by now.
        QTRY_COMPARE_WITH_TIMEOUT(screen->webView()->view()->url().path(), path, 10000);
        QVERIFY(!screen->cover()->isVisible());
    }

    // A page that asks again as soon as it is answered: from its second question on the user may
    // stop them all, for this page until a new document loads in its place.
    void aPageAskingInALoopCanBeStopped()
    {
        server().route("GET", "/app/report", FakeResponse::json(200, "{}"));
        server().route("GET", "/app/next", FakeResponse::html(200, page("<script>alert('fresh')</script>")));
        // Each question comes right after the last answer; a same-document navigation follows.
        MacOSErpScreen* screen = openOn(buttonRunning(reportingOutcomeOf(
            "(async () => { for (let i = 0; i < 20; ++i) { alert('again ' + i); await new Promise(r => setTimeout(r)); }"
            " history.pushState(null, '', '/app/same'); location.hash = 'moved';"
            " return confirm('c') + '/' + prompt('p', 'd'); })()")));
        QStringList messages;
        QList<bool> offered;
        // Ticks the box whenever it is offered, then presses OK. The first question comes without
        // it and the second with it, so the loop is stopped at i = 1; the alerts from "again 2" to
        // "again 19" return without a dialog.
        const PageDialogWatcher watcher(navigator_, [&](PageDialog& dialog) {
            messages << dialog.messageLabel()->text();
            QAbstractButton* box = preventBox(dialog);
            offered << (box != nullptr);
            if (box)
                QTest::mouseClick(box, Qt::LeftButton);
            QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        });

        clickPage(screen);
        QTRY_VERIFY_WITH_TIMEOUT(received("/app/report"), 20000);
        // Two questions shown for twenty; the rest, and the questions after the same-document
        // navigation, answered at once as cancelled.
        QCOMPARE(messages, (QStringList{"again 0", "again 1"}));
        QCOMPARE(offered, (QList<bool>{false, true}));
        // The values a user's Cancel would give: confirm() comes to false and prompt() to null,
        // joined with a slash by the page's script. They also show that pushState() and the hash
        // change didn't lift the stop.
        QCOMPARE(reportedOutcome(), QStringLiteral("false/null"));

        // A new document may ask again, as its first question: without the box.
        screen->webView()->load(QUrl(QStringLiteral("https://erp.acme.test/app/next")));
        // Two messages came from the loop, so the third must belong to the new document, whose
        // count of questions starts afresh.
        QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 3, 10000);
        QCOMPARE(messages.last(), QStringLiteral("fresh"));
        QCOMPARE(offered.last(), false);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->state()->isLoading(), 10000);

        // Sent through the window on purpose: a dialog left behind unseen would still hold back
        // this click, and the sign-out below would never come.
        clickThroughWindow(screen->signOutButton());
        QTRY_VERIFY(qobject_cast<StartScreen*>(navigator_->currentScreen()));
        QVERIFY(navigator_->findChildren<PageDialog*>().isEmpty());
    }

    // The engine waits inside the page's question until it returns: sign-out answers it as
    // cancelled first, and the page goes only after that call has returned.
    void signingOutWhileThePageAsks()
    {
        // The second alert follows directly on the first. It would appear if the page's script
        // were allowed to run on after the first answer.
        MacOSErpScreen* screen = openOn(buttonRunning("alert('hold'); alert('and again')"));
        QStringList order;
        QStringList messages;
        bool leftAtOnce = false;
        const QObject scope; // the connections below end with this test
        // The handler runs while the page is still inside alert(), so this signs out at the worst
        // moment: the engine's call is on the stack and the page can't be destroyed yet.
        const PageDialogWatcher watcher(navigator_, [&](PageDialog& dialog) {
            messages << dialog.messageLabel()->text();
            connect(&dialog, &QObject::destroyed, &scope, [&] { order << "dialog"; });
            clickThroughWindow(screen->signOutButton());
            leftAtOnce = screen->state()->isLeaving();
            // A click the dialog held back: answered here, so that the test goes on.
            if (!leftAtOnce)
                dialog.okButton()->click();
        });
        connect(screen->webView()->view()->page(), &QObject::destroyed, &scope, [&] { order << "page"; });

        clickPage(screen);
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty(), 10000);
        QVERIFY(leftAtOnce);
        QTRY_VERIFY(qobject_cast<StartScreen*>(navigator_->currentScreen()));
        // The dialog first, then the page. The other way round, the page would be destroyed
        // beneath the question it is still waiting in.
        QCOMPARE(order, (QStringList{"dialog", "page"}));
        // The page's next question never showed: the first one's answer ended the page.
        QCOMPARE(messages, QStringList{"hold"});
        QVERIFY(navigator_->findChildren<PageDialog*>().isEmpty());
    }

    void controlsFollowHistoryLoadingAndBlocks()
    {
        server().route("GET", "/app/next",
                       FakeResponse::html(200, linkTo("https://evil.test/")));
        server().route("GET", "/app/slow", [] {
            FakeResponse slow = FakeResponse::html(200, page("slow"));
            // Long enough for the polling check below to catch the progress bar before the page
            // arrives.
            slow.delayBeforeHeaders = std::chrono::milliseconds(1500);
            return slow;
        }());
        MacOSErpScreen* screen = openOn(linkTo("/app/next"));
        // Back, Forward, Reload and sign-out, in that order, in every list compared below.
        auto enabled = [screen] {
            return QList<bool>{screen->backButton()->isEnabled(), screen->forwardButton()->isEnabled(),
                               screen->reloadButton()->isEnabled(), screen->signOutButton()->isEnabled()};
        };
        // The first page has no history on either side, so only Reload and sign-out are on.
        QCOMPARE(enabled(), (QList<bool>{false, false, true, true}));
        QVERIFY(!screen->progressBar()->isVisible());

        clickPage(screen);
        QTRY_COMPARE_WITH_TIMEOUT(screen->webView()->view()->url().path(), QStringLiteral("/app/next"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(enabled(), (QList<bool>{true, false, true, true}), 10000);

        // Back to the first page: Back goes off and Forward comes on. The Forward press that
        // follows swaps the two again.
        QTest::mouseClick(screen->backButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(enabled(), (QList<bool>{false, true, true, true}), 10000);
        QTest::mouseClick(screen->forwardButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(enabled(), (QList<bool>{true, false, true, true}), 10000);

        // While a page loads, the progress bar shows.
        screen->webView()->load(QUrl(QStringLiteral("https://erp.acme.test/app/slow")));
        QTRY_VERIFY_WITH_TIMEOUT(screen->progressBar()->isVisible(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->progressBar()->isVisible(), 10000);
        QTest::mouseClick(screen->backButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(screen->webView()->view()->url().path(), QStringLiteral("/app/next"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->state()->isLoading(), 10000);

        // After a block: no Reload, the message stays, Back and Forward still follow the history.
        // A page just brought back may not take a click at once: clicked until it does.
        QTRY_VERIFY_WITH_TIMEOUT((clickPage(screen), screen->cover()->isVisible()), 10000);
        // The history now holds the hand-off page, /app/next and /app/slow, with the view on the
        // middle one, so Back and Forward are both on. Reload alone is taken away by the block.
        QCOMPARE(enabled(), (QList<bool>{true, true, false, true}));
        // A click retried above may still reach the page, and the navigation it starts (blocked)
        // cancels a Back begun before it: pressed until it lands. Back is off on the first page.
        QTRY_COMPARE_WITH_TIMEOUT((QTest::mouseClick(screen->backButton(), Qt::LeftButton),
                                   screen->webView()->view()->url().path()),
                                  QStringLiteral("/corvane-one/sso/"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(enabled(), (QList<bool>{false, true, false, true}), 10000);
        // Going back brings the earlier page into the view but doesn't lift the block: the cover
        // and its message stay.
        QCOMPARE(coverMessage(screen), QStringLiteral("Navigation outside this company was blocked."));
    }

    void signingOutLeavesOnceForTheStart_data()
    {
        QTest::addColumn<bool>("fromCover");
        QTest::newRow("title bar") << false;
        QTest::newRow("cover") << true;
    }

    void signingOutLeavesOnceForTheStart()
    {
        QFETCH(bool, fromCover);
        MacOSErpScreen* screen = openOn(linkTo("https://evil.test/"));
        if (fromCover) {
            clickPage(screen);
            QTRY_VERIFY_WITH_TIMEOUT(screen->cover()->isVisible(), 10000);
        }
        // A guarded pointer, so that the test can tell when the profile has been destroyed. Right
        // after the click it must be null: the private data goes at once, not when the screen
        // does.
        QPointer<QWebEngineProfile> profile = screen->webView()->profile();
        // The spy can record the signal's argument only if its type is known to Qt's meta-type
        // system.
        qRegisterMetaType<corvane::Screen*>();
        QSignalSpy screens(navigator_, &Navigator::currentScreenChanged);
        QAbstractButton* signOut = fromCover ? static_cast<QAbstractButton*>(screen->cover()->returnButton())
                                             : screen->signOutButton();

        // The checks that follow run without an event loop in between: view and profile are gone
        // within the click itself, while the screen lives on with its spinner until the queued
        // change to the start screen.
        QTest::mouseClick(signOut, Qt::LeftButton);
        QVERIFY(screen->state()->isLeaving());
        QVERIFY(!screen->webView());
        QVERIFY(!profile);
        QVERIFY(!screen->progressBar()->isVisible());
        QVERIFY(screen->cover()->isShowingSpinner());
        for (QAbstractButton* button : {screen->backButton(), screen->forwardButton(), screen->reloadButton(),
                                        screen->signOutButton()})
            QVERIFY(!button->isEnabled());
        screen->changeCompany(); // a second press

        QTRY_COMPARE(screens.size(), 1);
        // A second leave would have been queued right behind the first; this one comes after both.
        bool queuedAfterTheLeaves = false;
        QTimer::singleShot(0, navigator_, [&] { queuedAfterTheLeaves = true; });
        QTRY_VERIFY(queuedAfterTheLeaves);
        QCOMPARE(screens.size(), 1);
        // The workspace was replaced, not covered by another screen, so there is no way back to
        // it.
        QCOMPARE(navigator_->depth(), 1);
        QVERIFY(qobject_cast<StartScreen*>(navigator_->currentScreen()));
    }

    void privateDataGoesWithTheScreen()
    {
        // Fills each kind of store the engine has for a session: a cookie with a lifetime, local
        // storage, a database and a response that may be cached. The request for /app/stored is
        // sent only once the database is open.
        server().route("GET", "/corvane-one/sso/",
                       FakeResponse::html(200, page("<script>localStorage.setItem('k', 'v');"
                                                    "indexedDB.open('erp').onsuccess = () => fetch('/app/stored');"
                                                    "</script>"))
                           .header("Set-Cookie", "session=abc; Path=/; Secure; HttpOnly; Max-Age=3600")
                           .header("Cache-Control", "max-age=3600"));
        server().route("GET", "/app/stored", FakeResponse::json(200, "{}"));
        MacOSErpScreen* screen = open(handoffFor());
        QTRY_VERIFY_WITH_TIMEOUT(!screen->state()->isLoading(), 20000);
        // The page reports once its storage holds the session's data.
        QTRY_VERIFY_WITH_TIMEOUT(received("/app/stored"), 10000);

        QWebEngineProfile* profile = screen->webView()->profile();
        QVERIFY(profile->isOffTheRecord());
        QCOMPARE(profile->httpCacheType(), QWebEngineProfile::MemoryHttpCache);
        QCOMPARE(profile->persistentCookiesPolicy(), QWebEngineProfile::NoPersistentCookies);
        // The engine requires a profile to outlive the pages that use it, so the order in which
        // the two are destroyed is part of what is tested.
        QStringList order;
        connect(screen->webView()->view()->page(), &QObject::destroyed, [&] { order << "page"; });
        connect(profile, &QObject::destroyed, [&] { order << "profile"; });

        // Replacing the screen destroys the workspace before the call returns; both entries are
        // expected directly afterwards, without waiting.
        navigator_->removeAllAndPush(new Screen);
        QCOMPARE(order, (QStringList{"page", "profile"}));

        // Nothing of the session was written under the home, where the engine would keep it.
        QStringList written;
        // Hidden files are included, because applications keep much of their data in folders and
        // files whose names start with a dot.
        QDirIterator files(environment->home().path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The certificate database lies here. It belongs to the TLS set-up of the home folder
            // and holds nothing of the session.
            if (!path.contains(QStringLiteral("/.pki/nssdb/")))
                written << path;
        }
        QVERIFY2(written.isEmpty(), qPrintable(written.join(QLatin1Char('\n'))));
    }

    void untrustedCertificateIsRejected()
    {
        // Gives the server one more host, with a certificate that the engine has no reason to
        // accept. The hand-off and the base URL both name this host, so the company policy has no
        // objection and the certificate is the only thing left to fail.
        server().serveHost(QStringLiteral("bad.acme.test"), corvane::test::untrustedIdentity("bad.acme.test"));
        MacOSErpScreen* screen = open(handoffFor("bad.acme.test"), acme("https://bad.acme.test/api/v1/"));
        QTRY_COMPARE_WITH_TIMEOUT(coverMessage(screen), QStringLiteral("Unable to load this company page securely."),
                                  20000);
        // The tunnel was opened, so the refusal came from the TLS handshake and not from an
        // earlier check. That no request followed shows that the engine didn't go on in spite of
        // the certificate.
        QVERIFY(reached("bad.acme.test"));
        QVERIFY(requestsSinceStart().isEmpty());
    }

    void endedRendererShowsTheCover_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::addColumn<QString>("message");
        QTest::newRow("killed") << true << QStringLiteral("Unable to load this company page securely.");
        QTest::newRow("ended normally") << false << QString();
    }

    void endedRendererShowsTheCover()
    {
        QFETCH(bool, killed);
        QFETCH(QString, message);
        MacOSErpScreen* screen = openOn(page("erp"));
        QWebEnginePage* webPage = screen->webView()->view()->page();
        if (killed) {
            QSignalSpy ended(webPage, &QWebEnginePage::renderProcessTerminated);
            const qint64 pid = webPage->renderProcessPid();
            // More than a sanity check: kill() with a pid of 0 would signal the test's own process
            // group and end the whole run.
            QVERIFY(pid > 0);
            QCOMPARE(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
            // The spy was set up before the kill, so the signal can't slip by, and once it has
            // come the workspace can be checked for its reaction.
            QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, 10000);
        } else {
            // The engine reports this when a page closes; no page can bring it about on demand.
            emit webPage->renderProcessTerminated(QWebEnginePage::NormalTerminationStatus, 0);
        }
        QCOMPARE(coverMessage(screen), message);
        // The way back to sign-in is offered only with a failure; a renderer that ended normally
        // leaves the page uncovered.
        QCOMPARE(screen->cover()->returnButton()->isVisible(), !message.isEmpty());
    }

    void elementFullScreenFillsTheWindowUntilTheWorkspaceGoes()
    {
        MacOSErpScreen* screen = openOn(buttonRunning("document.documentElement.requestFullscreen()"));
        // Makes sure the window starts out of full screen, so that the change seen below is the
        // page's doing.
        QVERIFY(!navigator_->isFullScreen());
        clickPage(screen);
        QTRY_VERIFY_WITH_TIMEOUT(navigator_->isFullScreen(), 10000);
        navigator_->removeAllAndPush(new Screen);
        // No wait here: the window has to be out of full screen as soon as the workspace has gone,
        // because the page that could have asked for it no longer exists.
        QVERIFY(!navigator_->isFullScreen());
    }

    void engineDebugOutputIsOffWhateverTheLoggingRulesSay()
    {
        // A hand-off that is refused, so the categories must be silent even when no web view is
        // ever created.
        MacOSErpScreen* screen = open(handoffFor(otherHost));
        QTRY_VERIFY(screen->cover()->isVisible());
        for (const char* name : {"qt.webenginecontext", "js"}) {
            // A category made here under the same name follows the filter in force now. It
            // therefore shows the state the engine's own output would meet, although main()
            // switched these categories on.
            const QLoggingCategory category(name);
            QVERIFY2(!category.isDebugEnabled() && !category.isInfoEnabled(), name);
        }
    }

    // Callbacks that no page can bring about on demand, driven on the state itself.
    void lateCallbacksAndForeignLoadStarts()
    {
        auto* host = new Screen;
        navigator_->removeAllAndPush(host);
        ErpWorkspaceState state(Uri::parse(handoffFor()), acme(), host);
        QVERIFY(state.start());
        // An empty URL belongs to no company and is refused like a foreign one.
        QVERIFY(!state.navigationAllowed(QUrl(), true));

        // A load to a foreign host that has already begun counts as blocked: the message is set
        // and the state doesn't go into loading.
        state.loadStarted(QUrl(QStringLiteral("https://evil.test/")));
        QCOMPARE(state.errorMessage(), QStringLiteral("Navigation outside this company was blocked."));
        QVERIFY(!state.isLoading());
        state.loadStarted(QUrl(QStringLiteral("https://erp.acme.test/app")));
        QVERIFY(state.isLoading());
        // A good load after a block does count as loading but leaves the message in place. This is
        // the rule that keeps the cover up while the user moves through the history.
        QCOMPARE(state.errorMessage(), QStringLiteral("Navigation outside this company was blocked."));

        QVERIFY(state.beginLeaving());
        // Only the first call gets true, which is how a second press of sign-out is kept from
        // starting a second leave.
        QVERIFY(!state.beginLeaving());
        QSignalSpy changes(&state, &ErpWorkspaceState::changed);
        // The company's own address, which would pass otherwise: once leaving has begun, no
        // navigation and no new window is allowed.
        QVERIFY(!state.navigationAllowed(QUrl(QStringLiteral("https://erp.acme.test/app")), true));
        QVERIFY(!state.newWindowAllowed(QUrl(QStringLiteral("https://erp.acme.test/app"))));
        // Callbacks that arrive after leaving has begun. Each would normally alter what the screen
        // shows; here none may emit a change, and Back must stay off even though loadStopped() was
        // given true twice.
        state.loadStopped(true, true);
        state.mainFrameLoadFailed();
        state.navigationFailed();
        QCOMPARE(changes.size(), 0);
        QVERIFY(!state.canGoBack());
    }
};

int main(int argc, char* argv[])
{
    // Lists the hosts the server answers for from the start; the certificate test adds its own.
    // The logging rules and engine flags are set in the last argument because they are read from
    // the environment at start-up, so setting them inside a test would come too late.
    return corvane::test::runEngineTest<TestErpWorkspace>(
        argc, argv, environment,
        {QString::fromLatin1(companyHost), QString::fromLatin1(otherHost), QStringLiteral("www.erp.acme.test")}, [] {
            // Turned on here as a user could; the workspace turns them off again.
            qputenv("QT_LOGGING_RULES", "qt.webenginecontext.debug=true;js.debug=true;js.info=true");
            // Test only: cameras and microphones that exist without hardware, so that asking for them is real.
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--use-fake-device-for-media-stream");
        });
}

#include "tst_erp_workspace.moc"
