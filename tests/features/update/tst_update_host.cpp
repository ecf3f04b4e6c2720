#include "core/theme/theme_palette.h"
#include "core/ui/widgets/linear_progress_bar.h"
#include "fake_update_services.h"
#include "features/update/presentation/update_dialog.h"
#include "features/update/presentation/update_host.h"
#include "features/update/presentation/update_progress_panel.h"
#include "features/update/presentation/update_result_dialog.h"
#include "features/update/services/installer/update_download_service.h"
#include "support/task_outcome.h"
#include "support/wait_until.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>

using namespace corvane;
using corvane::test::UpdateScript;
using corvane::test::waitUntil;

namespace {

const QString downloading = QStringLiteral("Downloading secure update...");
const QString requiredLine = QStringLiteral("This update is required before continuing with a supported version.");
const QString verifiedLine =
    QStringLiteral("The update passed download, integrity, Authenticode, and publisher verification.");
const QString installRequiredLine =
    QStringLiteral("Install and restart CORVANE ONE to continue with this required update.");
const QString launchedMessage = QStringLiteral("Secure installer launched and controlled shutdown was requested.");

QStringList actionTexts(const ModalDialog* dialog)
{
    QStringList texts;
    for (const QAbstractButton* action : dialog->actions())
        texts << action->text();
    return texts;
}

QAbstractButton* action(const ModalDialog* dialog, const QString& text)
{
    const auto actions = dialog->actions();
    const auto found = std::find_if(actions.begin(), actions.end(), [&](auto* a) { return a->text() == text; });
    return found == actions.end() ? nullptr : *found;
}

// The body's texts from the top down.
QStringList bodyTexts(const ModalDialog* dialog)
{
    QList<QLabel*> labels = dialog->body()->findChildren<QLabel*>();
    labels.removeIf([dialog](const QLabel* label) { return !label->isVisibleTo(dialog->body()); });
    const auto top = [dialog](const QLabel* label) { return label->mapTo(dialog->body(), QPoint(0, 0)).y(); };
    std::stable_sort(labels.begin(), labels.end(), [&](auto* a, auto* b) { return top(a) < top(b); });
    QStringList texts;
    for (const QLabel* label : labels)
        texts << label->text();
    return texts;
}

QColor colorOf(const ModalDialog* dialog, const QString& text)
{
    const auto labels = dialog->findChildren<QLabel*>();
    const auto found = std::find_if(labels.begin(), labels.end(), [&](auto* l) { return l->text() == text; });
    return found == labels.end() ? QColor() : (*found)->palette().color(QPalette::WindowText);
}

// A progress bar in the dialog's body, with its value; null when there is none.
const LinearProgressBar* progressBar(const ModalDialog* dialog)
{
    const auto bars = dialog->body()->findChildren<LinearProgressBar*>();
    const auto found = std::find_if(bars.begin(), bars.end(), [dialog](auto* b) { return b->isVisibleTo(dialog); });
    return found == bars.end() ? nullptr : *found;
}

// Notes how many checks had started when the watched widget was first painted.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& widget, const UpdateScript& script) : QObject(&widget), script_(script)
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !checksAtFirstPaint)
            checksAtFirstPaint = script_.checks;
        return false;
    }

    std::optional<int> checksAtFirstPaint;

private:
    const UpdateScript& script_;
};

} // namespace

// Every case runs a host over a page with one button, in a window, with a coordinator of fake
// services that follow the case's script. The host's own check runs after its first frame.
class TestUpdateHost : public QObject {
    Q_OBJECT
private:
    std::shared_ptr<UpdateScript> script_;
    std::unique_ptr<QWidget> window_;
    QPointer<UpdateHost> host_;
    QPushButton* pageButton_ = nullptr;
    QPointer<FirstPaintWatch> firstPaint_;

    // Shows the host and lets its first check end. An opaque page covers the host whole, so that
    // the host itself is never painted.
    void start(bool opaquePage = false)
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(900, 650);
        auto* page = new QWidget;
        page->setAutoFillBackground(opaquePage);
        pageButton_ = new QPushButton(QStringLiteral("page"), page);
        auto* layout = new QVBoxLayout(window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        host_ = new UpdateHost(page, window_.get(), [script = script_] { return test::scriptedCoordinator(script); });
        layout->addWidget(host_);
        firstPaint_ = new FirstPaintWatch(*page, *script_);
        pageButton_->setFocus();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QVERIFY(waitUntil([this] { return script_->checks == 1 && host_->currentState().status != UpdateStatus::checking; }));
    }

