#include "features/erp/presentation/private_web_view.h"

#include "core/platform/graphics_device.h"
#include "core/theme/theme_palette.h"
#include "features/erp/presentation/page_dialog.h"

#include <QAuthenticator>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QPrinter>
#include <QQuickWindow>
#include <QVBoxLayout>
#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace corvane {

// The engine's calls that are answered by overriding rather than by a signal.
class ErpWebPage : public QWebEnginePage {
public:
    explicit ErpWebPage(QWebEngineProfile* profile) : QWebEnginePage(profile) {}

    // From now on the page answers through `callbacks`; `owner` is the view its questions are shown over.
    void attach(const PrivateWebView::Callbacks* callbacks, PrivateWebView* owner)
    {
        callbacks_ = callbacks;
        owner_ = owner;
    }

    void setFileChooser(PrivateWebView::FileChooser chooser) { fileChooser_ = std::move(chooser); }

    [[nodiscard]] bool isAsking() const { return openQuestion_ != nullptr; }
    void endQuestion()
    {
        if (openQuestion_)
            openQuestion_->end();
    }

    // A new document: its questions are counted afresh and shown again.
    void startDocument()
    {
        questionsAsked_ = 0;
        questionsStopped_ = false;
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override
    {
        // Before a view takes the page, it only ever holds the empty document it was warmed on.
        if (!callbacks_)
            return url.scheme() == QLatin1String("data");
        return callbacks_->navigationAllowed(url, isMainFrame);
    }

    // A target=_blank link or window.open arrives as newWindowRequested first; when that leaves
    // the request unhandled the engine asks here, and no window is ever made.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

    // Files go to a page only to be uploaded: a page never picks a place on the disk to write to.
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override
    {
        if (mode == FileSelectSave)
            return {};
        if (fileChooser_)
            return fileChooser_(mode, oldFiles, acceptedMimeTypes);
        return QWebEnginePage::chooseFiles(mode, oldFiles, acceptedMimeTypes);
    }

    // The pages' own questions, in the client's dialog.
    void javaScriptAlert(const QUrl& origin, const QString& message) override
    {
        (void)ask(PageDialog::Kind::alert, origin, message, {});
    }

    bool javaScriptConfirm(const QUrl& origin, const QString& message) override
    {
        // The leave-page question arrives as a confirm with the engine's own words. It comes only
        // when the user leaves, so it is no loop, and a page that may ask nothing more lets the
        // user go.
        if (message == leavePageQuestion()) {
            if (questionsStopped_)
                return true;
            return showQuestion(PageDialog::Kind::confirm, origin, message, {}, false).text.has_value();
        }
        return ask(PageDialog::Kind::confirm, origin, message, {}).has_value();
    }

    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& defaultValue,
                          QString* result) override
    {
        const std::optional<QString> answer = ask(PageDialog::Kind::prompt, origin, message, defaultValue);
        if (answer)
            *result = *answer;
        return answer.has_value();
    }

    // The pages' console stays out of the application's output.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    static QString leavePageQuestion()
    {
        return QCoreApplication::translate("QWebEnginePage",
                                           "Are you sure you want to leave this page? Changes that you made may not be saved.");
    }

    // From the second question of a document on, the user may stop the rest: a page that asks again
    // as soon as it is answered then gets every later answer at once, as cancelled.
    std::optional<QString> ask(PageDialog::Kind kind, const QUrl& origin, const QString& message,
                               const QString& defaultAnswer)
    {
        if (questionsStopped_)
            return std::nullopt;
        ++questionsAsked_;
        const PageDialog::Answer answer = showQuestion(kind, origin, message, defaultAnswer, questionsAsked_ > 1);
        if (answer.preventMore)
            questionsStopped_ = true;
        return answer.text;
    }

    // The engine waits inside this call until the dialog is answered: the page's view must not go
    // before it has returned.
    PageDialog::Answer showQuestion(PageDialog::Kind kind, const QUrl& origin, const QString& message,
                                    const QString& defaultAnswer, bool offersToPreventMore)
    {
        auto* dialog = new PageDialog(kind, origin, message, defaultAnswer, offersToPreventMore, owner_);
        openQuestion_ = dialog;
        owner_->questionOpened();
        const PageDialog::Answer answer = PageDialog::ask(dialog);
        openQuestion_ = nullptr;
        owner_->questionClosed();
        return answer;
    }

