// What a desktop user does around the web ERP workspace: printing the page, the browser's keys and
// mouse buttons for Back, Forward and Reload, and the page zoom. With the real web engine, against
// pages that the fake company server serves over TLS on the company host.
#include "app/app_routes.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/overlays/notice_overlay.h"
#include "core/ui/widgets/icon_button.h"
#include "features/erp/presentation/erp_cover.h"
#include "features/erp/presentation/erp_workspace_state.h"
#include "features/erp/presentation/macos_erp_screen.h"
#include "features/erp/presentation/private_web_view.h"
#include "support/fake_company_server.h"
#include "workspace_test_window.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWheelEvent>

#include <functional>

using namespace corvane;
using corvane::test::clickPage;
using corvane::test::EngineEnvironment;
using corvane::test::FakeCompanyServer;
using corvane::test::FakeResponse;
using corvane::test::page;
using corvane::test::pageSurface;

namespace {

constexpr auto companyHost = "erp.acme.test";
constexpr auto otherHost = "evil.test";
constexpr auto handoff =
    "https://erp.acme.test/corvane-one/sso/#ticket=AbCdEfGhIjKlMnOpQrStUvWxYz0123456789_-AbCdE";
const QByteArray handoffPath = "/corvane-one/sso/";

CompanyConnection acme()
{
    return {.apiBaseUrl = "https://erp.acme.test/api/v1/", .launchMode = CompanyLaunchMode::webErp,
            .companyId = "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b", .companyName = "Acme Manufacturing"};
}

// A link over the whole page, so that a click anywhere in the view follows it.
QByteArray linkTo(const QByteArray& href, const QByteArray& text = "go")
{
    return page("<a id=go href='" + href + "' style='position:fixed;left:0;top:0;width:100%;height:100%;display:block'>"
                + text + "</a>");
}

// An invoice with a print button over the whole page, as the ERP's own print buttons work.
// It asks once per load: a test clicks until the page takes a click, and a click still on its way
// must not ask a second time.
const QByteArray invoice = page("<button onclick='if (!window.asked) { window.asked = true; window.print(); }' "
                                "style='position:fixed;left:0;top:0;width:100%;"
                                "height:100%;background:#123456;color:white'>Invoice INV-2026-0042 for Acme</button>");

// What the text of a PDF file reads, as a PDF reader extracts it; empty when it cannot be read.
QString pdfText(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return {};
    return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
}

// A print dialog that the test answers: it notes each question and sets the printer up as told.
struct PrintDialogAnswer {
    int asked = 0;
    QWidget* parent = nullptr;
    QString docName;
    // Sets the printer up as the user would in the dialog; false cancels.
    std::function<bool(QPrinter&)> choose;

    MacOSErpScreen::PrintDialog dialog()
    {
        return [this](QPrinter& printer, QWidget* dialogParent) {
            ++asked;
            parent = dialogParent;
            docName = printer.docName();
            return choose(printer);
        };
    }
};

EngineEnvironment* environment = nullptr;

} // namespace

class TestErpDesktopHabits : public QObject {
    Q_OBJECT

private:
    static FakeCompanyServer& server() { return environment->server(); }

    AppRoutes routes_;
    Navigator* navigator_ = nullptr;
    qsizetype mark_ = 0;

    // Opens a workspace on a hand-off page and waits until it has loaded.
    MacOSErpScreen* openOn(const QByteArray& handoffPage)
    {
        server().route("GET", handoffPath, FakeResponse::html(200, handoffPage));
        MacOSErpScreen* screen = corvane::test::openWorkspace(*navigator_, handoff, acme());
        [&] { QTRY_VERIFY_WITH_TIMEOUT(screen->webView() && !screen->state()->isLoading(), 20000); }();
        return screen;
    }

    // A key as the user types it: to the window, which hands it to whichever widget holds the focus.
    void press(const QKeySequence& key) const
    {
        const QKeyCombination combination = key[0];
        QTest::keyClick(navigator_->windowHandle(), combination.key(), combination.keyboardModifiers());
    }

