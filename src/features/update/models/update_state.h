#pragma once

#include <optional>
#include <string>

namespace corvane {

enum class UpdateStatus {
    idle,
    checking,
    upToDate,
    available,
    downloading,
    verifying,
    readyToInstall,
    installing,
    installerLaunched,
    failed,
};

// Where the update subsystem stands, as the user interface shows it: the one currency between
// the update coordinator and the update host.
struct UpdateState {
    UpdateStatus status = UpdateStatus::idle;
    // Download progress from 0.0 to 1.0; present only while downloading.
    std::optional<double> progress;
    // A sentence for the user; none only in the initial state.
    std::optional<std::string> message;

    friend bool operator==(const UpdateState&, const UpdateState&) = default;
};

} // namespace corvane