    const PrivateWebView::Callbacks* callbacks_ = nullptr;
    PrivateWebView* owner_ = nullptr;
    PrivateWebView::FileChooser fileChooser_;
    QPointer<PageDialog> openQuestion_;
    int questionsAsked_ = 0;
    bool questionsStopped_ = false;
};

// Plain http reaches no sub-resource of a company page, whatever its host, and neither does a plain
// WebSocket: the page itself is always https (the navigation rules see to that), and a loopback
// address would not even count as mixed content to the engine. No navigation rule sees these requests.
class PlainHttpBlocker : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QString scheme = info.requestUrl().scheme();
        if ((scheme == QLatin1String("http") || scheme == QLatin1String("ws"))
            && info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
            info.block(true);
    }
};

namespace {

// Removes WebRTC from every frame before the page's own scripts run. The engine's address policy
// alone still lets TURN over TCP leave, and camera and microphone are denied anyway. The page's
// scripts run in the main world only; the other worlds are the program's own.
//
// The engine runs no script in a frame's first, empty document: a frame the page has just made, or
// one still loading, would keep WebRTC. So every window of the page's origin is scrubbed as its frame
// is inserted, and at the latest when its element hands it out; what the scrubbing uses is taken
// before the page can change it. Left open: an object or embed element's frame, which the engine
// makes only as it lays the page out, is reachable by its index before anything scrubs it.
QWebEngineScript withoutWebRtc()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("corvane-without-webrtc"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(true);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setSourceCode(QStringLiteral(R"js((() => {
  const { apply, defineProperty, deleteProperty, getOwnPropertyDescriptor, ownKeys } = Reflect;
  const startsWith = String.prototype.startsWith;
  const scrubbed = new WeakSet(), isScrubbed = WeakSet.prototype.has, markScrubbed = WeakSet.prototype.add;
  const isWebRtc = name => typeof name === 'string'
    && (apply(startsWith, name, ['RTC']) || apply(startsWith, name, ['webkitRTC']));

  const scrubFrames = win => { for (let i = 0, frame; (frame = win[i]); i++) scrub(frame); };

  // Makes `name` of `proto` pass its result to `then` before handing it out.
  const scrubAfter = (proto, name, then) => {
    const original = proto && getOwnPropertyDescriptor(proto, name);
    if (!original)
      return;
    const key = original.get ? 'get' : 'value', call = original[key];
    const wrapped = { [name](...args) { const result = apply(call, this, args); then(result); return result; } }[name];
    defineProperty(proto, name,
                   { __proto__: null, [key]: wrapped, configurable: true, enumerable: original.enumerable });
  };
  const scrubView = doc => doc && scrub(doc.defaultView);

  function scrub(win) {
    try {
      const doc = win.document; // Throws for a window of another origin: its own script sees to it.
      if (apply(isScrubbed, scrubbed, [doc]))
        return;
      apply(markScrubbed, scrubbed, [doc]);
      const names = ownKeys(win);
      for (let i = 0; i < names.length; i++)
        if (isWebRtc(names[i]))
          deleteProperty(win, names[i]);
      // Handed out by its element: also a frame in a shadow tree, which no insertion event and no
      // index reaches, and an object's, made only as the page is laid out.
      const owners = ['HTMLIFrameElement', 'HTMLFrameElement', 'HTMLObjectElement'];
      for (let i = 0; i < owners.length; i++) {
        const proto = win[owners[i]] && win[owners[i]].prototype;
        scrubAfter(proto, 'contentWindow', scrub);
        scrubAfter(proto, 'contentDocument', scrubView);
      }
      // Frames the page's script inserts, those document.write parses and those the parser inserts
      // before the page's next script runs.
      const frames = () => scrubFrames(win);
      win.addEventListener('DOMNodeInserted', frames, true);
      scrubAfter(win.Document.prototype, 'write', frames);
      scrubAfter(win.Document.prototype, 'writeln', frames);
      new win.MutationObserver(frames).observe(doc, { __proto__: null, childList: true, subtree: true });
      frames();
    } catch (e) {}
  }

  scrub(window);
})();)js"));
    return script;
}

