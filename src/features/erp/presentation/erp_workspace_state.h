#pragma once

#include "core/ui/navigation/shown_guard.h"
#include "core/uri/uri.h"
#include "features/company/models/company_connection.h"
#include "features/company/models/company_connection_policy.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <optional>

namespace corvane {

class Screen;

// What the web ERP workspace shows and the rules its web view follows: every navigation, new
// window and load start is judged by the company's address policy. Changes only through its
// operations, each announced once; from `beginLeaving()` on nothing changes any more.
class ErpWorkspaceState : public QObject {
    Q_OBJECT
public:
    // `host` is the screen whose "still shown" check guards every change.
    ErpWorkspaceState(Uri handoffUri, CompanyConnection connection, Screen* host, QObject* parent = nullptr);

    // The start checks: true when the hand-off may be loaded. False once the workspace is leaving
    // or its host is gone, and when refused; a refusal covers the screen.
    [[nodiscard]] bool start();

    [[nodiscard]] const Uri& handoffUri() const { return handoffUri_; }
    [[nodiscard]] const CompanyConnection& connection() const { return connection_; }
    [[nodiscard]] const std::optional<CompanyConnectionPolicy>& policy() const { return policy_; }
    [[nodiscard]] bool hasController() const { return hasController_; }
    [[nodiscard]] bool isLoading() const { return isLoading_; }
    [[nodiscard]] bool isLeaving() const { return isLeaving_; }
    [[nodiscard]] bool canGoBack() const { return canGoBack_; }
    [[nodiscard]] bool canGoForward() const { return canGoForward_; }
    [[nodiscard]] const std::optional<QString>& errorMessage() const { return errorMessage_; }
    // A question of the page is open over it.
    [[nodiscard]] bool isPageAsking() const { return pageAsking_; }

    // What the screen offers. While the page asks, only sign-out: the question holds the page.
    [[nodiscard]] bool backEnabled() const { return canGoBack_ && !isLeaving_ && !pageAsking_; }
    [[nodiscard]] bool forwardEnabled() const { return canGoForward_ && !isLeaving_ && !pageAsking_; }
    [[nodiscard]] bool reloadEnabled() const { return hasController_ && !isLeaving_ && !errorMessage_ && !pageAsking_; }
    [[nodiscard]] bool signOutEnabled() const { return !isLeaving_; }
    [[nodiscard]] bool showsProgress() const { return isLoading_ && !isLeaving_; }
    [[nodiscard]] bool showsCover() const { return errorMessage_ || isLeaving_; }

    // Shown and not leaving: the condition for every change a web view callback makes.
    [[nodiscard]] bool isActive() const;

    // https on the company host, no port, no user information; nothing else may show.
    [[nodiscard]] bool allowed(const QUrl& url) const;
    void blocked();

    // The web view's callbacks.
    void controllerCreated();
    void loadStarted(const QUrl& url);
    // The end of a load, with the history's answers.
    void loadStopped(bool canGoBack, bool canGoForward);
    void mainFrameLoadFailed();
    void pageAskingChanged(bool asking);
    [[nodiscard]] bool navigationAllowed(const QUrl& url, bool isMainFrame);
    // True when the new window's page may load in the same view; otherwise it was blocked.
    [[nodiscard]] bool newWindowAllowed(const QUrl& url);
    // Whether a server certificate from an authority the engine does not know may be accepted: only
    // on an address this company allows, and only when `chain` (the server's certificate first)
    // verifies for the address's host against the authorities this program trusts.
    [[nodiscard]] bool unknownAuthorityAccepted(const QUrl& url, const QList<QSslCertificate>& chain) const;

    // What becomes of a download a page of the workspace asked for, from `url`.
    enum class DownloadVerdict {
        // Under the cover, under a question of the page, or while leaving: cancelled silently.
        ignore,
        // The organisation turned exports off.
        turnedOff,
        // From an address the company's pages may not navigate to.
        foreign,
        save,
    };
    [[nodiscard]] DownloadVerdict judgeDownload(const QUrl& url, bool exportsAllowed) const;

    // A web view action (back, forward, reload, the history query) failed.
    void navigationFailed();

    // False when leaving has already begun.
    [[nodiscard]] bool beginLeaving();
    void controllerRemoved();

signals:
    void changed();

private:
    void fail(const char* message);

    Uri handoffUri_;
    CompanyConnection connection_;
    ShownGuard hostShown_;
    std::optional<CompanyConnectionPolicy> policy_;
    bool hasController_ = false;
    bool isLoading_ = true;
    bool isLeaving_ = false;
    bool canGoBack_ = false;
    bool canGoForward_ = false;
    bool pageAsking_ = false;
    std::optional<QString> errorMessage_;
};

} // namespace corvane
