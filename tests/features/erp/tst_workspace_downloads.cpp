// Files a company page hands out, saved by the real web engine from pages the fake company server
// serves over TLS, with the save dialog answered by the test.
#include "app/app_routes.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/screen.h"
#include "core/ui/overlays/modal_dialog.h"
#include "core/ui/overlays/notice_overlay.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/icon_button.h"
#include "core/ui/widgets/linear_progress_bar.h"
#include "features/erp/presentation/downloads_panel.h"
#include "features/erp/presentation/embedded_erp_screen.h"
#include "features/erp/presentation/erp_workspace_state.h"
#include "features/erp/presentation/macos_erp_screen.h"
#include "features/erp/presentation/workspace_downloads.h"
#include "features/erp/presentation/workspace_texts.h"
#include "features/start/presentation/start_screen.h"
#include "support/desktop_opener.h"
#include "support/fake_company_server.h"
#include "support/wait_until.h"
#include "workspace_test_window.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <optional>

using namespace corvane;
using namespace std::chrono_literals;
using corvane::test::clickPage;
using corvane::test::EngineEnvironment;
using corvane::test::FakeResponse;
using corvane::test::page;

// Drives real downloads through the company workspace and checks what reaches the disk, the
// downloads panel and the user. A typical test registers answers on the fake server, opens the
// workspace with openOn, clicks the page, then follows the DownloadRow and the contents of a
// temporary folder. Routes and the save dialog have to be in place before the click, because the
// click starts the request. The window, the folder and the record of the dialog are rebuilt by
// init for each test or data row, while the server comes from the shared engine environment. The
// macro here lets a verdict be a column of a test data table.
Q_DECLARE_METATYPE(corvane::ErpWorkspaceState::DownloadVerdict)

namespace {

// Both names go to runEngineTest in main. The URLs in the tests spell the hosts out again, so a
// renamed host has to change there too.
constexpr auto companyHost = "erp.acme.test";
constexpr auto otherHost = "evil.test";
constexpr auto companyId = "3f2b8c1e-9d4a-4e6b-8a1f-2c3d4e5f6a7b";
// The part after # is a fragment, which a browser does not send, so openOn registers just the path
// before it.
const std::string handoff = "https://erp.acme.test/corvane-one/sso/#ticket=AbCdEfGhIjKlMnOpQrStUvWxYz0123456789_-AbCdE";

CompanyConnection acme()
{
    return {.apiBaseUrl = "https://erp.acme.test/api/v1/", .launchMode = CompanyLaunchMode::webErp,
            .companyId = companyId, .companyName = "Acme Manufacturing"};
}

// A link over the whole page, so that a click anywhere follows it.
QByteArray linkTo(const QByteArray& href, const QByteArray& extra = {})
{
    // `extra` lands among the tag's attributes; passing "download", for example, marks the link as
    // a download. The address sits in single quotes, so it must not contain one itself.
    return page("<a href='" + href + "' " + extra
                + " style='position:fixed;left:0;top:0;width:100%;height:100%;display:block'>go</a>");
}

// The name goes into the quoted header value as it is, so path parts reach the engine unchanged,
// while a double quote in it would end the value early.
FakeResponse attachment(const QByteArray& fileName, FakeResponse response)
{
    return response.header("Content-Type", "text/csv")
        .header("Content-Disposition", "attachment; filename=\"" + fileName + "\"");
}

// A body that runs until the test is done with it.
FakeResponse endless(const QByteArray& fileName)
{
    FakeResponse response;
    // No total is set, so nothing tells the engine how long the body is and a test can stop it at
    // a moment of its choosing.
    response.stream = FakeResponse::Stream{.chunk = QByteArray(4096, 'x'), .interval = 10ms};
    return attachment(fileName, response);
}

// A body that takes a few seconds: long enough for the test to act while it runs.
FakeResponse trickle(const QByteArray& fileName, qint64 totalBytes)
{
    FakeResponse response;
    // At one 1024-byte chunk every 20 ms, 96 KiB is 96 chunks or about 1.9 seconds, and 48 KiB is
    // about one second. Tests that act while the file arrives depend on this time.
    response.stream = FakeResponse::Stream{.chunk = QByteArray(1024, 'y'), .totalBytes = totalBytes, .interval = 20ms};
    return attachment(fileName, response);
}

// Still null when main hands it to runEngineTest. server() dereferences it without a check, so it
// must be set before the first test runs.
EngineEnvironment* environment = nullptr;

} // namespace