// Chromium reports a navigation that was stopped, replaced, refused by our own decision or turned
// into a download as aborted; none of these is a failure of the company's page.
constexpr int abortedNavigation = -3;

bool isOwnLoadFailure(const QWebEngineLoadingInfo& info)
{
    // An HTTP error status still shows the company's own page.
    return info.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain
        && info.errorCode() != abortedNavigation;
}

// The settings of the workspace's web view, mapped onto the engine. Settings without a
// counterpart in Qt WebEngine, and why nothing is needed for them:
// - back and forward swipe gestures (off): the engine has no swipe navigation;
// - link preview (on): no force-touch preview exists on this platform;
// - fraudulent website warning (on): the engine is built without Safe Browsing;
// - upgrade of known hosts to HTTPS (on): Chromium's HSTS preload list is built in and always on;
// - inline media playback (off): desktop media always plays inline, there is no switch;
// - picture-in-picture and AirPlay (on): neither is offered by the engine;
// - payment requests (off): the engine does not offer the Payment Request API;
// - text interaction (on): selection is always available, there is no switch;
// - site-specific quirks (on): Chromium has no per-site quirks switch;
// - find interaction (off): the view has no find bar unless one is built;
// - navigation limited to app-bound domains (off): a WebKit-only notion;
// - data detectors (none): the engine has none.
// The user agent is left as the engine's default; "shared cookies with the system" is off
// because the profile is off the record and never shares anything.
void applyPrivateSettings(QWebEnginePage& page, QWebEngineView& view)
{
    QWebEngineSettings* settings = page.settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, true);
    settings->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    // A file dropped beside the page's own drop zones would otherwise be opened in place of the page.
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings->setAttribute(QWebEngineSettings::PrintElementBackgrounds, false);
    settings->setFontSize(QWebEngineSettings::MinimumFontSize, 0);
    // Otherwise a click on mailto: or a custom scheme is handed to the desktop's URL opener.
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    page.setZoomFactor(1.0);
    page.setBackgroundColor(Theme::webPage);
    // No context menu, so no "Inspect" entry either.
    view.setContextMenuPolicy(Qt::NoContextMenu);
}

QLoggingCategory::CategoryFilter previousLoggingFilter = nullptr;

void withoutWebEngineDebugOutput(QLoggingCategory* category)
{
    if (previousLoggingFilter)
        previousLoggingFilter(category);
    const QLatin1StringView name(category->categoryName());
    if (name.startsWith(QLatin1StringView("qt.webengine")) || name == QLatin1StringView("js")) {
        category->setEnabled(QtDebugMsg, false);
        category->setEnabled(QtInfoMsg, false);
    }
}

} // namespace

void PrivateWebView::switchOffDebugLogging()
{
    static const bool installed = [] {
        previousLoggingFilter = QLoggingCategory::installFilter(withoutWebEngineDebugOutput);
        return true;
    }();
    Q_UNUSED(installed);
}

namespace {

// Where no device draws, the page's frames reach the window as plain pictures: Qt then draws the
// view without OpenGL, so the window keeps its native surface (a GL child would replace it).
// Chosen once, before the engine's first profile.
void chooseDrawing()
{
    static const bool chosen = [] {
        if (!hasGraphicsDevice())
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return true;
    }();
    Q_UNUSED(chosen);
}

} // namespace

PrivateWebEngine::PrivateWebEngine() : plainHttpBlocker_(std::make_unique<PlainHttpBlocker>())
{
    chooseDrawing();
    // A profile without a storage name is off the record: cookies, storage and the HTTP cache live
    // in memory only.
    profile_ = std::make_unique<QWebEngineProfile>();
    Q_ASSERT(profile_->isOffTheRecord());
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile_->setUrlRequestInterceptor(plainHttpBlocker_.get());
    profile_->scripts()->insert(withoutWebRtc());
    page_ = std::make_unique<ErpWebPage>(profile_.get());
}

