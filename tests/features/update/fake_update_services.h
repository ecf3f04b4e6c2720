#pragma once

#include "features/update/services/update_coordinator.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corvane::test {

// A point a fake service waits at while it is shut, until the test opens it.
class Gate : public QObject {
    Q_OBJECT
public:
    void shut() { shut_ = true; }
    void open();
    [[nodiscard]] QCoro::Task<> pass();
    // A service is waiting here now.
    [[nodiscard]] bool isHolding() const { return holding_ > 0; }

signals:
    void opened();

private:
    bool shut_ = false;
    int holding_ = 0;
};

// What the fake update services answer, and what they were asked. Shared by the test and the
// services, so the test may change the answers while a flow runs.
struct UpdateScript {
    // The check's result, or, when `checkFailure` is set, its refusal.
    std::optional<UpdateCheckResult> checkResult;
    std::optional<std::string> checkFailure;
    // Received and total bytes the download reports before it waits at its gate.
    std::vector<std::pair<std::int64_t, std::int64_t>> progress{{50, 200}};
    std::optional<std::string> downloadFailure;
    std::optional<std::string> launchFailure;
    Gate downloadGate;
    Gate launchGate;
    int checks = 0;
    int downloads = 0;
    int launches = 0;
};

// A release of version 1.4.2+37 with `notes`, offered as `mandatory` or not.
[[nodiscard]] UpdateCheckResult offeredUpdate(bool mandatory, const std::string& notes = "Faster sign-in.");

// A coordinator over fake services that follow `script`.
[[nodiscard]] std::unique_ptr<UpdateCoordinator> scriptedCoordinator(std::shared_ptr<UpdateScript> script);

} // namespace corvane::test
