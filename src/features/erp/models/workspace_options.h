#pragma once

namespace corvane {

// What the organisation's policy decides for a workspace; the defaults are the program without a
// policy file.
struct WorkspaceOptions {
    // Files a company page hands out are saved where the user asks.
    bool exports = true;
};

} // namespace corvane