PrivateWebEngine::~PrivateWebEngine()
{
    // The engine needs every page of a profile gone before the profile itself.
    page_.reset();
    profile_.reset();
}

void PrivateWebEngine::startRenderer(const QUrl& site, std::function<void()> ready)
{
    // The first load of a page starts its renderer, and the engine gives each site a renderer of
    // its own: an empty document that counts as the company's, and that no request fetched, makes
    // the hand-off's navigation keep that process.
    QObject::connect(page_.get(), &QWebEnginePage::loadFinished, page_.get(),
                     [this, ready = std::move(ready)](bool) {
                         rendererReady_ = true;
                         ready();
                     },
                     Qt::SingleShotConnection);
    page_->setHtml(QString(), site);
}

PrivateWebView::PrivateWebView(Callbacks callbacks, QWidget* parent, std::unique_ptr<PrivateWebEngine> engine)
    : QWidget(parent),
      callbacks_(std::move(callbacks)),
      engine_(engine ? std::move(engine) : std::make_unique<PrivateWebEngine>()),
      page_(engine_->page_.get()),
      view_(new QWebEngineView(this))
{
    forgetsWarmDocument_ = engine_->isRendererReady();
    page_->attach(&callbacks_, this);
    view_->setPage(page_);
    applyPrivateSettings(*page_, *view_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);

    connect(page_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        switch (info.status()) {
        case QWebEngineLoadingInfo::LoadStartedStatus:
            // The engine reports no load start for a same-document navigation (a fragment, the
            // history API): the page's document stays, and so does what its questions were told.
            page_->startDocument();
            callbacks_.loadStarted(info.url());
            return;
        case QWebEngineLoadingInfo::LoadFailedStatus:
            if (isOwnLoadFailure(info))
                callbacks_.loadFailed();
            break;
        case QWebEngineLoadingInfo::LoadStoppedStatus:
        case QWebEngineLoadingInfo::LoadSucceededStatus:
            break;
        }
        // The empty document is no page of the company's to go back to.
        if (std::exchange(forgetsWarmDocument_, false))
            page_->history()->clear();
        callbacks_.loadStopped();
    });
    connect(page_, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) { callbacks_.newWindowRequested(request.requestedUrl()); });
    connect(engine_->profile(), &QWebEngineProfile::downloadRequested, this, [this](QWebEngineDownloadRequest* download) {
        // The profile is this view's alone; a page's save-page request is no file the company gave.
        if (download->page() != page_ || download->isSavePageDownload() || decidingDownload_) {
            download->cancel();
            return;
        }
        decidingDownload_ = true;
        const QPointer<PrivateWebView> self(this);
        callbacks_.downloadRequested(download);
        if (!self)
            return;
        decidingDownload_ = false;
        if (download->state() == QWebEngineDownloadRequest::DownloadRequested)
            download->cancel();
        emit pageQuestionReturned();
    });
    // Left unanswered, the engine would go on with empty credentials; a null authenticator cancels.
    // A proxy that asks is the company network's business, not the page's: cancelled the same way.
    connect(page_, &QWebEnginePage::authenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator) { *authenticator = QAuthenticator(); });
    connect(page_, &QWebEnginePage::proxyAuthenticationRequired, this,
            [](const QUrl&, QAuthenticator* authenticator, const QString&) { *authenticator = QAuthenticator(); });
    connect(page_, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, QWebEnginePage::Feature feature) {
                page_->setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
            });
    // Handles on the user's files, for reading or writing, are never given to a page.
    connect(page_, &QWebEnginePage::fileSystemAccessRequested, this,
            [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
    connect(page_, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                if (status != QWebEnginePage::NormalTerminationStatus)
                    callbacks_.rendererFailed();
            });
    // The engine trusts a store of its own, not the system's: an authority it does not know may still
    // be one the rest of the program trusts. The owner decides; nothing else is ever let through.
    connect(page_, &QWebEnginePage::certificateError, this, [this](QWebEngineCertificateError error) {
        if (error.type() == QWebEngineCertificateError::CertificateAuthorityInvalid && error.isOverridable()
            && callbacks_.unknownAuthorityAccepted(error.url(), error.certificateChain()))
            error.acceptCertificate();
        else
            error.rejectCertificate();
    });
    connect(page_, &QWebEnginePage::printRequested, this, [this] { callbacks_.printRequested(); });
    connect(page_, &QWebEnginePage::pdfPrintingFinished, this,
            [this](const QString&, bool success) { finishPrinting(success); });
    connect(view_, &QWebEngineView::printFinished, this, &PrivateWebView::finishPrinting);
    connect(page_, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        request.accept();
        if (request.toggleOn() && !fullScreen_) {
            windowStateBeforeFullScreen_ = window()->windowState();
            fullScreen_ = true;
            window()->setWindowState(windowStateBeforeFullScreen_ | Qt::WindowFullScreen);
        } else if (!request.toggleOn()) {
            leaveFullScreen();
        }
    });
}

