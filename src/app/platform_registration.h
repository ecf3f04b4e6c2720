#pragma once

#include <functional>
#include <string>

namespace corvane {

// Registers the library's own platform implementations, first the embedded web view, then the
// file-system paths provider. A failing registration prints one line and the next one still runs.
void registerPlatformImplementations();

// One guarded registration: returns false after printing the line that names `component`.
bool registerGuarded(const std::string& component, const std::function<void()>& registration);

} // namespace corvane