// Qt Test runs each private slot as a test, feeds it the rows of the slot with the same name plus
// _data, and calls init and cleanup around every row. As the class is declared in a .cpp file, its
// moc output has to be included at the end.
class TestWorkspaceDownloads : public QObject {
    Q_OBJECT

private:
    static corvane::test::FakeCompanyServer& server() { return environment->server(); }

    AppRoutes routes_;
    // Created in init and deleted in cleanup; a screen pointer taken from it is good only while
    // that screen is on show.
    Navigator* navigator_ = nullptr;
    // Optional so that init can make a new, empty directory each time and cleanup can remove it
    // with its contents.
    std::optional<QTemporaryDir> folder_;
    // What the save dialog was offered, and how often it was asked.
    QString proposed_;
    int asked_ = 0;

    [[nodiscard]] QString inFolder(const QString& name) const { return QDir(folder_->path()).filePath(name); }

    [[nodiscard]] QStringList filesInFolder() const
    {
        // Hidden files count as well, so a partial file with a leading dot cannot slip past a
        // check for an empty folder.
        return QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    [[nodiscard]] static QByteArray contentOf(const QString& path)
    {
        // A missing or unreadable file reads as empty, the same as a file of no bytes. The
        // comparisons use non-empty contents, so they fail in either case.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opens the workspace on `handoffPage`; its save dialog answers `saveAs` in the test's folder.
    MacOSErpScreen* openOn(const QByteArray& handoffPage, const QString& saveAs, WorkspaceOptions options = {},
                           bool replaceConfirmed = false)
    {
        // Registered before the screen is built and pushed, since the workspace loads this page on
        // its own.
        server().route("GET", "/corvane-one/sso/", FakeResponse::html(200, handoffPage));
        auto* host = new EmbeddedErpScreen(Uri::parse(handoff), QStringLiteral("Acme Manufacturing"), acme(), options);
        navigator_->removeAllAndPush(host);
        MacOSErpScreen* screen = host->workspace();
        // Replaces the dialog before any click. The closure copies `saveAs` and the flag because
        // it is called long after openOn has returned.
        screen->downloads()->setSaveDialog(
            [this, saveAs, replaceConfirmed](const QString& proposed, QWidget*) -> std::optional<WorkspaceDownloads::Choice> {
                ++asked_;
                proposed_ = proposed;
                // An empty `saveAs` plays the user who cancels the dialog.
                if (saveAs.isEmpty())
                    return std::nullopt;
                // The proposed path is recorded but not followed: the file goes into the test's
                // folder, so the user's real download folder stays untouched.
                return WorkspaceDownloads::Choice{inFolder(saveAs), replaceConfirmed};
            });
        // QTRY_VERIFY leaves its function with a bare return, which does not compile in one that
        // returns a pointer, so it runs in a lambda. After a timeout the test is marked as failed,
        // but openOn still goes on and returns the screen.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(screen->webView() && !screen->state()->isLoading(), 20000); }();
        return screen;
    }

    [[nodiscard]] static DownloadRow* onlyRow(const MacOSErpScreen* screen)
    {
        // Null for no row and also for two or more, so an unexpected second download makes the
        // waiting test fail instead of being overlooked.
        const QList<DownloadRow*> rows = screen->downloadsPanel()->rows();
        return rows.size() == 1 ? rows.first() : nullptr;
    }

    // Clicks the page and waits until its download shows in the panel.
    static DownloadRow* startDownload(MacOSErpScreen* screen)
    {
        // Gives null when no single row appears within 20 seconds, so callers check the result
        // before using it.
        clickPage(screen);
        DownloadRow* row = nullptr;
        (void)corvane::test::waitUntil([&] { return (row = onlyRow(screen)) != nullptr; }, 20s);
        // A refused download shows a notice and no row, so the notice's text is the best hint to
        // why the wait failed.
        if (!row)
            qWarning("no download shows; the notice says: %s", qPrintable(screen->notice()->text()));
        return row;
    }

    // Waits until the engine has written part of the download into the folder.
    void waitForPartialFile(const DownloadRow* row)
    {
        // Both waits are needed: a file can exist before any byte of it has been counted. A
        // timeout leaves only this helper, and the calling test runs on although it has failed.
        QTRY_VERIFY_WITH_TIMEOUT(!filesInFolder().isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(row->statusText() != QStringLiteral("0 bytes"), 20000);
    }

    [[nodiscard]] static QString finishedText(const DownloadRow* row)
    {
        // Empty while the download runs, so a retried comparison with a final sentence keeps
        // waiting instead of judging a progress text.
        return row->isRunning() ? QString() : row->statusText();
    }

private slots:
    void init()
    {
        folder_.emplace();
        asked_ = 0;
        proposed_.clear();
        navigator_ = corvane::test::showWorkspaceWindow(routes_);
        // The tests click into this window, so it must be on the screen first. If it is not, Qt
        // Test skips the test body and still runs cleanup.
        QVERIFY(QTest::qWaitForWindowExposed(navigator_));
    }

    void cleanup()
    {
        // The window goes before the folder, so that after a test that failed halfway the target
        // directory still exists while the workspace is taken down.
        delete navigator_;
        navigator_ = nullptr;
        folder_.reset();
    }

    void attachmentIsSavedWithItsBytesUnderASafeName()
    {
        const QByteArray body = "number,customer,total\nINV-1,Nordwind,120.50\n";
        // The server's name tries to climb two directories and to hide the file behind a dot. The
        // dialog is expected to propose plain "Q1 invoices.csv" in the download folder.
        server().route("GET", "/app/invoices.csv",
                       attachment("../../.Q1 invoices.csv", FakeResponse::html(200, body)));
        MacOSErpScreen* screen = openOn(linkTo("/app/invoices.csv"), QStringLiteral("Q1 invoices.csv"));
        // In place before the click, so that a file opened on completion would be recorded too,
        // not just the folder opened further down.
        corvane::test::DesktopOpener desktop(QStringLiteral("file"));

        DownloadRow* row = startDownload(screen);
        QVERIFY(row);
        QCOMPARE(asked_, 1);
        // The dialog opens on the download folder with the server's name made safe.
        QCOMPARE(proposed_, QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
                                .filePath(QStringLiteral("Q1 invoices.csv")));
        QTRY_COMPARE_WITH_TIMEOUT(finishedText(row), QStringLiteral("Q1 invoices.csv saved"), 20000);
        // Compares the whole listing, so a partial file left beside the finished one fails the
        // test.
        QCOMPARE(filesInFolder(), QStringList{QStringLiteral("Q1 invoices.csv")});
        QCOMPARE(contentOf(inFolder(QStringLiteral("Q1 invoices.csv"))), body);
        const QFile::Permissions mode = QFileInfo(inFolder(QStringLiteral("Q1 invoices.csv"))).permissions();
        // A saved file must not be executable by anybody, nor writable by users outside its owner
        // and group.
        QVERIFY(!(mode & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther | QFile::WriteOther)));
        // The page stays, and nothing opened the file.
        QVERIFY(!screen->cover()->isVisible());
        QVERIFY(desktop.opened.isEmpty());

        // The engine's profile keeps no record of the download: nothing under the home but the
        // test's own certificate database and runtime folder.
        QDirIterator written(environment->home().path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        QStringList unexpected;
        while (written.hasNext()) {
            const QString path = QDir(environment->home().path()).relativeFilePath(written.next());
            // Paths are relative to the home, so the two prefixes match at its top level and cover
            // everything beneath them.
            if (!path.startsWith(QLatin1String(".pki")) && !path.startsWith(QLatin1String("runtime")))
                unexpected << path;
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));

        row->showInFolderButton()->click();
        // The button opens the folder, not the file. The list holds exactly one entry, which also
        // shows that nothing was opened before this click.
        QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(folder_->path())});
        row->dismissButton()->click();
        // Dismissing the last row is expected to hide the panel, though not necessarily within the
        // click itself, hence the retry.
        QTRY_VERIFY(screen->downloadsPanel()->isHidden());
    }