    static QString path(const MacOSErpScreen* screen) { return screen->webView()->view()->url().path(); }

    [[nodiscard]] qsizetype receivedCount(const QByteArray& requestPath) const
    {
        return corvane::test::countFor(server().requests().mid(mark_), requestPath);
    }

    // The page's width in CSS pixels, which the page zoom divides.
    static int cssWidth(const MacOSErpScreen* screen)
    {
        int width = 0;
        screen->webView()->view()->page()->runJavaScript(QStringLiteral("window.innerWidth"),
                                                         [&](const QVariant& value) { width = value.toInt(); });
        [&] { QTRY_VERIFY_WITH_TIMEOUT(width > 0, 10000); }();
        return width;
    }

    // Lets every call already queued run, and those they queue in turn.
    static void drainQueuedCalls()
    {
        bool drained = false;
        QMetaObject::invokeMethod(
            qApp, [&] { QMetaObject::invokeMethod(qApp, [&] { drained = true; }, Qt::QueuedConnection); },
            Qt::QueuedConnection);
        QTRY_VERIFY(drained);
    }

    // Blocks the page: a click follows its link to another host. A page just loaded may not take a
    // click at once: clicked until it does.
    static void cover(const MacOSErpScreen* screen)
    {
        [&] { QTRY_VERIFY_WITH_TIMEOUT((clickPage(screen), screen->cover()->isVisible()), 10000); }();
    }

private slots:
    void init()
    {
        mark_ = server().requests().size();
        navigator_ = corvane::test::showWorkspaceWindow(routes_);
        QVERIFY(QTest::qWaitForWindowActive(navigator_));
    }

    void cleanup()
    {
        delete navigator_;
        navigator_ = nullptr;
    }

    void printsToAPdfFileWithThePagesText_data()
    {
        QTest::addColumn<bool>("fromThePage");
        QTest::newRow("window.print()") << true;
        QTest::newRow("Ctrl+P") << false;
    }

    void printsToAPdfFileWithThePagesText()
    {
        QFETCH(bool, fromThePage);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("invoice.pdf"));
        PrintDialogAnswer answer;
        answer.choose = [&](QPrinter& printer) {
            printer.setOutputFileName(file); // the dialog's "Print to File (PDF)"
            return true;
        };
        MacOSErpScreen* screen = openOn(invoice);
        screen->setPrintDialog(answer.dialog());
        QSignalSpy finished(screen->webView(), &PrivateWebView::printFinished);

