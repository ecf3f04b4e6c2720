#pragma once

namespace corvane {

// Whether an assistive technology (a screen reader, a magnifier...) is active on the desktop now:
// the session bus's accessibility status says so, as it does to the toolkit's own bridge. Only
// asks a status service that is already running; never starts one.
[[nodiscard]] bool assistiveTechnologyIsActive();

// Turns the web engine's own accessibility on when an assistive technology is active, so that the
// workspace's pages are read as a browser's are; otherwise leaves it off, as it costs the renderer
// work on every page. The engine reads its switch once, when it starts: call this before anything
// can start it. An assistive technology started later takes effect at the program's next start.
void enableWebAccessibilityForAssistiveTechnology();

} // namespace corvane