    // No route serves the file: its bytes come from the script and its name from the link's
    // `download` attribute. An exception in the script is sent out as a request to /app/report,
    // and the test then fails because no row appears. The doubled backslashes reach the script as
    // \n, so the blob holds two lines, as the comparison below expects.
    void pagesOwnBlobExportIsSaved()
    {
        // As an ERP's "Export" button makes a file in the page, without the server.
        MacOSErpScreen* screen = openOn(
            page("<button id=go style='position:fixed;left:0;top:0;width:100%;height:100%'>Export</button><script>"
                 "go.addEventListener('click', () => { try {"
                 "const blob = new Blob(['id,name\\n1,Nordwind\\n'], {type: 'text/csv'});"
                 "const a = document.createElement('a'); a.href = URL.createObjectURL(blob);"
                 "a.download = 'customers.csv'; document.body.appendChild(a); a.click();"
                 "} catch (e) { fetch('/app/report?e=' + encodeURIComponent(e)); } });</script>"),
            QStringLiteral("customers.csv"));
        DownloadRow* row = startDownload(screen);
        QVERIFY(row);
        QTRY_COMPARE_WITH_TIMEOUT(finishedText(row), QStringLiteral("customers.csv saved"), 20000);
        QCOMPARE(QFileInfo(proposed_).fileName(), QStringLiteral("customers.csv"));
        QCOMPARE(contentOf(inFolder(QStringLiteral("customers.csv"))), QByteArray("id,name\n1,Nordwind\n"));
        QCOMPARE(filesInFolder().size(), 1);
    }

