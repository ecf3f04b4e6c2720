#include "features/erp/presentation/macos_erp_screen.h"

#include "core/theme/corvane_theme.h"
#include "core/ui/action_button.h"
#include "core/ui/icon_button.h"
#include "core/ui/navigator.h"
#include "core/ui/notice_overlay.h"
#include "core/ui/routes.h"
#include "core/ui/screen.h"
#include "core/ui/shown_guard.h"
#include "core/ui/title_bar.h"
#include "features/erp/presentation/erp_cover.h"
#include "features/erp/presentation/erp_workspace_state.h"
#include "features/erp/presentation/private_web_view.h"

#include <QGridLayout>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace corvane {
namespace {
constexpr int progressHeight = 3;
} // namespace

MacOSErpScreen::MacOSErpScreen(Uri handoffUri, const QString& companyName, CompanyConnection connection,
                               Screen* host)
    : QWidget(host),
      host_(host),
      state_(new ErpWorkspaceState(std::move(handoffUri), std::move(connection), host, this)),
      titleBar_(new TitleBar(companyName, this)),
      back_(new IconButton(Icon::arrowBack, QStringLiteral("Back"), titleBar_)),
      forward_(new IconButton(Icon::arrowForward, QStringLiteral("Forward"), titleBar_)),
      reload_(new IconButton(Icon::refresh, QStringLiteral("Reload"), titleBar_)),
      signOut_(new IconButton(Icon::business, QStringLiteral("Sign out and change company"), titleBar_)),
      progress_(new QProgressBar(this)),
      body_(new QWidget(this)),
      cover_(new ErpCover(body_)),
      notice_(nullptr)
{
    titleBar_->addLeading(back_);
    titleBar_->addLeading(forward_);
    titleBar_->addTrailing(reload_);
    titleBar_->addTrailing(signOut_);

    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(progressHeight);
    progress_->setAccessibleName(QStringLiteral("Loading"));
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
    notice_ = new NoticeOverlay(this);

    connect(back_, &QAbstractButton::clicked, this, [this] { navigate(&PrivateWebView::goBack); });
    connect(forward_, &QAbstractButton::clicked, this, [this] { navigate(&PrivateWebView::goForward); });
    connect(reload_, &QAbstractButton::clicked, this, [this] { navigate(&PrivateWebView::reload); });
    connect(signOut_, &QAbstractButton::clicked, this, &MacOSErpScreen::changeCompany);
    connect(cover_, &ErpCover::returnRequested, this, &MacOSErpScreen::changeCompany);
    connect(state_, &ErpWorkspaceState::changed, this, &MacOSErpScreen::rebuild);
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
        .downloadRefused =
            [this] {
                if (state_->isActive())
                    notice_->showNotice(QString::fromLatin1(downloadRefused));
            },
        .rendererFailed = [this] { state_->mainFrameLoadFailed(); },
    };
    webView_ = new PrivateWebView(std::move(callbacks), body_);
    webView_->setObjectName(QString::fromStdString(state_->connection().companyId));
    static_cast<QGridLayout*>(body_->layout())->addWidget(webView_, 0, 0);
    cover_->raise();
    state_->controllerCreated();
    // The full text, ticket fragment included; the engine never sends a fragment to the server.
    webView_->load(QUrl(QString::fromStdString(state_->handoffUri().toString()), QUrl::StrictMode));
}

void MacOSErpScreen::removeWebView()
{
    if (!webView_)
        return;
    delete std::exchange(webView_, nullptr);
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
    if (!state_->beginLeaving())
        return;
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
    removeWebView();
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
    cover_->setVisible(covered);
    // Keys must not go on into a page the user can no longer see.
    if (webView_)
        webView_->setEnabled(!covered);
    if (newlyCovered && cover_->returnButton()->isVisibleTo(cover_))
        cover_->returnButton()->setFocus(Qt::OtherFocusReason);
}

} // namespace corvane
