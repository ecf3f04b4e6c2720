#include "features/erp/presentation/macos_erp_screen.h"

#include "core/theme/corvane_theme.h"
#include "core/ui/navigation/navigator.h"
#include "core/ui/navigation/routes.h"
#include "core/ui/navigation/screen.h"
#include "core/ui/navigation/shown_guard.h"
#include "core/ui/overlays/modal_dialog.h"
#include "core/ui/overlays/notice_overlay.h"
#include "core/ui/widgets/action_button.h"
#include "core/ui/widgets/icon_button.h"
#include "core/ui/widgets/title_bar.h"
#include "features/erp/presentation/downloads_panel.h"
#include "features/erp/presentation/erp_cover.h"
#include "features/erp/presentation/erp_workspace_state.h"
#include "features/erp/presentation/private_web_view.h"
#include "features/erp/presentation/workspace_downloads.h"
#include "features/erp/presentation/workspace_texts.h"
#include "features/erp/presentation/workspace_warmup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <QWheelEvent>

#include <cstdlib>
#include <utility>

namespace corvane {
namespace {
constexpr int progressHeight = 3;

bool askWithSystemDialog(QPrinter& printer, QWidget* parent)
{
    // On the heap: the window it belongs to may go while the dialog is open, taking it along.
    const QPointer<QPrintDialog> dialog = new QPrintDialog(&printer, parent);
    dialog->setWindowModality(Qt::WindowModal);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    delete dialog.data();
    return accepted;
}

bool isHistoryButton(Qt::MouseButton button)
{
    return button == Qt::BackButton || button == Qt::ForwardButton;
}

} // namespace

MacOSErpScreen::MacOSErpScreen(Uri handoffUri, const QString& companyName, CompanyConnection connection,
                               Screen* host, WorkspaceOptions options)
    : QWidget(host),
      host_(host),
      state_(new ErpWorkspaceState(std::move(handoffUri), std::move(connection), host, this)),
      titleBar_(new TitleBar(companyName, this)),
      back_(new IconButton(Icon::arrowBack, QString::fromUtf8(WorkspaceTexts::back), titleBar_)),
      forward_(new IconButton(Icon::arrowForward, QString::fromUtf8(WorkspaceTexts::forward), titleBar_)),
      reload_(new IconButton(Icon::refresh, QString::fromUtf8(WorkspaceTexts::reload), titleBar_)),
      signOut_(new IconButton(Icon::business, QString::fromUtf8(WorkspaceTexts::signOut), titleBar_)),
      progress_(new QProgressBar(this)),
      body_(new QWidget(this)),
      cover_(new ErpCover(body_)),
      notice_(nullptr),
      downloadsPanel_(new DownloadsPanel(this)),
      downloads_(new WorkspaceDownloads(downloadsPanel_, this, this)),
      options_(options),
      printDialog_(askWithSystemDialog)
{
    titleBar_->addLeading(back_);
    titleBar_->addLeading(forward_);
    titleBar_->addTrailing(reload_);
    titleBar_->addTrailing(signOut_);

    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(progressHeight);
    progress_->setAccessibleName(QString::fromUtf8(WorkspaceTexts::loading));
    QColor track = CorvaneTheme::dark.colorScheme.primary;
    track.setAlphaF(0.22);
    progress_->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: %1; }"
                                            "QProgressBar::chunk { background: %2; }")
                                 .arg(track.name(QColor::HexArgb), CorvaneTheme::dark.colorScheme.primary.name()));

    auto* bodyLayout = new QGridLayout(body_);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(cover_, 0, 0);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(titleBar_);
    column->addWidget(progress_);
    column->addWidget(body_, 1);
    column->addWidget(downloadsPanel_);
    notice_ = new NoticeOverlay(this);

    connect(back_, &QAbstractButton::clicked, this, [this] { navigate(&PrivateWebView::goBack); });
    connect(forward_, &QAbstractButton::clicked, this, [this] { navigate(&PrivateWebView::goForward); });
    connect(reload_, &QAbstractButton::clicked, this, [this] { navigate(&PrivateWebView::reload); });
    connect(signOut_, &QAbstractButton::clicked, this, &MacOSErpScreen::changeCompany);
    connect(cover_, &ErpCover::returnRequested, this, &MacOSErpScreen::changeCompany);
    connect(state_, &ErpWorkspaceState::changed, this, &MacOSErpScreen::rebuild);

    addKeys(back_, {QKeySequence(Qt::ALT | Qt::Key_Left)});
    addKeys(forward_, {QKeySequence(Qt::ALT | Qt::Key_Right)});
    addKeys(reload_, {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)});
    addKey(QKeySequence(Qt::CTRL | Qt::Key_P), [this] {
        // From a turn of its own: the dialog's event loop must not run inside the key's delivery.
        QMetaObject::invokeMethod(this, &MacOSErpScreen::print, Qt::QueuedConnection);
    });
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)})
        addKey(key, [this] { zoom(PageZoom::Step::in); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { zoom(PageZoom::Step::out); });
    addKey(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { zoom(PageZoom::Step::reset); });
    // A known way out of the page and back for the keyboard, as in a browser.
    addKey(QKeySequence(Qt::Key_F6), [this] { switchFocusBetweenTitleBarAndPage(); });
    for (IconButton* button : {back_, forward_, reload_, signOut_}) {
        const QString tip = button->toolTip().isEmpty() ? button->accessibleName() : button->toolTip();
        button->setToolTip(tip + QString::fromUtf8(WorkspaceTexts::focusHint));
    }
    // The page would take these events for itself, before any widget of the workspace saw them.
    qApp->installEventFilter(this);

    rebuild();
    runAfterFirstFrame(*host, [this] { start(); });
}

