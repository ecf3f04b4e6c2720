#pragma once

#include "features/policy/models/organisation_policy.h"
#include "features/policy/presentation/idle_watch.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace corvane {

class AppRoutes;
class IdleWarning;
class Navigator;
class SessionLockWatch;

// Ends the session when the organisation asks for it and the desk is left: when the desktop
// session locks, or after the policy's minutes without input, with a warning a minute before. The
// session, a sign-in in progress included, goes the way every screen leaves the navigator: the
// workspace drops its web view with its website data, the dashboard and the sign-in close their
// API client with its token. The start then says why.
class AwaySignOut : public QObject {
    Q_OBJECT
public:
    // Watches only what `policy` asks for. The warning lies over `overlayHost`, whose window's input
    // counts; the idle clock is the monotonic one unless a test gives its own.
    AwaySignOut(const OrganisationPolicy& policy, Navigator& navigator, AppRoutes& routes, QWidget& overlayHost,
                IdleWatch::Clock clock = {}, QObject* parent = nullptr);
    ~AwaySignOut() override;

    // A signed-in screen, or a sign-in on its way, is shown.
    [[nodiscard]] bool isSessionOpen() const;

    [[nodiscard]] SessionLockWatch* lockWatch() const { return lockWatch_.get(); }
    [[nodiscard]] IdleWatch* idleWatch() const { return idleWatch_.get(); }
    // While the last minute runs; null otherwise.
    [[nodiscard]] IdleWarning* warning() const;

    [[nodiscard]] static QString lockedNotice();
    [[nodiscard]] static QString idleNotice(int minutes);

private:
    void signOut(const QString& notice);
    void warn();
    void closeWarning();

    Navigator& navigator_;
    AppRoutes& routes_;
    QWidget& overlayHost_;
    int idleMinutes_;
    std::unique_ptr<SessionLockWatch> lockWatch_;
    std::unique_ptr<IdleWatch> idleWatch_;
    QPointer<IdleWarning> warning_;
};

} // namespace corvane
