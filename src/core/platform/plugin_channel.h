#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QVariant>

// How the program and the App library meet without handing objects to each other: the program
// names its view by an object name and publishes what its native plug-ins provide as properties
// of the application object; the library finds and reads them through Qt. Header only, so that
// both sides share the names without linking each other.
namespace corvane::PluginChannel {

inline constexpr char viewControllerName[] = "corvane.viewController";
inline constexpr char webView[] = "web_view";
inline constexpr char packageInfo[] = "package_info";

[[nodiscard]] inline QByteArray propertyName(const char* plugin, const char* key)
{
    return QByteArray("corvane.plugin.") + plugin + '.' + key;
}

inline void publish(const char* plugin, const char* key, const QVariant& value)
{
    QCoreApplication::instance()->setProperty(propertyName(plugin, key).constData(), value);
}

[[nodiscard]] inline QVariant read(const char* plugin, const char* key)
{
    auto* application = QCoreApplication::instance();
    return application ? application->property(propertyName(plugin, key).constData()) : QVariant();
}

[[nodiscard]] inline bool isRegistered(const char* plugin)
{
    return read(plugin, "registered").toBool();
}

} // namespace corvane::PluginChannel