    void downloadsAreJudgedByTheirAddress_data()
    {
        using Verdict = ErpWorkspaceState::DownloadVerdict;
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("exports");
        QTest::addColumn<Verdict>("verdict");
        QTest::newRow("the company's file") << "https://erp.acme.test/app/a.csv" << true << Verdict::save;
        QTest::newRow("the page's own blob") << "blob:https://erp.acme.test/4f1c" << true << Verdict::save;
        QTest::newRow("the page's own data") << "data:text/csv,a%2Cb" << true << Verdict::save;
        // The next four rows each differ from the company's origin in one respect: host, the
        // origin inside a blob address, scheme, or port. One difference is enough to make a
        // download foreign.
        QTest::newRow("another host") << "https://evil.test/a.csv" << true << Verdict::foreign;
        QTest::newRow("a blob of another origin") << "blob:https://evil.test/4f1c" << true << Verdict::foreign;
        QTest::newRow("plain http") << "http://erp.acme.test/a.csv" << true << Verdict::foreign;
        QTest::newRow("another port") << "https://erp.acme.test:8443/a.csv" << true << Verdict::foreign;
        QTest::newRow("exports off") << "https://erp.acme.test/app/a.csv" << false << Verdict::turnedOff;
        // With exports off the answer is turnedOff even for a foreign address, so the switch takes
        // precedence over the origin.
        QTest::newRow("exports off, another host") << "https://evil.test/a.csv" << false << Verdict::turnedOff;
    }

