#pragma once

#include "core/message_exception.h"
#include "features/update/services/installer/installer_trust_service.h"

#include <QCoro/QCoroTask>

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

// A trusted installer prepared so that it can be launched.
class ExecutionReadyInstaller {
public:
    explicit ExecutionReadyInstaller(std::filesystem::path file) : file_(std::move(file)) {}
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

// A refused preparation; `message` is a complete sentence for the user.
class ExecutionReadinessException : public MessageException {
public:
    using MessageException::MessageException;
};

// Makes a trusted installer ready for launch.
class ExecutionReadinessService {
public:
    static constexpr std::string_view unavailableMessage =
        "Installer execution readiness is only available on Windows.";

    ExecutionReadinessService() = default;
    virtual ~ExecutionReadinessService();
    ExecutionReadinessService(const ExecutionReadinessService&) = delete;
    ExecutionReadinessService& operator=(const ExecutionReadinessService&) = delete;

    // Throws ExecutionReadinessException.
    [[nodiscard]] virtual QCoro::Task<ExecutionReadyInstaller> prepare(TrustedInstaller installer);
};

} // namespace corvane
