#include "features/erp/presentation/erp_workspace_state.h"

#include "core/format_exception.h"
#include "core/network/trusted_authorities.h"
#include "features/erp/presentation/workspace_texts.h"

namespace corvane {
namespace {

// The hand-off must be this company's one-time sign-in address, for a company named in UUID form.
void requireHandoff(const CompanyConnectionPolicy& policy, const Uri& handoffUri, const CompanyConnection& connection)
{
    if (!policy.allowsHandoff(handoffUri) || !isCompanyIdText(connection.companyId))
        throw FormatException("Invalid company handoff");
}

} // namespace

ErpWorkspaceState::ErpWorkspaceState(Uri handoffUri, CompanyConnection connection, Screen* host, QObject* parent)
    : QObject(parent), handoffUri_(std::move(handoffUri)), connection_(std::move(connection)), hostShown_(host)
{
}

bool ErpWorkspaceState::start()
{
    // The ticket is single use: a workspace already on its way out must not spend it.
    if (!isActive())
        return false;
    try {
        policy_.emplace(connection_.apiBaseUrl);
        requireHandoff(*policy_, handoffUri_, connection_);
        return true;
    } catch (const FormatException&) {
        isLoading_ = false;
        errorMessage_ = QString::fromUtf8(WorkspaceTexts::handoffRefused);
        emit changed();
        return false;
    }
}

bool ErpWorkspaceState::isActive() const
{
    return hostShown_ && !isLeaving_;
}

bool ErpWorkspaceState::allowed(const QUrl& url) const
{
    if (!policy_ || url.isEmpty() || !url.isValid())
        return false;
    return policy_->allowsNavigation(url.toString(QUrl::FullyEncoded).toStdString());
}

ErpWorkspaceState::DownloadVerdict ErpWorkspaceState::judgeDownload(const QUrl& url, bool exportsAllowed) const
{
    if (!isActive() || showsCover() || pageAsking_)
        return DownloadVerdict::ignore;
    if (!exportsAllowed)
        return DownloadVerdict::turnedOff;
    const QString scheme = url.scheme();
    // A file the shown page made itself: a data: address, or a blob: one of the page's own origin.
    if (scheme == QLatin1String("data"))
        return DownloadVerdict::save;
    if (scheme == QLatin1String("blob"))
        return allowed(QUrl(url.path())) ? DownloadVerdict::save : DownloadVerdict::foreign;
    return allowed(url) ? DownloadVerdict::save : DownloadVerdict::foreign;
}

void ErpWorkspaceState::blocked()
{
    if (!isActive())
        return;
    isLoading_ = false;
    errorMessage_ = QString::fromUtf8(WorkspaceTexts::navigationBlocked);
    emit changed();
}

void ErpWorkspaceState::controllerCreated()
{
    hasController_ = true;
    emit changed();
}

void ErpWorkspaceState::loadStarted(const QUrl& url)
{
    if (!isActive())
        return;
    if (!allowed(url)) {
        // The load goes on under the cover; it is not stopped here.
        blocked();
        return;
    }
    isLoading_ = true;
    emit changed();
}

void ErpWorkspaceState::loadStopped(bool canGoBack, bool canGoForward)
{
    if (!isActive())
        return;
    isLoading_ = false;
    canGoBack_ = canGoBack;
    canGoForward_ = canGoForward;
    emit changed();
}

void ErpWorkspaceState::mainFrameLoadFailed()
{
    if (!isActive())
        return;
    isLoading_ = false;
    fail(WorkspaceTexts::loadFailedSecurely);
}

void ErpWorkspaceState::pageAskingChanged(bool asking)
{
    if (!isActive() || pageAsking_ == asking)
        return;
    pageAsking_ = asking;
    emit changed();
}

bool ErpWorkspaceState::navigationAllowed(const QUrl& url, bool isMainFrame)
{
    if (!isLeaving_ && allowed(url))
        return true;
    // A refused sub-frame is cancelled without a word.
    if (isMainFrame)
        blocked();
    return false;
}

bool ErpWorkspaceState::newWindowAllowed(const QUrl& url)
{
    if (!isLeaving_ && allowed(url))
        return true;
    blocked();
    return false;
}

bool ErpWorkspaceState::unknownAuthorityAccepted(const QUrl& url, const QList<QSslCertificate>& chain) const
{
    return isActive() && allowed(url) && TrustedAuthorities::verifies(chain, url.host(QUrl::FullyEncoded));
}

void ErpWorkspaceState::navigationFailed()
{
    if (isActive())
        fail(WorkspaceTexts::loadFailed);
}

bool ErpWorkspaceState::beginLeaving()
{
    if (isLeaving_)
        return false;
    isLeaving_ = true;
    emit changed();
    return true;
}

void ErpWorkspaceState::controllerRemoved()
{
    hasController_ = false;
    emit changed();
}

void ErpWorkspaceState::fail(const char* message)
{
    errorMessage_ = QString::fromLatin1(message);
    emit changed();
}

} // namespace corvane