    void downloadsAreJudgedByTheirAddress()
    {
        using Verdict = ErpWorkspaceState::DownloadVerdict;
        QFETCH(QString, url);
        QFETCH(bool, exports);
        QFETCH(Verdict, verdict);
        // A plain Screen stands in for the workspace, so the verdicts are checked without loading
        // a page.
        auto* host = new Screen;
        navigator_->removeAllAndPush(host);
        ErpWorkspaceState state(Uri::parse(handoff), acme(), host);
        QVERIFY(state.start());
        QCOMPARE(state.judgeDownload(QUrl(url), exports), verdict);
        // Nothing is downloaded under the cover or while leaving.
        state.blocked();
        QCOMPARE(state.judgeDownload(QUrl(url), exports), Verdict::ignore);
        // Needs a state of its own: the first is already blocked and would answer `ignore`
        // whatever beginLeaving did.
        ErpWorkspaceState leaving(Uri::parse(handoff), acme(), host);
        QVERIFY(leaving.start());
        QVERIFY(leaving.beginLeaving());
        QCOMPARE(leaving.judgeDownload(QUrl(url), exports), Verdict::ignore);
    }

    void turnedOffExportsSayWhyAndWriteNothing_data()
    {
        QTest::addColumn<bool>("exports");
        QTest::addColumn<QString>("notice");
        QTest::newRow("exports turned off") << false << QString::fromUtf8(corvane::WorkspaceTexts::exportsTurnedOff);
    }

    void turnedOffExportsSayWhyAndWriteNothing()
    {
        QFETCH(bool, exports);
        QFETCH(QString, notice);
        // A large file of the company's, behind a redirect as file stores often are.
        FakeResponse moved(302, {}, {});
        moved.header("Location", "/files/big.bin");
        server().route("GET", "/app/big.bin", moved);
        // 64 MiB, sent without an interval. It has to be far more than the connection's buffers
        // can swallow, or the whole body could be gone before the engine gives up and the byte
        // check below would fail.
        constexpr qint64 total = 64 * 1024 * 1024;
        FakeResponse big;
        big.stream = FakeResponse::Stream{.chunk = QByteArray(64 * 1024, 'z'), .totalBytes = total};
        server().route("GET", "/files/big.bin", attachment("big.bin", big));
        MacOSErpScreen* screen = openOn(linkTo("/app/big.bin", "download"), QStringLiteral("big.bin"),
                                        WorkspaceOptions{.exports = exports});
        NoticeOverlay* overlay = screen->notice();
        QCOMPARE(overlay->duration(), NoticeOverlay::defaultDuration);
        QCOMPARE(NoticeOverlay::defaultDuration, 4000ms);
        // The counter runs for the whole server and already includes the page just loaded, so the
        // check uses the difference. Both it and the spy are set up before the click so as to miss
        // nothing.
        const qint64 sentBefore = server().bytesWritten();
        QSignalSpy closed(&server(), &corvane::test::FakeCompanyServer::connectionClosed);

        clickPage(screen);
        QTRY_VERIFY_WITH_TIMEOUT(overlay->isShowing(), 20000);
        QCOMPARE(overlay->text(), notice);
        // The body's request ended before it was sent in full.
        QTRY_VERIFY_WITH_TIMEOUT(!closed.isEmpty(), 20000);
        // Headers are part of the traffic too, so a body sent in full would bring the difference
        // to at least `total`.
        QVERIFY2(server().bytesWritten() - sentBefore < total, qPrintable(QString::number(server().bytesWritten())));
        // The page stays, the session goes on, no dialog was asked and nothing was written.
        QCOMPARE(asked_, 0);
        QVERIFY(!screen->cover()->isVisible());
        QVERIFY(screen->signOutButton()->isEnabled());
        QVERIFY(screen->downloadsPanel()->isHidden());
        QCOMPARE(filesInFolder(), QStringList());
    }