void MacOSErpScreen::start()
{
    PrivateWebView::switchOffDebugLogging();
    if (state_->start())
        createWebView();
}

void MacOSErpScreen::createWebView()
{
    PrivateWebView::Callbacks callbacks{
        .loadStarted = [this](const QUrl& url) { state_->loadStarted(url); },
        .loadStopped =
            [this] {
                if (!state_->isActive())
                    return;
                navigate([this](PrivateWebView& view) { state_->loadStopped(view.canGoBack(), view.canGoForward()); });
            },
        .loadFailed = [this] { state_->mainFrameLoadFailed(); },
        .navigationAllowed = [this](const QUrl& url, bool isMainFrame) {
            return state_->navigationAllowed(url, isMainFrame);
        },
        .newWindowRequested =
            [this](const QUrl& url) {
                if (state_->newWindowAllowed(url))
                    webView_->load(url);
            },
        .unknownAuthorityAccepted =
            [this](const QUrl& url, const QList<QSslCertificate>& chain) {
                return state_->unknownAuthorityAccepted(url, chain);
            },
        .downloadRequested = [this](QWebEngineDownloadRequest* request) { decideDownload(request); },
        .endDownloadQuestion = [this] { downloads_->endQuestion(); },
        .rendererFailed = [this] { state_->mainFrameLoadFailed(); },
        .printRequested = [this] { QMetaObject::invokeMethod(this, &MacOSErpScreen::print, Qt::QueuedConnection); },
        .pageAskingChanged = [this](bool asking) { state_->pageAskingChanged(asking); },
    };
    webView_ = new PrivateWebView(std::move(callbacks), body_, WorkspaceWarmup::take());
    webView_->setObjectName(QString::fromStdString(state_->connection().companyId));
    static_cast<QGridLayout*>(body_->layout())->addWidget(webView_, 0, 0);
    cover_->raise();
    // The page takes the keys from the start, as in a browser: the workspace's own keys work at once.
    webView_->setFocus(Qt::OtherFocusReason);
    state_->controllerCreated();
    // The full text, ticket fragment included; the engine never sends a fragment to the server.
    webView_->load(QUrl(QString::fromStdString(state_->handoffUri().toString()), QUrl::StrictMode));
}

void MacOSErpScreen::decideDownload(QWebEngineDownloadRequest* request)
{
    switch (state_->judgeDownload(request->url(), options_.exports)) {
    case ErpWorkspaceState::DownloadVerdict::ignore:
        return;
    case ErpWorkspaceState::DownloadVerdict::turnedOff:
        showNotice(QString::fromUtf8(WorkspaceTexts::exportsTurnedOff), NoticeOverlay::defaultDuration);
        return;
    case ErpWorkspaceState::DownloadVerdict::foreign:
        showNotice(QString::fromUtf8(WorkspaceTexts::foreignDownload), NoticeOverlay::defaultDuration);
        return;
    case ErpWorkspaceState::DownloadVerdict::save:
        // The dialog runs an event loop of its own: the page may be covered or left meanwhile.
        downloads_->save(request, [this] { return state_->isActive() && !state_->showsCover(); });
        return;
    }
}

