#pragma once

#include <chrono>
#include <functional>

namespace corvane::test {

// Runs the event loop until `done` holds or `timeout` has passed, and says whether it holds.
// `done` is asked whenever the loop has handled what was waiting, so the wait ends with the change
// it waits for. (QTRY_* sleeps in slices between looks 50 ms apart, which adds up in tests that
// wait on many network round trips.)
[[nodiscard]] bool waitUntil(const std::function<bool()>& done,
                             std::chrono::milliseconds timeout = std::chrono::seconds(5));

} // namespace corvane::test
