#include "runner/native_plugins.h"

#include "core/platform/plugin_channel.h"
#include "runner/view_controller.h"

#include <QByteArrayList>
#include <QCoreApplication>

#include <utility>

namespace corvane {
namespace {

constexpr char chromiumFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";

// Split as the engine splits the variable: at white space, with double quotes joining.
QByteArrayList splitFlags(QByteArrayView flags)
{
    QByteArrayList tokens;
    QByteArray token;
    bool quoted = false;
    bool inToken = false;
    for (const char c : flags) {
        if (c == '"') {
            quoted = !quoted;
            inToken = true;
        } else if (!quoted && QChar::isSpace(uchar(c))) {
            if (inToken)
                tokens << std::exchange(token, {});
            inToken = false;
        } else {
            token += c;
            inToken = true;
        }
    }
    if (inToken)
        tokens << token;
    return tokens;
}

bool isDebuggingSwitch(const QByteArray& token)
{
    // Chromium takes both "--name" and "-name"; a value follows "=".
    if (!token.startsWith('-'))
        return false;
    const QByteArray name = token.mid(token.startsWith("--") ? 2 : 1).split('=').first();
    return name.startsWith("remote-debugging") || name == "auto-open-devtools-for-tabs" || name == "enable-logging"
        || name == "v" || name == "vmodule"
        // Set below, whatever the environment says.
        || name == "force-webrtc-ip-handling-policy";
}

// WebRTC sends nothing over UDP but through a proxy: a page's STUN never leaves on its own. The
// pages have no WebRTC to start with; this holds should one ever get to it.
constexpr char webRtcPolicySwitch[] = "\"--force-webrtc-ip-handling-policy=disable_non_proxied_udp\"";

} // namespace

QByteArray withoutDebuggingSwitches(QByteArrayView chromiumFlags)
{
    QByteArrayList kept;
    for (const QByteArray& token : splitFlags(chromiumFlags)) {
        if (!token.isEmpty() && !isDebuggingSwitch(token))
            kept << '"' + token + '"';
    }
    return kept.join(' ');
}

void prepareWebViewBeforeStartUp()
{
    // Qt would keep the compiled shaders of the engine's drawing under the user's cache folder;
    // the program keeps nothing of a session on disk.
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING");
    // Set even when empty: the engine then takes its switches from this variable alone and ignores
    // the program's own arguments, where "--webEngineArgs --remote-debugging-port=..." could hide.
    QByteArray flags = withoutDebuggingSwitches(qgetenv(chromiumFlagsVariable));
    flags += (flags.isEmpty() ? "" : " ") + QByteArray(webRtcPolicySwitch);
    qputenv(chromiumFlagsVariable, flags);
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