ModalDialog* MacOSErpScreen::leaveQuestion() const
{
    return leaveQuestion_;
}

void MacOSErpScreen::afterDownloadsCancelled(std::function<void()> then)
{
    if (!downloads_->isRunning()) {
        then();
        return;
    }
    if (leaveQuestion_)
        return;
    auto* dialog = new ModalDialog(this);
    auto* keep = new ActionButton(QString::fromUtf8(WorkspaceTexts::keepDownloading), ActionButton::Style::text);
    auto* cancel = new ActionButton(QString::fromUtf8(WorkspaceTexts::signOutAnyway), ActionButton::Style::filled);
    connect(keep, &QAbstractButton::clicked, dialog, &ModalDialog::close);
    connect(cancel, &QAbstractButton::clicked, this, [this, dialog, then = std::move(then)] {
        dialog->close();
        downloads_->cancelAll();
        then();
    });
    // A download that ends meanwhile leaves nothing to ask about.
    connect(downloads_, &WorkspaceDownloads::runningChanged, dialog, [this, dialog] {
        if (!downloads_->isRunning())
            dialog->close();
    });
    dialog->setContent(QString::fromUtf8(WorkspaceTexts::cancelDownloadsQuestion), CorvaneTheme::dark.colorScheme.primary, nullptr,
                       {keep, cancel}, keep);
    dialog->setAccessibleName(QString::fromUtf8(WorkspaceTexts::cancelDownloadsQuestion));
    leaveQuestion_ = dialog;
    dialog->open();
}

void MacOSErpScreen::removeWebView()
{
    // The session ends with its downloads, and with every partial file.
    downloads_->cancelAll();
    if (!webView_)
        return;
    PrivateWebView* view = std::exchange(webView_, nullptr);
    if (view->isAskingPage()) {
        // The engine is inside the page's question: the view goes once that call has returned.
        view->hide();
        view->setParent(nullptr);
        view->afterPageQuestion([view] { view->deleteLater(); });
    } else {
        delete view;
    }
    state_->controllerRemoved();
}

void MacOSErpScreen::navigate(const std::function<void(PrivateWebView&)>& action)
{
    if (!webView_) {
        state_->navigationFailed();
        return;
    }
    action(*webView_);
}

void MacOSErpScreen::changeCompany()
{
    if (state_->isLeaving())
        return;
    afterDownloadsCancelled([this] { beginSignOut(); });
}

void MacOSErpScreen::beginSignOut()
{
    if (!state_->beginLeaving())
        return;
    if (!webView_) {
        leave();
        return;
    }
    // A question of the page holds the engine inside a call: answered first, as cancelled.
    webView_->afterPageQuestion([this] { leave(); });
}

void MacOSErpScreen::leave()
{
    if (webView_)
        webView_->stopLoading();
    const ShownGuard hostShown(host_);
    if (!hostShown)
        return;
    // The signed-in web session lives only in the web view's private data and ends with it.
    removeWebView();
    // One turn of the event loop first, so the workspace is gone before the start replaces it.
    QTimer::singleShot(0, this, [this, hostShown] {
        if (!hostShown)
            return;
        Navigator* nav = host_->navigator();
        nav->removeAllAndPush(nav->routes().startScreen());
    });
}

void MacOSErpScreen::hostRemoved()
{
    qApp->removeEventFilter(this);
    removeWebView();
}

bool MacOSErpScreen::isPageShown() const
{
    return webView_ && state_->isActive() && !state_->showsCover() && !state_->isPageAsking();
}

bool MacOSErpScreen::mayPrint() const
{
    return isPageShown() && !askingToPrint_ && !webView_->isPrinting();
}

void MacOSErpScreen::print()
{
    if (!mayPrint())
        return;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The dialog names a PDF file after the document: the page's title, as a file name.
    printer->setDocName(webView_->view()->title().replace(QLatin1Char('/'), QLatin1Char('-')));
    const QPointer<MacOSErpScreen> self(this);
    // A copy: the workspace, and the function it holds, may go while the dialog is open.
    const PrintDialog ask = printDialog_;
    askingToPrint_ = true;
    const bool chosen = ask(*printer, window());
    if (!self)
        return;
    askingToPrint_ = false;
    // The dialog ran an event loop of its own: the page may have been covered or left meanwhile.
    if (chosen && mayPrint())
        webView_->print(std::move(printer));
}

