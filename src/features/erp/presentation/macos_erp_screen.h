#pragma once

#include "core/uri/uri.h"
#include "features/company/models/company_connection.h"
#include "features/erp/models/workspace_options.h"
#include "features/erp/presentation/page_zoom.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>

class QKeySequence;
class QWebEngineDownloadRequest;
class QPrinter;
class QProgressBar;

namespace corvane {

class DownloadsPanel;
class ErpCover;
class IconButton;
class ModalDialog;
class ErpWorkspaceState;
class NoticeOverlay;
class PrivateWebView;
class Screen;
class TitleBar;
class WorkspaceDownloads;

// The web ERP workspace on the desktop: the company's ERP in a private web view that may not
// leave the company's host, with Back, Forward, Reload and "Sign out and change company".
// The keys and mouse buttons of a desktop browser press those buttons; the page can be printed and
// zoomed, never while it is covered or left.
// It lives inside `host`, the navigator's screen, whose "still shown" it follows.
// On Linux it is the workspace itself, under the program's own title bar in place of a macOS frame.
class MacOSErpScreen : public QWidget {
    Q_OBJECT
public:
    // Asks the user how to print onto `printer`: false when cancelled. By default the system's print
    // dialog, window-modal to `parent`.
    using PrintDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;

    MacOSErpScreen(Uri handoffUri, const QString& companyName, CompanyConnection connection, Screen* host,
                   WorkspaceOptions options = {});

    // Signs out: drops the web view with its website data and returns to the application's start.
    // While a download runs, asks first; a download still running then is cancelled.
    void changeCompany();
    // The host left the navigator: the web view goes at once.
    void hostRemoved();
    // Asks the print dialog, then prints the page as chosen there. Nothing while the page is
    // covered, being left, or already being printed.
    void print();
    // Steps the page zoom and shows the new level for a moment; nothing while the page is covered.
    void zoom(PageZoom::Step step);
    void setPrintDialog(PrintDialog dialog) { printDialog_ = std::move(dialog); }

    [[nodiscard]] ErpWorkspaceState* state() const { return state_; }
    // None before the start, after a refused hand-off and once leaving.
    [[nodiscard]] PrivateWebView* webView() const { return webView_; }
    [[nodiscard]] TitleBar* titleBar() const { return titleBar_; }
    [[nodiscard]] IconButton* backButton() const { return back_; }
    [[nodiscard]] IconButton* forwardButton() const { return forward_; }
    [[nodiscard]] IconButton* reloadButton() const { return reload_; }
    [[nodiscard]] IconButton* signOutButton() const { return signOut_; }
    [[nodiscard]] QProgressBar* progressBar() const { return progress_; }
    [[nodiscard]] ErpCover* cover() const { return cover_; }
    [[nodiscard]] NoticeOverlay* notice() const { return notice_; }
    [[nodiscard]] DownloadsPanel* downloadsPanel() const { return downloadsPanel_; }
    [[nodiscard]] WorkspaceDownloads* downloads() const { return downloads_; }
    // The question before a sign-out or the window's close cancels a running download; null
    // while none is open.
    [[nodiscard]] ModalDialog* leaveQuestion() const;

    static constexpr std::chrono::milliseconds zoomNoticeDuration{1500};

protected:
    // The mouse's back and forward buttons, and Ctrl with the wheel, anywhere on the workspace.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Once, after the host's first frame inside the navigator.
    void start();
    void createWebView();
    // Deletes the web view now, or once the page's open question has returned.
    void removeWebView();
    // The sign-out once no question of the page is open.
    void leave();
    // Runs a web view action; a missing or failing web view covers the page with a message.
    void navigate(const std::function<void(PrivateWebView&)>& action);
    void rebuild();
    // F6: from the page to the title bar's first control that can be used, and back.
    void switchFocusBetweenTitleBarAndPage();
    // Each of `keys` presses `button`, so a key does nothing while its button is disabled; the
    // tooltip names the first key.
    void addKeys(IconButton* button, const QList<QKeySequence>& keys);
    void addKey(const QKeySequence& key, const std::function<void()>& action);
    [[nodiscard]] bool mayPrint() const;
    [[nodiscard]] bool isPageShown() const;
    [[nodiscard]] bool isInputHere(QObject* receiver) const;
    void zoomByWheel(int angleDelta);
    void showNotice(const QString& text, std::chrono::milliseconds duration);
    void decideDownload(QWebEngineDownloadRequest* request);
    // While a download runs, asks whether to cancel it and runs `then` once agreed; otherwise at once.
    void afterDownloadsCancelled(std::function<void()> then);
    void beginSignOut();

    // The parent, which outlives the workspace.
    Screen* host_;
    ErpWorkspaceState* state_;
    TitleBar* titleBar_;
    IconButton* back_;
    IconButton* forward_;
    IconButton* reload_;
    IconButton* signOut_;
    QProgressBar* progress_;
    QWidget* body_;
    PrivateWebView* webView_ = nullptr;
    ErpCover* cover_;
    NoticeOverlay* notice_;
    DownloadsPanel* downloadsPanel_;
    WorkspaceDownloads* downloads_;
    WorkspaceOptions options_;
    QPointer<ModalDialog> leaveQuestion_;
    // The user agreed to close the window with its downloads.
    bool closeAgreed_ = false;
    PrintDialog printDialog_;
    bool askingToPrint_ = false;
    // What the wheel turned since its last whole notch.
    int wheelTurn_ = 0;
};

} // namespace corvane
