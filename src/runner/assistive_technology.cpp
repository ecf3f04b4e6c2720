#include "runner/assistive_technology.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace corvane {
namespace {

constexpr char statusService[] = "org.a11y.Bus";
constexpr char webAccessibilitySwitch[] = "QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY";
// A status service that does not answer within this leaves the program as without one.
constexpr int statusTimeoutMs = 1000;

bool statusProperty(const QDBusConnection& bus, const QString& name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(QString::fromLatin1(statusService), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << QStringLiteral("org.a11y.Status") << name;
    const QDBusMessage reply = bus.call(get, QDBus::Block, statusTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

} // namespace

bool assistiveTechnologyIsActive()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(QString::fromLatin1(statusService)))
        return false;
    return statusProperty(bus, QStringLiteral("IsEnabled")) || statusProperty(bus, QStringLiteral("ScreenReaderEnabled"));
}

void enableWebAccessibilityForAssistiveTechnology()
{
    // A switch set by whoever started the program stands.
    if (qEnvironmentVariableIsSet(webAccessibilitySwitch))
        return;
    if (assistiveTechnologyIsActive())
        qputenv(webAccessibilitySwitch, "1");
}

} // namespace corvane
