#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QObject>

namespace corvane {

// Tells when the desktop session locks, by whichever way the desktop offers: a screen saver on the
// session bus turning active (freedesktop's or GNOME's, on any object path), or the Lock signal of
// this program's own login session on the system bus. A bus that is missing just tells nothing.
class SessionLockWatch : public QObject {
    Q_OBJECT
public:
    // On the buses of the desktop session.
    explicit SessionLockWatch(QObject* parent = nullptr);

    // The login session whose Lock is followed; empty until the system bus named it.
    [[nodiscard]] QString loginSessionPath() const { return loginSession_; }

    static constexpr auto login1Service = "org.freedesktop.login1";
    static constexpr auto login1ManagerPath = "/org/freedesktop/login1";
    static constexpr auto login1Manager = "org.freedesktop.login1.Manager";
    static constexpr auto login1Session = "org.freedesktop.login1.Session";

signals:
    void locked();
    // The login session was found and its Lock is followed from now on.
    void followingLoginSession();

private slots:
    // Slots by name: QtDBus connects signals of the bus only that way.
    void screenSaverActiveChanged(bool active);
    void loginSessionLocked();

private:
    void findLoginSession();

    QDBusConnection sessionBus_;
    QDBusConnection systemBus_;
    QString loginSession_;
};

} // namespace corvane
