#include "runner/native_plugins.h"

#include "core/platform/plugin_channel.h"
#include "runner/view_controller.h"

#include <QCoreApplication>

namespace corvane {

void prepareWebViewBeforeStartUp()
{
    // The web engine shares its graphics contexts with the widgets; Qt needs this before start-up.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void registerNativePlugins(const ViewController& registry)
{
    registry.registrarForPlugin(PluginChannel::webView).markRegistered();

    const PluginRegistrar packageInfo = registry.registrarForPlugin(PluginChannel::packageInfo);
    packageInfo.publish("version", QStringLiteral(CORVANE_APP_VERSION));
    packageInfo.publish("buildNumber", QStringLiteral(CORVANE_BUILD_NUMBER));
    packageInfo.markRegistered();
}

} // namespace corvane
