#pragma once

#include "core/message_exception.h"
#include "features/update/services/installer/execution_readiness_service.h"

#include <QCoro/QCoroTask>

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

// An execution-ready installer checked once more immediately before its launch.
class InstallerPrelaunchBoundaryVerification {
public:
    explicit InstallerPrelaunchBoundaryVerification(std::filesystem::path file) : file_(std::move(file)) {}
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

// A refused pre-launch check; `message` is a complete sentence for the user.
class InstallerPrelaunchBoundaryException : public MessageException {
public:
    using MessageException::MessageException;
};

// The last check on an installer, run right before it is launched.
class InstallerPrelaunchBoundaryService {
public:
    static constexpr std::string_view unavailableMessage =
        "Installer pre-launch boundary is only available on Windows.";

    InstallerPrelaunchBoundaryService() = default;
    virtual ~InstallerPrelaunchBoundaryService();
    InstallerPrelaunchBoundaryService(const InstallerPrelaunchBoundaryService&) = delete;
    InstallerPrelaunchBoundaryService& operator=(const InstallerPrelaunchBoundaryService&) = delete;

    // Throws InstallerPrelaunchBoundaryException.
    [[nodiscard]] virtual QCoro::Task<InstallerPrelaunchBoundaryVerification> verify(
        ExecutionReadyInstaller installer);
};

} // namespace corvane
