#include "features/erp/presentation/macos_erp_state.h"

#include "core/format_exception.h"
#include "core/ui/screen.h"

namespace corvane {
namespace {

// The hand-off must be this company's one-time sign-in address, for a company named in UUID form.
void requireHandoff(const CompanyConnectionPolicy& policy, const Uri& handoffUri, const CompanyConnection& connection)
{
    if (!policy.allowsHandoff(handoffUri) || !isCompanyIdText(connection.companyId))
        throw FormatException("Invalid company handoff");
}

} // namespace

MacOSErpState::MacOSErpState(Uri handoffUri, CompanyConnection connection, Screen* host, QObject* parent)
    : QObject(parent), handoffUri_(std::move(handoffUri)), connection_(std::move(connection)), host_(host)
{
}

bool MacOSErpState::start()
{
    try {
        policy_.emplace(connection_.apiBaseUrl);
        requireHandoff(*policy_, handoffUri_, connection_);
        return true;
    } catch (const FormatException&) {
        isLoading_ = false;
        errorMessage_ = QString::fromLatin1(handoffRefused);
        emit changed();
        return false;
    }
}

bool MacOSErpState::isActive() const
{
    return stillShown(host_) && !isLeaving_;
}

bool MacOSErpState::allowed(const QUrl& url) const
{
    if (!policy_ || url.isEmpty() || !url.isValid())
        return false;
    return policy_->allowsNavigation(url.toString(QUrl::FullyEncoded).toStdString());
}

void MacOSErpState::blocked()
{
    if (!isActive())
        return;
    isLoading_ = false;
    errorMessage_ = QString::fromLatin1(navigationBlocked);
    emit changed();
}

void MacOSErpState::controllerCreated()
{
    hasController_ = true;
    emit changed();
}

void MacOSErpState::loadStarted(const QUrl& url)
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

void MacOSErpState::loadStopped(bool canGoBack, bool canGoForward)
{
    if (!isActive())
        return;
    isLoading_ = false;
    canGoBack_ = canGoBack;
    canGoForward_ = canGoForward;
    emit changed();
}

void MacOSErpState::mainFrameLoadFailed()
{
    if (!isActive())
        return;
    isLoading_ = false;
    fail(loadFailedSecurely);
}

bool MacOSErpState::navigationAllowed(const QUrl& url, bool isMainFrame)
{
    if (!isLeaving_ && allowed(url))
        return true;
    // A refused sub-frame is cancelled without a word.
    if (isMainFrame)
        blocked();
    return false;
}

bool MacOSErpState::newWindowAllowed(const QUrl& url)
{
    if (!isLeaving_ && allowed(url))
        return true;
    blocked();
    return false;
}

void MacOSErpState::navigationFailed()
{
    if (isActive())
        fail(loadFailed);
}

bool MacOSErpState::beginLeaving()
{
    if (isLeaving_)
        return false;
    isLeaving_ = true;
    emit changed();
    return true;
}

void MacOSErpState::controllerRemoved()
{
    hasController_ = false;
    emit changed();
}

void MacOSErpState::fail(const char* message)
{
    errorMessage_ = QString::fromLatin1(message);
    emit changed();
}

} // namespace corvane