PrivateWebView::~PrivateWebView()
{
    leaveFullScreen();
    // The engine needs every page of a profile gone before the profile itself, and the view before its page.
    delete view_;
    engine_.reset();
}

bool PrivateWebView::isAskingPage() const
{
    return page_->isAsking() || decidingDownload_;
}

void PrivateWebView::afterPageQuestion(std::function<void()> then)
{
    if (!isAskingPage()) {
        then();
        return;
    }
    // Queued: delivered by the event loop once the engine's call has returned, not inside it.
    connect(this, &PrivateWebView::pageQuestionReturned, this, std::move(then),
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    page_->endQuestion();
    if (decidingDownload_)
        callbacks_.endDownloadQuestion();
}

void PrivateWebView::questionOpened()
{
    // The page takes no keys under its own question; the focus goes on to the workspace past it.
    view_->setEnabled(false);
    callbacks_.pageAskingChanged(true);
}

void PrivateWebView::questionClosed()
{
    view_->setEnabled(true);
    if (isVisible())
        view_->setFocus(Qt::OtherFocusReason);
    callbacks_.pageAskingChanged(false);
    emit pageQuestionReturned();
}

void PrivateWebView::leaveFullScreen()
{
    if (!fullScreen_)
        return;
    fullScreen_ = false;
    window()->setWindowState(windowStateBeforeFullScreen_);
}

void PrivateWebView::setFileChooser(FileChooser chooser)
{
    page_->setFileChooser(std::move(chooser));
}

void PrivateWebView::print(std::unique_ptr<QPrinter> printer)
{
    if (printer_)
        return;
    printer_ = std::move(printer);
    // Printed through a printer, the engine's pages reach the file as pictures: a PDF file is
    // written by the engine itself, with real text.
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty())
        page_->printToPdf(printer_->outputFileName(), printer_->pageLayout(), printer_->pageRanges());
    else
        view_->print(printer_.get());
}

void PrivateWebView::finishPrinting(bool success)
{
    if (!printer_)
        return;
    printer_.reset();
    emit printFinished(success);
}

int PrivateWebView::zoomLevel() const
{
    return qRound(page_->zoomFactor() * 100);
}

void PrivateWebView::setZoomLevel(int percent)
{
    page_->setZoomFactor(percent / 100.0);
}

void PrivateWebView::load(const QUrl& url)
{
    page_->load(url);
}

void PrivateWebView::goBack()
{
    page_->triggerAction(QWebEnginePage::Back);
}

void PrivateWebView::goForward()
{
    page_->triggerAction(QWebEnginePage::Forward);
}

void PrivateWebView::reload()
{
    page_->triggerAction(QWebEnginePage::Reload);
}

void PrivateWebView::stopLoading()
{
    page_->triggerAction(QWebEnginePage::Stop);
}

bool PrivateWebView::canGoBack() const
{
    return page_->history()->canGoBack();
}

bool PrivateWebView::canGoForward() const
{
    return page_->history()->canGoForward();
}

} // namespace corvane