    UpdateDialog* startWithOffer(bool mandatory)
    {
        script_->checkResult = test::offeredUpdate(mandatory);
        start();
        return host_ ? host_->updateDialog() : nullptr;
    }

    [[nodiscard]] bool statusBecomes(UpdateStatus status) const
    {
        return waitUntil([&] { return host_->currentState().status == status; });
    }

    void click(QAbstractButton* button)
    {
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void pressOutside(ModalDialog* dialog) { QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(3, 3)); }

    // Escape, the back key and a press beside the card, one after the other.
    void tryToDismiss(ModalDialog* dialog)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Back);
        pressOutside(dialog);
    }

private slots:
    void init() { script_ = std::make_shared<UpdateScript>(); }

    void cleanup()
    {
        // Nothing may stay parked at a gate: the download lock is process-wide.
        script_->openGates();
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void aCheckThatFindsNothingToOfferShowsNothing_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<UpdateStatus>("status");
        QTest::newRow("refused") << true << UpdateStatus::failed;
        QTest::newRow("no release published") << false << UpdateStatus::idle;
    }

    void aCheckThatFindsNothingToOfferShowsNothing()
    {
        QFETCH(bool, fails);
        QFETCH(UpdateStatus, status);
        if (fails)
            script_->checkFailure = std::make_exception_ptr(
                UpdateCheckException("Manifest signature verification is only available on Windows."));
        start();
        QCOMPARE(host_->currentState().status, status);
        QVERIFY(!host_->updateDialog());
        QVERIFY(!host_->progressPanel()->isVisible());
        QCOMPARE(QApplication::focusWidget(), pageButton_);

        // One check per start: showing the host again checks nothing.
        window_->hide();
        window_->show();
        QCoreApplication::processEvents();
        QCOMPARE(script_->checks, 1);
    }

    // The check, and whatever it sends, waits until the first frame has been painted.
    void theCheckStartsAfterTheFirstFrame_data()
    {
        QTest::addColumn<bool>("opaquePage");
        QTest::newRow("page drawn over the host") << false;
        QTest::newRow("opaque page hiding the host") << true;
    }

    void theCheckStartsAfterTheFirstFrame()
    {
        QFETCH(bool, opaquePage);
        start(opaquePage);
        QVERIFY(firstPaint_);
        QCOMPARE(firstPaint_->checksAtFirstPaint, std::optional<int>(0));
        QCOMPARE(script_->checks, 1);
    }

    void theOfferShowsTheRelease_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("actions");
        const QStringList optionalActions{"Later", "Download Update"};
        QTest::newRow("optional") << false << "Faster sign-in." << "CORVANE ONE Update Available"
                                  << QStringList{"Version 1.4.2", "Faster sign-in."} << optionalActions;
        QTest::newRow("empty notes") << false << "" << "CORVANE ONE Update Available"
                                     << QStringList{"Version 1.4.2", "Security and reliability improvements."}
                                     << optionalActions;
        QTest::newRow("mandatory") << true << "<b>Faster</b> sign-in." << "Required CORVANE ONE Update"
                                   << QStringList{"Version 1.4.2", "<b>Faster</b> sign-in.", requiredLine}
                                   << QStringList{"Download Update"};
    }

    void theOfferShowsTheRelease()
    {
        QFETCH(bool, mandatory);
        QFETCH(QString, notes);
        QFETCH(QString, title);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, actions);
        script_->checkResult = test::offeredUpdate(mandatory, notes.toStdString());
        start();
        UpdateDialog* dialog = host_->updateDialog();
        QVERIFY(dialog && dialog->isOpen());
        QCOMPARE(host_->currentState().status, UpdateStatus::available);
        QCOMPARE(dialog->title(), title);
        QCOMPARE(bodyTexts(dialog), texts);
        QCOMPARE(actionTexts(dialog), actions);
        QVERIFY(dialog->cardGeometry().width() <= UpdateDialog::maxWidth + 2 * ModalDialog::cardPadding);
        QCOMPARE(colorOf(dialog, requiredLine), mandatory ? Theme::warning : QColor());
        // The download is what Enter starts.
        QCOMPARE(QApplication::focusWidget(), action(dialog, QStringLiteral("Download Update")));
    }

    void closingTheOptionalOfferPostponesItOnlyByLater_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("postponed");
        QTest::newRow("later") << "later" << true;
        QTest::newRow("escape") << "escape" << false;
        QTest::newRow("press beside") << "beside" << false;
    }

    void closingTheOptionalOfferPostponesItOnlyByLater()
    {
        QFETCH(QString, how);
        QFETCH(bool, postponed);
        UpdateDialog* dialog = startWithOffer(false);
        QVERIFY(dialog);
        if (how == QLatin1String("later"))
            click(action(dialog, QStringLiteral("Later")));
        else if (how == QLatin1String("escape"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            pressOutside(dialog);
        QVERIFY(!host_->isUpdateDialogVisible());
        QCOMPARE(host_->isPostponed(), postponed);
        QCOMPARE(QApplication::focusWidget(), pageButton_);

        host_->showUpdateDialog();
        QCOMPARE(host_->isUpdateDialogVisible(), !postponed);
        QCOMPARE(script_->download.calls, 0);
    }

    void theOptionalFlowRunsBehindTheProgressPanelToTheLaunch()
    {
        script_->download.gate.shut();
        script_->launch.gate.shut();
        UpdateDialog* dialog = startWithOffer(false);
        QVERIFY(dialog);
        const QPointer<UpdateDialog> offer = dialog;
        click(action(dialog, QStringLiteral("Download Update")));
        QVERIFY(!host_->isUpdateDialogVisible());
        QTRY_VERIFY(!offer);

        // The panel along the bottom follows the download.
        QVERIFY(waitUntil([this] { return script_->download.gate.isHolding(); }));
        UpdateProgressPanel* panel = host_->progressPanel();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->geometry(), QRect(0, host_->height() - panel->height(), host_->width(), panel->height()));
        QCOMPARE(panel->message(), downloading);
        QCOMPARE(panel->progress(), std::optional<double>(0.25));

        script_->download.gate.open();
        QVERIFY(statusBecomes(UpdateStatus::readyToInstall));
        QVERIFY(!panel->isVisible());
        UpdateResultDialog* result = host_->resultDialog();
        QVERIFY(result && result->isOpen());
        QCOMPARE(result->title(), QStringLiteral("Update Verified"));
        QCOMPARE(colorOf(result, result->title()), Theme::lightGold);
        QCOMPARE(actionTexts(result), (QStringList{"Install & Restart", "Later"}));
        // A press beside it never closes it.
        pressOutside(result);
        QVERIFY(result->isOpen());

        click(action(result, QStringLiteral("Install & Restart")));
        QVERIFY(waitUntil([this] { return script_->launch.gate.isHolding(); }));
        QCOMPARE(result->title(), QStringLiteral("Installing CORVANE ONE"));
        QCOMPARE(bodyTexts(result), QStringList{"Secure installer launch is being prepared..."});
        QVERIFY(progressBar(result) && !progressBar(result)->value());
        QVERIFY(actionTexts(result).isEmpty());
        tryToDismiss(result);
        QVERIFY(result->isOpen());

        script_->launch.gate.open();
        QVERIFY(statusBecomes(UpdateStatus::installerLaunched));
        QCOMPARE(result->title(), QStringLiteral("Installer Launched"));
        QCOMPARE(bodyTexts(result), QStringList{launchedMessage});
        QVERIFY(actionTexts(result).isEmpty());
        tryToDismiss(result);
        QVERIFY(result->isOpen());
        QCOMPARE(script_->download.calls, 1);
        QCOMPARE(script_->launch.calls, 1);
    }

    void aFailedOptionalDownloadIsReportedUntilClosed()
    {
        script_->download.failure = std::make_exception_ptr(UpdateDownloadException("Installer download failed."));
        UpdateDialog* dialog = startWithOffer(false);
        QVERIFY(dialog);
        click(action(dialog, QStringLiteral("Download Update")));
        QVERIFY(statusBecomes(UpdateStatus::failed));
        QVERIFY(!host_->progressPanel()->isVisible());
        const QPointer<UpdateResultDialog> result = host_->resultDialog();
        QVERIFY(result && result->isOpen());
        QCOMPARE(result->title(), QStringLiteral("Update Could Not Be Prepared"));
        QCOMPARE(colorOf(result, result->title()), Theme::error);
        QCOMPARE(bodyTexts(result), QStringList{"Installer download failed."});
        QCOMPARE(actionTexts(result), QStringList{"Close"});
        click(action(result, QStringLiteral("Close")));
        QTRY_VERIFY(!result);
        QCOMPARE(QApplication::focusWidget(), pageButton_);
    }

    void theMandatoryFlowStaysInItsDialog()
    {
        script_->download.gate.shut();
        script_->download.failure = std::make_exception_ptr(UpdateDownloadException("Installer download failed."));
        UpdateDialog* dialog = startWithOffer(true);
        QVERIFY(dialog);
        tryToDismiss(dialog);
        QVERIFY(dialog->isOpen());

        // The dialog follows the download; the panel stays away.
        click(action(dialog, QStringLiteral("Download Update")));
        QVERIFY(waitUntil([this] { return script_->download.gate.isHolding(); }));
        QVERIFY(dialog->isOpen());
        QVERIFY(!host_->progressPanel()->isVisible());
        QCOMPARE(bodyTexts(dialog), (QStringList{"Version 1.4.2", "Faster sign-in.", requiredLine, downloading}));
        QVERIFY(progressBar(dialog));
        QCOMPARE(progressBar(dialog)->value(), std::optional<double>(0.25));
        QVERIFY(actionTexts(dialog).isEmpty());
        // A second start while it downloads is ignored.
        (void)dialog->startDownload();
        QCOMPARE(script_->download.calls, 1);
        tryToDismiss(dialog);
        QVERIFY(dialog->isOpen());

        script_->download.gate.open();
        QVERIFY(statusBecomes(UpdateStatus::failed));
        QVERIFY(dialog->isOpen());
        QCOMPARE(bodyTexts(dialog).last(), QStringLiteral("Installer download failed."));
        QCOMPARE(colorOf(dialog, QStringLiteral("Installer download failed.")), Theme::error);
        QCOMPARE(actionTexts(dialog), QStringList{"Retry Update"});
        QVERIFY(!host_->resultDialog());

        // The retry downloads again, this time to the end.
        script_->download.failure = nullptr;
        click(action(dialog, QStringLiteral("Retry Update")));
        QVERIFY(statusBecomes(UpdateStatus::readyToInstall));
        QCOMPARE(script_->download.calls, 2);
        QCOMPARE(bodyTexts(dialog).mid(3), (QStringList{verifiedLine, installRequiredLine}));
        QCOMPARE(colorOf(dialog, verifiedLine), Theme::success);
        QCOMPARE(colorOf(dialog, installRequiredLine), Theme::warning);
        QCOMPARE(actionTexts(dialog), QStringList{"Install & Restart"});

        click(action(dialog, QStringLiteral("Install & Restart")));
        QVERIFY(statusBecomes(UpdateStatus::installerLaunched));
        QVERIFY(dialog->isOpen());
        QVERIFY(actionTexts(dialog).isEmpty());
        tryToDismiss(dialog);
        QVERIFY(dialog->isOpen());
        QVERIFY(!host_->progressPanel()->isVisible());
        QVERIFY(!host_->resultDialog());
    }

    void theOfferOpensOnce()
    {
        UpdateDialog* dialog = startWithOffer(true);
        QVERIFY(dialog);
        host_->showUpdateDialog();
        (void)host_->checkForUpdate();
        QVERIFY(statusBecomes(UpdateStatus::available));
        QCOMPARE(host_->findChildren<UpdateDialog*>().size(), 1);
        QCOMPARE(host_->updateDialog(), dialog);
        QCOMPARE(script_->checks, 2);
    }

    void operationsOfAHostThatIsGoneChangeNothing()
    {
        UpdateDialog* dialog = startWithOffer(false);
        QVERIFY(dialog);
        window_->hide();
        const auto refused = test::waitForOutcome(host_->downloadUpdate());
        QVERIFY(refused.value);
        QCOMPARE(refused.value->status, UpdateStatus::failed);
        QCOMPARE(refused.value->message, std::optional<std::string>(UpdateHost::interfaceGoneMessage));
        QCOMPARE(script_->download.calls, 0);
        QCOMPARE(host_->currentState().status, UpdateStatus::available);

        // A download that ends after the host has gone reports to nobody.
        window_->show();
        script_->download.gate.shut();
        int uiChanges = 0;
        auto running = test::captureOutcome(host_->downloadUpdate([&uiChanges] { ++uiChanges; }));
        QVERIFY(waitUntil([this] { return script_->download.gate.isHolding(); }));
        const int changesBefore = uiChanges;
        QVERIFY(changesBefore > 0);
        window_.reset();
        QVERIFY(!host_);
        script_->download.gate.open();
        const auto outcome = QCoro::waitFor(std::move(running));
        QVERIFY(outcome.value);
        QCOMPARE(outcome.value->status, UpdateStatus::readyToInstall);
        QCOMPARE(uiChanges, changesBefore);
    }
};

QTEST_MAIN(TestUpdateHost)
#include "tst_update_host.moc"