    void aFileThatAppearsMeanwhileIsKept()
    {
        // About 1.9 seconds of body, which leaves time to put a file in the way before the
        // download ends.
        server().route("GET", "/app/report.csv", trickle("report.csv", 96 * 1024));
        MacOSErpScreen* screen = openOn(linkTo("/app/report.csv"), QStringLiteral("report.csv"));
        DownloadRow* row = startDownload(screen);
        QVERIFY(row);
        // By now the dialog has been answered and writing has begun, so the new file really does
        // appear in the meantime.
        waitForPartialFile(row);
        {
            QFile mine(inFolder(QStringLiteral("report.csv")));
            // NewOnly fails if the file exists. Opening it therefore also proves that the
            // unfinished download is not kept under its final name. The block closes the file, so
            // its text is on disk before the download finishes.
            QVERIFY(mine.open(QIODevice::NewOnly));
            mine.write("the user's own");
        }
        QTRY_VERIFY_WITH_TIMEOUT(!row->isRunning(), 20000);
        QCOMPARE(row->statusText(), QStringLiteral("report.csv was not saved: a file of that name appeared in the "
                                                   "folder meanwhile, and was kept."));
        QCOMPARE(contentOf(inFolder(QStringLiteral("report.csv"))), QByteArray("the user's own"));
        // Retried because the partial file may vanish a little after the row has stopped running.
        QTRY_COMPARE_WITH_TIMEOUT(filesInFolder(), QStringList{QStringLiteral("report.csv")}, 10000);
    }

    void aConfirmedReplacementReplaces()
    {
        {
            QFile old(inFolder(QStringLiteral("report.csv")));
            QVERIFY(old.open(QIODevice::NewOnly));
            old.write("last month's");
        }
        server().route("GET", "/app/report.csv", attachment("report.csv", FakeResponse::html(200, "this month's")));
        // The last argument makes the dialog report a confirmed replacement. That flag is what
        // separates this case from the one above, where an existing file of the same name is kept.
        MacOSErpScreen* screen = openOn(linkTo("/app/report.csv"), QStringLiteral("report.csv"), {}, true);
        DownloadRow* row = startDownload(screen);
        QVERIFY(row);
        QTRY_COMPARE_WITH_TIMEOUT(finishedText(row), QStringLiteral("report.csv saved"), 20000);
        QCOMPARE(contentOf(inFolder(QStringLiteral("report.csv"))), QByteArray("this month's"));
        QCOMPARE(filesInFolder().size(), 1);
    }