        if (fromThePage) // a page just loaded may not take a click at once: clicked until it asks
            QTRY_VERIFY_WITH_TIMEOUT((clickPage(screen), answer.asked > 0), 20000);
        else
            press(QKeySequence(Qt::CTRL | Qt::Key_P));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);

        QCOMPARE(answer.asked, 1);
        QCOMPARE(answer.parent, navigator_->window());
        QCOMPARE(answer.docName, QStringLiteral("Acme ERP"));
        QCOMPARE(finished.first().first().toBool(), true);
        const QString printed = pdfText(file);
        QVERIFY2(printed.contains(QStringLiteral("Invoice INV-2026-0042 for Acme")), qPrintable(printed));
        QVERIFY(!screen->webView()->isPrinting());
    }

    void dialogAnswersThatPrintNothingToAFile_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("jobEnds");
        // No file was named: the page goes to the printer through the engine, which has none here.
        QTest::newRow("a printer") << true << true;
        QTest::newRow("cancelled") << false << false;
    }

    void dialogAnswersThatPrintNothingToAFile()
    {
        QFETCH(bool, accepted);
        QFETCH(bool, jobEnds);
        QTemporaryDir folder;
        PrintDialogAnswer answer;
        answer.choose = [&](QPrinter& printer) {
            printer.setOutputFileName({});
            printer.setPrinterName(QStringLiteral("corvane-test-absent"));
            return accepted;
        };
        MacOSErpScreen* screen = openOn(invoice);
        screen->setPrintDialog(answer.dialog());
        QSignalSpy finished(screen->webView(), &PrivateWebView::printFinished);

        if (jobEnds) { // the engine's print path, which finds no printer to paint on
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QPainter::begin")));
            QTest::ignoreMessage(QtWarningMsg, "Failure to print on device: Could not open printer for painting.");
        }
        press(QKeySequence(Qt::CTRL | Qt::Key_P));
        QTRY_COMPARE_WITH_TIMEOUT(answer.asked, 1, 10000);
        if (jobEnds)
            QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QVERIFY(!screen->webView()->isPrinting());
        QCOMPARE(finished.size(), jobEnds ? 1 : 0);
        if (jobEnds)
            QCOMPARE(finished.first().first().toBool(), false);

        // The workspace is free for the next job.
        answer.choose = [&](QPrinter& printer) {
            printer.setOutputFileName(folder.filePath(QStringLiteral("again.pdf")));
            return true;
        };
        press(QKeySequence(Qt::CTRL | Qt::Key_P));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), jobEnds ? 2 : 1, 20000);
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("again.pdf"))));
    }

    void nothingPrintsUnderTheCoverOrWhileLeaving_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("under the blocked cover") << QStringLiteral("covered");
        QTest::newRow("covered while the dialog is open") << QStringLiteral("covered during the dialog");
        QTest::newRow("left while the dialog is open") << QStringLiteral("left during the dialog");
    }

    void nothingPrintsUnderTheCoverOrWhileLeaving()
    {
        QFETCH(QString, when);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("page.pdf"));
        server().route("GET", "/", FakeResponse::html(200, page("elsewhere")));
        MacOSErpScreen* screen = openOn(linkTo("https://evil.test/", "Invoice INV-2026-0042"));
        const QPointer<PrivateWebView> view = screen->webView();
        PrintDialogAnswer answer;
        answer.choose = [&](QPrinter& printer) {
            printer.setOutputFileName(file);
            if (when == QLatin1String("covered during the dialog"))
                screen->state()->blocked();
            else if (when == QLatin1String("left during the dialog"))
                screen->changeCompany();
            return true;
        };
        screen->setPrintDialog(answer.dialog());

        if (when == QLatin1String("covered")) {
            cover(screen);
            press(QKeySequence(Qt::CTRL | Qt::Key_P));
            // The page under the cover is still there and may still ask; its next script runs after.
            bool pageRan = false;
            view->view()->page()->runJavaScript(QStringLiteral("window.print()"));
            view->view()->page()->runJavaScript(QStringLiteral("1"), [&](const QVariant&) { pageRan = true; });
            QTRY_VERIFY_WITH_TIMEOUT(pageRan, 10000);
            drainQueuedCalls();
            QCOMPARE(answer.asked, 0);
            QVERIFY(!view->isPrinting());
        } else {
            press(QKeySequence(Qt::CTRL | Qt::Key_P));
            QTRY_COMPARE_WITH_TIMEOUT(answer.asked, 1, 10000);
            // A job would have begun as the dialog closed.
            if (when == QLatin1String("left during the dialog"))
                QVERIFY(!view);
            else
                QVERIFY(!view->isPrinting());
        }
        QVERIFY(!QFile::exists(file));
    }

    void keysAndMouseButtonsPressEnabledButtonsOnly_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("Alt+Left") << "Alt+Left" << "Back" << "Back (Alt+Left)";
        QTest::newRow("mouse back button") << "mouse back" << "Back" << "Back (Alt+Left)";
        QTest::newRow("Alt+Right") << "Alt+Right" << "Forward" << "Forward (Alt+Right)";
        QTest::newRow("mouse forward button") << "mouse forward" << "Forward" << "Forward (Alt+Right)";
        QTest::newRow("F5") << "F5" << "Reload" << "Reload (F5)";
        QTest::newRow("Ctrl+R") << "Ctrl+R" << "Reload" << "Reload (F5)";
    }

    // Each input presses its button: once where the button is disabled, once where it is enabled.
    void keysAndMouseButtonsPressEnabledButtonsOnly()
    {
        QFETCH(QString, input);
        QFETCH(QString, button);
        QFETCH(QString, tooltip);
        server().route("GET", "/app/next", FakeResponse::html(200, linkTo("https://evil.test/")));
        server().route("GET", "/", FakeResponse::html(200, page("elsewhere")));
        auto buttonOf = [&](const MacOSErpScreen* screen) -> QAbstractButton* {
            if (button == QLatin1String("Back"))
                return screen->backButton();
            return button == QLatin1String("Forward") ? screen->forwardButton() : screen->reloadButton();
        };
        auto give = [&](const MacOSErpScreen* screen) {
            if (input.startsWith(QLatin1String("mouse"))) {
                QWidget* target = screen->cover()->isVisible() ? static_cast<QWidget*>(screen->cover())
                                                               : pageSurface(screen);
                QTest::mouseClick(target, input.endsWith(QLatin1String("back")) ? Qt::BackButton : Qt::ForwardButton,
                                  {}, target->rect().center());
            } else {
                press(QKeySequence::fromString(input));
            }
        };
        // At /app/next after a click from the hand-off page: Back and Reload on, Forward off.
        auto goNext = [&](const MacOSErpScreen* screen) {
            clickPage(screen);
            QTRY_COMPARE_WITH_TIMEOUT(path(screen), QStringLiteral("/app/next"), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(screen->backButton()->isEnabled(), 10000);
        };
        auto settle = [](const MacOSErpScreen* screen) {
            QTRY_VERIFY_WITH_TIMEOUT(!screen->state()->isLoading(), 10000);
        };

        MacOSErpScreen* screen = openOn(linkTo("/app/next"));
        // Every title bar button names the way between it and the page, too.
        QCOMPARE(buttonOf(screen)->toolTip(), tooltip + QStringLiteral("\nF6 moves between the title bar and the page"));
        QCOMPARE(buttonOf(screen)->accessibleName(), button);

        // Disabled: a fresh page has no history; Reload is off under the blocked cover.
        if (button == QLatin1String("Reload")) {
            goNext(screen);
            cover(screen);
        }
        QVERIFY(!buttonOf(screen)->isEnabled());
        QSignalSpy clicks(buttonOf(screen), &QAbstractButton::clicked);
        const QString pathBefore = path(screen);
        give(screen);
        settle(screen);
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(path(screen), pathBefore);

        // Enabled: a page behind for Back, a page ahead for Forward, a shown page for Reload.
        screen = openOn(linkTo("/app/next"));
        if (button != QLatin1String("Reload"))
            goNext(screen);
        if (button == QLatin1String("Forward")) {
            screen->backButton()->click();
            QTRY_VERIFY_WITH_TIMEOUT(screen->forwardButton()->isEnabled(), 10000);
        }
        QVERIFY(buttonOf(screen)->isEnabled());
        QSignalSpy enabledClicks(buttonOf(screen), &QAbstractButton::clicked);
        const qsizetype loadsBefore = receivedCount(handoffPath) + receivedCount("/app/next");
        give(screen);
        QTRY_COMPARE_WITH_TIMEOUT(enabledClicks.size(), 1, 10000);
        settle(screen);
        if (button == QLatin1String("Reload"))
            QTRY_COMPARE_WITH_TIMEOUT(receivedCount(handoffPath) + receivedCount("/app/next"), loadsBefore + 1, 10000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(path(screen), QString::fromLatin1(button == QLatin1String("Back")
                                                                            ? handoffPath
                                                                            : QByteArray("/app/next")),
                                      10000);
    }

    void zoomStepsThroughTheLevels()
    {
        server().route("GET", "/app/next", FakeResponse::html(200, page("next")));
        MacOSErpScreen* screen = openOn(linkTo("/app/next"));
        const int fullWidth = cssWidth(screen);
        QCOMPARE(screen->webView()->zoomLevel(), 100);

        const QKeySequence in(Qt::CTRL | Qt::Key_Plus);
        const QKeySequence out(Qt::CTRL | Qt::Key_Minus);
        const QKeySequence reset(Qt::CTRL | Qt::Key_0);
        const QKeySequence equal(Qt::CTRL | Qt::Key_Equal);
        const QList<std::pair<QKeySequence, int>> steps{
            {in, 110}, {equal, 125}, {in, 150}, {in, 175}, {in, 200}, {in, 250}, {in, 300}, {in, 300},
            {reset, 100}, {out, 90}, {out, 80}, {out, 75}, {out, 67}, {out, 50}, {out, 50}, {reset, 100}, {in, 110},
        };
        for (const auto& [key, level] : steps) {
            press(key);
            QCOMPARE(screen->webView()->zoomLevel(), level);
            QVERIFY(screen->notice()->isShowing());
            QCOMPARE(screen->notice()->text(), QStringLiteral("Zoom %1 %").arg(level));
        }
        QCOMPARE(screen->notice()->duration(), MacOSErpScreen::zoomNoticeDuration);

        // The engine draws at the level: at 200 % the page is half as wide in its own pixels, also
        // on the next page of the company.
        press(reset);
        for (int step = 0; step < 5; ++step)
            press(in);
        QCOMPARE(screen->webView()->zoomLevel(), 200);
        QTRY_COMPARE_WITH_TIMEOUT(cssWidth(screen), fullWidth / 2, 10000);
        clickPage(screen);
        QTRY_COMPARE_WITH_TIMEOUT(path(screen), QStringLiteral("/app/next"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->state()->isLoading(), 10000);
        QCOMPARE(screen->webView()->zoomLevel(), 200);
        QTRY_COMPARE_WITH_TIMEOUT(cssWidth(screen), fullWidth / 2, 10000);

        // A new workspace starts at 100 %.
        screen = openOn(page("again"));
        QCOMPARE(screen->webView()->zoomLevel(), 100);
        QCOMPARE(cssWidth(screen), fullWidth);
    }

    void ctrlWheelStepsOncePerNotch_data()
    {
        QTest::addColumn<QList<int>>("turns"); // angle deltas, one wheel event each
        QTest::addColumn<int>("level");
        QTest::newRow("a notch up") << QList<int>{120} << 110;
        QTest::newRow("a notch down") << QList<int>{-120} << 90;
        QTest::newRow("two notches at once") << QList<int>{240} << 125;
        QTest::newRow("a notch in three parts") << QList<int>{40, 40, 40} << 110;
        QTest::newRow("parts that turn back") << QList<int>{80, -40, 80} << 100;
    }

    void ctrlWheelStepsOncePerNotch()
    {
        QFETCH(QList<int>, turns);
        QFETCH(int, level);
        MacOSErpScreen* screen = openOn(page("wheel"));
        QWidget* surface = pageSurface(screen);
        const QPointF centre = QRectF(surface->rect()).center();
        for (int turn : turns) {
            QWheelEvent wheel(centre, surface->mapToGlobal(centre), {}, QPoint(0, turn), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(surface, &wheel);
            QVERIFY(wheel.isAccepted());
        }
        QCOMPARE(screen->webView()->zoomLevel(), level);
    }

    void noZoomUnderTheCover()
    {
        server().route("GET", "/", FakeResponse::html(200, page("elsewhere")));
        MacOSErpScreen* screen = openOn(linkTo("https://evil.test/"));
        cover(screen);
        press(QKeySequence(Qt::CTRL | Qt::Key_Plus));
        QCOMPARE(screen->webView()->zoomLevel(), 100);
        QVERIFY(!screen->notice()->isShowing());
    }
};

int main(int argc, char* argv[])
{
    return corvane::test::runEngineTest<TestErpDesktopHabits>(
        argc, argv, environment, {QString::fromLatin1(companyHost), QString::fromLatin1(otherHost)});
}

#include "tst_erp_desktop_habits.moc"
