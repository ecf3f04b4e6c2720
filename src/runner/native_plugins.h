#pragma once

namespace corvane {

class ViewController;

// What the web view's native half needs before the application object exists.
void prepareWebViewBeforeStartUp();

// Registers the native halves of the plug-ins with `registry`: the web view, then the
// package information provider (version and build number as built).
void registerNativePlugins(const ViewController& registry);

} // namespace corvane