void MacOSErpScreen::zoom(PageZoom::Step step)
{
    if (!isPageShown())
        return;
    const int level = PageZoom::stepped(webView_->zoomLevel(), step);
    webView_->setZoomLevel(level);
    showNotice(QString::fromUtf8(WorkspaceTexts::zoom).arg(level), zoomNoticeDuration);
}

void MacOSErpScreen::zoomByWheel(int angleDelta)
{
    // A fine wheel or a touchpad turns in small parts: one step for each whole notch, and a turn
    // the other way starts afresh.
    if (angleDelta == 0)
        return;
    if ((wheelTurn_ < 0) != (angleDelta < 0))
        wheelTurn_ = 0;
    wheelTurn_ += angleDelta;
    const int notches = wheelTurn_ / QWheelEvent::DefaultDeltasPerStep;
    wheelTurn_ %= QWheelEvent::DefaultDeltasPerStep;
    for (int notch = 0; notch < std::abs(notches); ++notch)
        zoom(notches > 0 ? PageZoom::Step::in : PageZoom::Step::out);
}

void MacOSErpScreen::showNotice(const QString& text, std::chrono::milliseconds duration)
{
    notice_->setDuration(duration);
    notice_->showNotice(text);
}

void MacOSErpScreen::addKey(const QKeySequence& key, const std::function<void()>& action)
{
    // Only while the focus is on the workspace: not under a dialog or panel drawn over it.
    auto* shortcut = new QShortcut(key, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
}

void MacOSErpScreen::addKeys(IconButton* button, const QList<QKeySequence>& keys)
{
    for (const QKeySequence& key : keys)
        addKey(key, [button] { button->click(); });
    button->setToolTip(QStringLiteral("%1 (%2)").arg(button->accessibleName(),
                                                     keys.first().toString(QKeySequence::NativeText)));
}

bool MacOSErpScreen::isInputHere(QObject* receiver) const
{
    if (!receiver->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(receiver);
    return widget == this || isAncestorOf(widget);
}

bool MacOSErpScreen::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Close:
        // Closing the program ends the session: a running download is cancelled once agreed.
        if (watched != window() || closeAgreed_ || !downloads_->isRunning())
            break;
        event->ignore();
        afterDownloadsCancelled([this] {
            closeAgreed_ = true;
            window()->close();
        });
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!isHistoryButton(mouse->button()) || !isInputHere(watched))
            break;
        // Acted on when pressed; the rest of the click is not the page's either.
        if (event->type() == QEvent::MouseButtonPress)
            (mouse->button() == Qt::BackButton ? back_ : forward_)->click();
        return true;
    }
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (!wheel->modifiers().testFlag(Qt::ControlModifier) || !isInputHere(watched))
            break;
        zoomByWheel(wheel->angleDelta().y());
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MacOSErpScreen::rebuild()
{
    const ErpWorkspaceState& state = *state_;
    back_->setEnabled(state.backEnabled());
    forward_->setEnabled(state.forwardEnabled());
    reload_->setEnabled(state.reloadEnabled());
    signOut_->setEnabled(state.signOutEnabled());
    progress_->setVisible(state.showsProgress());
    if (state.isLeaving())
        cover_->showLeaving();
    else if (state.errorMessage())
        cover_->showMessage(*state.errorMessage());
    const bool covered = state.showsCover();
    const bool newlyCovered = covered && !cover_->isVisibleTo(this);
    const bool uncovered = !covered && cover_->isVisibleTo(this);
    cover_->setVisible(covered);
    // Keys must not go on into a page the user can no longer see.
    if (webView_)
        webView_->setEnabled(!covered);
    // The page had the focus before it was covered, and the title bar has held it since.
    if (uncovered && webView_)
        webView_->setFocus(Qt::OtherFocusReason);
    if (newlyCovered && cover_->returnButton()->isVisibleTo(cover_))
        cover_->returnButton()->setFocus(Qt::OtherFocusReason);
}

void MacOSErpScreen::switchFocusBetweenTitleBarAndPage()
{
    if (!webView_ || !webView_->isEnabled())
        return;
    const QWidget* focused = window()->focusWidget();
    if (focused && (focused == webView_ || webView_->isAncestorOf(focused))) {
        for (IconButton* button : {back_, forward_, reload_, signOut_}) {
            if (button->isEnabled()) {
                button->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        return;
    }
    webView_->setFocus(Qt::TabFocusReason);
}

} // namespace corvane
