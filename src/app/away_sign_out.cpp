/*
 * Turns a desktop lock or a spell without input into a return to the start screen, as far as the
 * policy asks for either. The watches drive it through signals: a lock goes straight to signOut(),
 * while idleness goes through warn() first. Both endings meet in signOut(), which replaces the
 * screens only when isSessionOpen() finds something to end.
 */
#include "app/away_sign_out.h"

#include "app/app_routes.h"
#include "core/ui/navigation/navigator.h"
#include "features/auth/presentation/login_state.h"
#include "features/auth/presentation/screen/login_screen.h"
#include "features/policy/data/session_lock_watch.h"
#include "features/policy/presentation/idle_warning.h"
#include "features/start/presentation/start_screen.h"

namespace corvane {

AwaySignOut::AwaySignOut(const OrganisationPolicy& policy, Navigator& navigator, AppRoutes& routes,
                         QWidget& overlayHost, IdleWatch::Clock clock, QObject* parent)
    : QObject(parent),
      navigator_(navigator),
      routes_(routes),
      overlayHost_(overlayHost),
      idleMinutes_(policy.signOutAfterIdleMinutes)
{
    // A watch the policy does not ask for stays null, so code that its own signals do not reach
    // has to check the pointer.
    if (policy.signOutOnLock) {
        lockWatch_ = std::make_unique<SessionLockWatch>();
        connect(lockWatch_.get(), &SessionLockWatch::locked, this, [this] { signOut(lockedNotice()); });
    }
    if (idleMinutes_ > 0) {
        idleWatch_ = std::make_unique<IdleWatch>(&overlayHost_, std::chrono::minutes(idleMinutes_), std::move(clock));
        connect(idleWatch_.get(), &IdleWatch::warningStarted, this, &AwaySignOut::warn);
        connect(idleWatch_.get(), &IdleWatch::warningEnded, this, &AwaySignOut::closeWarning);
        connect(idleWatch_.get(), &IdleWatch::expired, this, [this] { signOut(idleNotice(idleMinutes_)); });
    }
}

AwaySignOut::~AwaySignOut()
{
    // The warning is created on overlayHost_, which can outlive this object; if the widget is
    // already gone, the QPointer is null and this does nothing.
    delete warning_;
}

IdleWarning* AwaySignOut::warning() const
{
    return warning_;
}

QString AwaySignOut::lockedNotice()
{
    return QStringLiteral("You were signed out because the screen was locked.");
}

QString AwaySignOut::idleNotice(int minutes)
{
    return QStringLiteral("You were signed out after %1 minutes without activity.").arg(minutes);
}

bool AwaySignOut::isSessionOpen() const
{
    Screen* current = navigator_.currentScreen();
    if (!current || qobject_cast<StartScreen*>(current))
        return false;
    // A sign-in form at rest holds no session; one on its way may end in one.
    if (auto* login = qobject_cast<LoginScreen*>(current))
        return login->state()->isSigningIn();
    // Any other screen counts as a session, so a new signed-out screen needs its own case above.
    return true;
}

void AwaySignOut::warn()
{
    if (!isSessionOpen()) {
        // Nothing to warn about: the count starts again.
        idleWatch_->restart();
        return;
    }
    closeWarning();
    warning_ = new IdleWarning(&overlayHost_);
    // idleWatch_ cannot be null here: only its own signal leads to warn().
    connect(warning_, &IdleWarning::staySignedIn, idleWatch_.get(), &IdleWatch::restart);
    warning_->announce();
}

void AwaySignOut::closeWarning()
{
    if (warning_ && warning_->isOpen())
        warning_->close();
}

void AwaySignOut::signOut(const QString& notice)
{
    // Comes before the session check, so that the warning goes even when no session is left to
    // end.
    closeWarning();
    if (!isSessionOpen())
        return;
    // Every screen goes at once and each releases what it holds; nothing asks first, since a
    // question would keep the session open behind a locked screen.
    navigator_.removeAllAndPush(routes_.startScreenAfterSignOut(notice));
    if (idleWatch_)
        idleWatch_->restart();
}

} // namespace corvane
