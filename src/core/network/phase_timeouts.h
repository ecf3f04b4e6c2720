#pragma once

#include <chrono>
#include <optional>

namespace corvane {

// The longest each phase of a request may take:
// - connect: from the start until the connection (proxy tunnel and TLS included) is up;
// - send: from then until the whole request, body included, is handed to the connection;
// - receive: the answer, limited as the longest silence between two pieces of it.
struct PhaseTimeouts {
    std::chrono::milliseconds connect;
    std::chrono::milliseconds send;
    std::chrono::milliseconds receive;
    // The longest the whole request may take, however steadily the answer trickles in; it ends
    // as a receive time-out.
    std::optional<std::chrono::milliseconds> overall{};
};

} // namespace corvane
