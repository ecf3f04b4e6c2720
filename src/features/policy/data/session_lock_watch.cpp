/*
 * Turns two kinds of D-Bus signals into the one signal locked(). The constructor subscribes to the
 * screen savers straight away and asks the login manager which session this process belongs to.
 * That answer arrives later through the event loop, and the Lock of the session is followed from
 * then on. Both routes stay connected side by side, so one locking of the desktop may emit
 * locked() more than once.
 */
#include "features/policy/data/session_lock_watch.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace corvane {
namespace {

constexpr const char* screenSaverInterfaces[] = {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver"};

} // namespace

SessionLockWatch::SessionLockWatch(QObject* parent)
    : QObject(parent), sessionBus_(QDBusConnection::sessionBus()), systemBus_(QDBusConnection::systemBus())
{
    if (sessionBus_.isConnected()) {
        // Any sender, any object path: desktops publish their screen saver at different ones.
        for (const char* interface : screenSaverInterfaces)
            sessionBus_.connect(QString(), QString(), QString::fromLatin1(interface), QStringLiteral("ActiveChanged"),
                                this, SLOT(screenSaverActiveChanged(bool)));
    }
    if (systemBus_.isConnected())
        findLoginSession();
}

void SessionLockWatch::findLoginSession()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(login1Service),
                                                       QString::fromLatin1(login1ManagerPath),
                                                       QString::fromLatin1(login1Manager),
                                                       QStringLiteral("GetSessionByPID"));
    // The login manager declares this argument as a 32-bit unsigned integer and D-Bus matches
    // argument types exactly, so Qt's 64-bit process ID is narrowed first.
    call << static_cast<uint>(QCoreApplication::applicationPid());
    auto* watcher = new QDBusPendingCallWatcher(systemBus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        // The watcher is the sender of the signal being handled, so it is deleted later, and ahead
        // of the early returns.
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        // Not in a login session, or no login manager: the screen savers still tell.
        if (reply.isError())
            return;
        const QString path = reply.value().path();
        if (path.isEmpty() || !systemBus_.connect(QString::fromLatin1(login1Service), path,
                                                  QString::fromLatin1(login1Session), QStringLiteral("Lock"), this,
                                                  SLOT(loginSessionLocked())))
            return;
        // Set after the connection succeeded: a path that is not empty means Lock is being
        // followed.
        loginSession_ = path;
        emit followingLoginSession();
    });
}

void SessionLockWatch::screenSaverActiveChanged(bool active)
{
    if (active)
        emit locked();
}

void SessionLockWatch::loginSessionLocked()
{
    emit locked();
}

} // namespace corvane
