#pragma once

#include <QList>
#include <QSslCertificate>
#include <QUrl>
#include <QWebEnginePage>
#include <QWidget>

#include <functional>
#include <memory>

class QPrinter;
class QWebEngineDownloadRequest;
class QWebEngineProfile;
class QWebEngineView;

namespace corvane {

class ErpWebPage;
class PlainHttpBlocker;

// The engine's half of a workspace's web view, made before the view: an off-the-record profile set
// up as the view needs it and a page whose renderer has started on an empty document. Made while a
// company's sign-in shows, so that the hand-off does not wait for the engine's cold start; it holds
// nothing of a session, and what it started ends with it.
class PrivateWebEngine {
public:
    PrivateWebEngine();
    // The page goes before the profile it was made from.
    ~PrivateWebEngine();
    PrivateWebEngine(const PrivateWebEngine&) = delete;
    PrivateWebEngine& operator=(const PrivateWebEngine&) = delete;

    // Starts the page's renderer for `site` (scheme and host of the pages to come), on an empty
    // document fetched from nowhere; `ready` runs once it holds it.
    void startRenderer(const QUrl& site, std::function<void()> ready);
    [[nodiscard]] bool isRendererReady() const { return rendererReady_; }
    [[nodiscard]] QWebEngineProfile* profile() const { return profile_.get(); }

private:
    friend class PrivateWebView;
    std::unique_ptr<PlainHttpBlocker> plainHttpBlocker_;
    std::unique_ptr<QWebEngineProfile> profile_;
    std::unique_ptr<ErpWebPage> page_;
    bool rendererReady_ = false;
};

// The embedded web view of the web ERP with website data of its own: an off-the-record profile
// that keeps cookies, storage and cache in memory and ends with this widget. Its pages load no
// plain-http sub-resource and have no WebRTC: neither is seen by the navigation rules. It answers on its
// own what needs no decision (credentials, permissions, file access, certificate errors but
// one kind, downloads, new windows) and asks its owner through the callbacks about everything else.
class PrivateWebView : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(const QUrl&)> loadStarted;
        // After every end of a main-frame load, successful or not.
        std::function<void()> loadStopped;
        // A main-frame load that failed for a reason of its own, before `loadStopped`.
        std::function<void()> loadFailed;
        // Whether a navigation of the main frame or of a sub-frame may go ahead.
        std::function<bool(const QUrl&, bool isMainFrame)> navigationAllowed;
        // A page asked for a new window; none is ever created.
        std::function<void(const QUrl&)> newWindowRequested;
        // Whether a server certificate from an authority the engine does not know, met on this
        // address, may be accepted; `chain` starts with the server's certificate. Every other
        // certificate error is refused without asking.
        std::function<bool(const QUrl&, const QList<QSslCertificate>& chain)> unknownAuthorityAccepted;
        // A page of this view asked for a download: the owner accepts or cancels it before it
        // returns (it may ask the user meanwhile; the view counts that as a question of the page).
        // Left undecided, it is cancelled.
        std::function<void(QWebEngineDownloadRequest*)> downloadRequested;
        // A question the owner asked about a download must end at once, as cancelled.
        std::function<void()> endDownloadQuestion;
        // The page's renderer ended other than normally (crashed, killed, out of memory): the page
        // is blank.
        std::function<void()> rendererFailed;
        // The page asked to be printed (window.print()).
        std::function<void()> printRequested;
        // A question of the page (alert, confirm, prompt, leave-page) opened or closed.
        std::function<void(bool asking)> pageAskingChanged;
    };

    // Picks the files a page may upload: by default the engine's own file dialog.
    using FileChooser = std::function<QStringList(QWebEnginePage::FileSelectionMode, const QStringList& oldFiles,
                                                  const QStringList& acceptedMimeTypes)>;

    // With `engine`, made ahead, the view takes its page and renderer; otherwise it makes its own.
    PrivateWebView(Callbacks callbacks, QWidget* parent = nullptr, std::unique_ptr<PrivateWebEngine> engine = {});
    ~PrivateWebView() override;

    void load(const QUrl& url);
    void goBack();
    void goForward();
    void reload();
    void stopLoading();
    [[nodiscard]] bool canGoBack() const;
    [[nodiscard]] bool canGoForward() const;

    [[nodiscard]] QWebEngineView* view() const { return view_; }
    [[nodiscard]] QWebEngineProfile* profile() const { return engine_->profile(); }

    void setFileChooser(FileChooser chooser);

    // A question of the page is open: the engine waits inside a call for its answer, and the view
    // must not go before that call has returned.
    [[nodiscard]] bool isAskingPage() const;
    // Runs `then` now, or, while the page asks, ends the question as cancelled and runs `then`
    // once the engine's call has returned.
    void afterPageQuestion(std::function<void()> then);

    // Prints the page as `printer` was set up: into a PDF file with the engine's own PDF output,
    // which keeps the page's text, or onto a printer through the engine's print path. One job at a
    // time: ignored while one runs. `printFinished` tells its end.
    void print(std::unique_ptr<QPrinter> printer);
    [[nodiscard]] bool isPrinting() const { return printer_ != nullptr; }

    // The page zoom, in percent.
    [[nodiscard]] int zoomLevel() const;
    void setZoomLevel(int percent);

    // Silences the web engine's own log categories and the pages' console for the whole
    // application; idempotent.
    static void switchOffDebugLogging();

signals:
    void printFinished(bool success);
    // A question of the page was answered, as the engine's call returns: a queued receiver runs
    // once it has.
    void pageQuestionReturned();

private:
    friend class ErpWebPage;
    void questionOpened();
    void questionClosed();
    void leaveFullScreen();
    void finishPrinting(bool success);

    Callbacks callbacks_;
    std::unique_ptr<PrivateWebEngine> engine_;
    ErpWebPage* page_; // the engine's
    // The owner is deciding about a download, inside the engine's signal.
    bool decidingDownload_ = false;
    QWebEngineView* view_;
    // The page's history still holds the empty document it was warmed on, until the first load ends.
    bool forgetsWarmDocument_ = false;
    // The job's printer, kept until the engine is done with it.
    std::unique_ptr<QPrinter> printer_;
    Qt::WindowStates windowStateBeforeFullScreen_;
    bool fullScreen_ = false;
};

} // namespace corvane
