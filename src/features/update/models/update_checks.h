#pragma once

namespace corvane {

// Whether the organisation lets the program ask the update server at all.
enum class UpdateChecks { allowed, turnedOff };

} // namespace corvane
