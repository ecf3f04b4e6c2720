#pragma once

#include "features/update/services/update_coordinator.h"

#include <QCoro/QCoroTask>

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane {
class UpdateDownloadService;
} // namespace corvane

namespace corvane::test {

// Holds a fake service's call while it is shut, until the test opens it; opening resumes the
// held calls at once. Open until shut.
class Gate {
public:
    class Awaiter {
    public:
        explicit Awaiter(Gate& gate) : gate_(gate) {}
        [[nodiscard]] bool await_ready() const noexcept { return !gate_.shut_; }
        void await_suspend(std::coroutine_handle<> held) { gate_.held_.push_back(held); }
        void await_resume() const noexcept {}

    private:
        Gate& gate_;
    };

    Gate() = default;
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

    [[nodiscard]] Awaiter pass() { return Awaiter(*this); }
    void shut() { shut_ = true; }
    void open();
    // A call is held here now.
    [[nodiscard]] bool isHolding() const { return !held_.empty(); }

private:
    bool shut_ = false;
    std::vector<std::coroutine_handle<>> held_;
};

// How the calls of one fake service end: counted, held while the gate is shut, then failing
// with `failure` when one is set.
struct Step {
    int calls = 0;
    std::exception_ptr failure;
    Gate gate;

    [[nodiscard]] QCoro::Task<> run();
};

// What the fake update services answer, and what they were asked. Shared by the test and the
// services, so the test may change the answers while a flow runs.
struct UpdateScript {
    // The check's result (none: no release is published) or, when `checkFailure` is set, its failure.
    int checks = 0;
    std::optional<UpdateCheckResult> checkResult;
    std::exception_ptr checkFailure;
    // Received and total bytes the download reports before its step runs, and what it was given.
    std::vector<std::pair<std::int64_t, std::int64_t>> progress{{50, 200}};
    std::shared_ptr<const VerificationToken> receivedToken;
    std::string receivedVersion;
    Step download;
    Step trust;
    Step readiness;
    Step prelaunch;
    Step launch;

    // Lets every held call go on, so that nothing stays held when a test ends early.
    void openGates();
};

// A release of version 1.4.2+37 with `notes`, offered as `mandatory` or not.
[[nodiscard]] UpdateCheckResult offeredUpdate(bool mandatory, const std::string& notes = "Faster sign-in.");

// A coordinator over fake services that follow `script`.
[[nodiscard]] std::unique_ptr<UpdateCoordinator> scriptedCoordinator(std::shared_ptr<UpdateScript> script);

// The fake download alone; it overrides only the work, so it runs under the real download lock.
[[nodiscard]] std::unique_ptr<UpdateDownloadService> scriptedDownload(std::shared_ptr<UpdateScript> script);

} // namespace corvane::test
