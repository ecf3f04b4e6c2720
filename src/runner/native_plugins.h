#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace corvane {

class ViewController;

// What the web view's native half needs before the application object exists. Whatever the
// environment or the command line say, the engine starts without remote debugging, without a
// web inspector and without its own verbose logging, and no shader it compiles is kept on disk.
// WebRTC may use UDP only through a proxy.
void prepareWebViewBeforeStartUp();

// The engine's switches as QTWEBENGINE_CHROMIUM_FLAGS gives them, without those that open it to a
// debugger or make it log and without a WebRTC address policy of its own, each kept switch quoted
// so that the engine reads exactly these.
[[nodiscard]] QByteArray withoutDebuggingSwitches(QByteArrayView chromiumFlags);

// Registers the native halves of the plug-ins with `registry`: the web view, then the
// package information provider (version and build number as built).
void registerNativePlugins(const ViewController& registry);

} // namespace corvane
