#pragma once

#include "core/message_exception.h"
#include "features/update/services/installer/installer_prelaunch_boundary_service.h"

#include <QCoro/QCoroTask>

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// An installer that was started, with the controlled shutdown of this application requested.
class VerifiedInstallerLaunchBoundaryResult {
public:
    explicit VerifiedInstallerLaunchBoundaryResult(std::int64_t processId) : processId_(processId) {}
    [[nodiscard]] std::int64_t processId() const { return processId_; }

private:
    std::int64_t processId_;
};

// A refused launch; `message` is a complete sentence for the user.
class VerifiedInstallerLaunchBoundaryException : public MessageException {
public:
    using MessageException::MessageException;
};

// Starts a verified installer and asks this application to shut down in a controlled way.
class VerifiedInstallerLaunchBoundaryService {
public:
    static constexpr std::string_view unavailableMessage = "Verified installer launch is only available on Windows.";

    VerifiedInstallerLaunchBoundaryService() = default;
    virtual ~VerifiedInstallerLaunchBoundaryService();
    VerifiedInstallerLaunchBoundaryService(const VerifiedInstallerLaunchBoundaryService&) = delete;
    VerifiedInstallerLaunchBoundaryService& operator=(const VerifiedInstallerLaunchBoundaryService&) = delete;

    // Throws VerifiedInstallerLaunchBoundaryException.
    [[nodiscard]] virtual QCoro::Task<VerifiedInstallerLaunchBoundaryResult> launchAndShutdown(
        InstallerPrelaunchBoundaryVerification verification);
};

} // namespace corvane