    void cancelledOrFailedDownloadsLeaveNoFile_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("cancelled") << true << QStringLiteral("The download of stock.csv was cancelled.");
        QTest::newRow("server drops the connection")
            << false << QStringLiteral("stock.csv was not saved: the company's server did not send the whole file.");
    }

    void cancelledOrFailedDownloadsLeaveNoFile()
    {
        QFETCH(bool, cancelled);
        QFETCH(QString, sentence);
        FakeResponse response = endless("stock.csv");
        if (!cancelled) {
            // Turns the endless body into one of 1 MiB whose connection closes after 64 KiB, that
            // is after 16 chunks of 4096 bytes, so the file can never be complete.
            response.stream->totalBytes = 1024 * 1024;
            response.closeAfterBodyBytes = 64 * 1024;
        }
        server().route("GET", "/app/stock.csv", response);
        MacOSErpScreen* screen = openOn(linkTo("/app/stock.csv"), QStringLiteral("stock.csv"));
        DownloadRow* row = startDownload(screen);
        QVERIFY(row);
        QVERIFY(row->cancelButton()->isVisible());
        // Announced to assistive technologies as it appears, and reachable with Tab.
        QCOMPARE(row->accessibleName(), QStringLiteral("Downloading stock.csv"));
        QVERIFY(row->cancelButton()->focusPolicy() & Qt::TabFocus);
        // These checks need a download that is sure to be running still; the dropped connection
        // may end the other case at any moment.
        if (cancelled) {
            waitForPartialFile(row);
            QVERIFY(row->bar()->isVisible());
            // The endless body has no known length, so there is no fraction for the bar to show.
            QVERIFY(!row->bar()->value());
            row->cancelButton()->click();
        }
        QTRY_COMPARE_WITH_TIMEOUT(finishedText(row), sentence, 20000);
        // The accessible name changes from "Downloading" to the outcome, so a screen reader gets
        // the same sentence as the eye.
        QCOMPARE(row->accessibleName(), sentence);
        QTRY_COMPARE_WITH_TIMEOUT(filesInFolder(), QStringList(), 10000);
        QVERIFY(!screen->cover()->isVisible());
    }

    void leavingDuringADownloadRemovesItsPartialFile_data()
    {
        QTest::addColumn<QString>("how");
        // The three ways out differ in who decides: the button and closing the window ask first
        // while a download runs, the policy's sign-out does not. The partial file must disappear
        // in each case.
        QTest::newRow("sign-out pressed") << QStringLiteral("pressed");
        QTest::newRow("sign-out of the policy") << QStringLiteral("away");
        QTest::newRow("window closed") << QStringLiteral("close");
    }

    void leavingDuringADownloadRemovesItsPartialFile()
    {
        QFETCH(QString, how);
        server().route("GET", "/app/ledger.csv", endless("ledger.csv"));
        MacOSErpScreen* screen = openOn(linkTo("/app/ledger.csv"), QStringLiteral("ledger.csv"));
        DownloadRow* row = startDownload(screen);
        QVERIFY(row);
        waitForPartialFile(row);

        if (how == QLatin1String("away")) {
            // As the lock and idle sign-outs do: every screen goes at once, nothing asks.
            navigator_->removeAllAndPush(routes_.startScreenAfterSignOut(QStringLiteral("Signed out.")));
        } else {
            if (how == QLatin1String("pressed"))
                screen->signOutButton()->click();
            else
                QVERIFY(!navigator_->close());
            ModalDialog* question = screen->leaveQuestion();
            QVERIFY(question && question->isOpen());
            QCOMPARE(question->title(), QStringLiteral("A download is in progress. Sign out and cancel it?"));
            // Keeping it changes nothing.
            question->actions().front()->click();
            QTRY_VERIFY(!screen->leaveQuestion());
            QVERIFY(row->isRunning());
            QVERIFY(navigator_->isVisible());
            QVERIFY(!screen->state()->isLeaving());

            // The same way out is tried again and must ask anew. The question is fetched afresh,
            // as the earlier one has gone.
            if (how == QLatin1String("pressed"))
                screen->signOutButton()->click();
            else
                QVERIFY(!navigator_->close());
            QVERIFY(screen->leaveQuestion());
            screen->leaveQuestion()->actions().back()->click();
        }
        // From here on just the navigator and the folder are used, since leaving may already have
        // destroyed the workspace and its row. A closed window is hidden but not deleted, which
        // cleanup does later.
        if (how == QLatin1String("close"))
            QTRY_VERIFY(!navigator_->isVisible());
        else
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<StartScreen*>(navigator_->currentScreen()), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(filesInFolder(), QStringList(), 10000);
    }

    void downloadsRunSideBySide()
    {
        server().route("GET", "/app/a.csv", trickle("a.csv", 48 * 1024));
        server().route("GET", "/app/b.csv", attachment("b.csv", FakeResponse::html(200, "b")));
        // The second click comes 200 ms after the first. That fixes the order of the rows and
        // still falls well within the roughly one second that a.csv takes.
        MacOSErpScreen* screen = openOn(
            page("<a id=a href='/app/a.csv'>a</a><a id=b href='/app/b.csv'>b</a>"
                 "<button onclick=\"a.click(); setTimeout(() => b.click(), 200)\" "
                 "style='position:fixed;left:0;top:0;width:100%;height:100%'>both</button>"),
            QString());
        // Replaces the dialog set by openOn, which gives one fixed answer: two downloads need two
        // names, so each is saved under the one proposed for it.
        screen->downloads()->setSaveDialog([this](const QString& proposed, QWidget*) {
            return std::optional(WorkspaceDownloads::Choice{inFolder(QFileInfo(proposed).fileName()), false});
        });
        clickPage(screen);
        QTRY_COMPARE_WITH_TIMEOUT(screen->downloadsPanel()->rows().size(), 2, 20000);
        const QList<DownloadRow*> rows = screen->downloadsPanel()->rows();
        QCOMPARE(rows[0]->fileName(), QStringLiteral("a.csv"));
        QCOMPARE(rows[1]->fileName(), QStringLiteral("b.csv"));
        QTRY_COMPARE_WITH_TIMEOUT(finishedText(rows[1]), QStringLiteral("b.csv saved"), 20000);
        // The first still runs beside it.
        QVERIFY(rows[0]->isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(finishedText(rows[0]), QStringLiteral("a.csv saved"), 20000);
        QCOMPARE(contentOf(inFolder(QStringLiteral("a.csv"))).size(), 48 * 1024);
        QCOMPARE(filesInFolder().size(), 2);
    }

    void aDownloadSentOnToAnotherHostNeverLeavesTheCompany()
    {
        // The engine turns a download that its server redirects to another origin into a
        // navigation there, which the company's rules stop before anything is asked of that host.
        FakeResponse moved(302, {}, {});
        moved.header("Location", "https://evil.test/files/f.csv");
        server().route("GET", "/app/f.csv", moved);
        // The server would hand out this file if asked, so a request that did get through could
        // end in a real download and be noticed below.
        server().route("GET", "/files/f.csv", attachment("f.csv", FakeResponse::html(200, "f")));
        MacOSErpScreen* screen = openOn(linkTo("/app/f.csv", "download"), QStringLiteral("f.csv"));
        // Counted after the page has loaded, so that only connections opened because of the click
        // are examined.
        const qsizetype tunnels = server().tunnelTargets().size();
        clickPage(screen);
        QTRY_COMPARE_WITH_TIMEOUT(corvane::test::coverMessage(screen),
                                  QStringLiteral("Navigation outside this company was blocked."), 20000);
        // A target begins with the host name, so comparing the start is enough whatever port
        // follows.
        for (const QByteArray& target : server().tunnelTargets().mid(tunnels))
            QVERIFY2(!target.startsWith(otherHost), target.constData());
        QCOMPARE(asked_, 0);
        QVERIFY(screen->downloadsPanel()->isHidden());
        QCOMPARE(filesInFolder(), QStringList());
    }

    void aCancelledDialogWritesNothing()
    {
        server().route("GET", "/app/x.csv", attachment("x.csv", FakeResponse::html(200, "x")));
        MacOSErpScreen* screen = openOn(linkTo("/app/x.csv"), QString());
        clickPage(screen);
        // No row will appear, so the dialog's counter is what tells that the download got as far
        // as asking.
        QTRY_COMPARE_WITH_TIMEOUT(asked_, 1, 20000);
        QVERIFY(screen->downloadsPanel()->isHidden());
        QCOMPARE(filesInFolder(), QStringList());
        QVERIFY(!screen->cover()->isVisible());
    }
};

// The test object is created inside runEngineTest, which is given the environment pointer and the
// two host names the tests use.
int main(int argc, char* argv[])
{
    return corvane::test::runEngineTest<TestWorkspaceDownloads>(
        argc, argv, environment, {QString::fromLatin1(companyHost), QString::fromLatin1(otherHost)});
}

#include "tst_workspace_downloads.moc"
