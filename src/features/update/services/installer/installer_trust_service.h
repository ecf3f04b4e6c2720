#pragma once

#include "core/message_exception.h"
#include "features/update/policies/publisher_pin_policy.h"
#include "features/update/services/installer/update_download_service.h"

#include <QCoro/QCoroTask>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// A verified installer whose Authenticode signature holds and whose signer matches a publisher pin.
class TrustedInstaller {
public:
    explicit TrustedInstaller(std::filesystem::path file) : file_(std::move(file)) {}
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

// A refused installer trust check; `message` is a complete sentence for the user.
class InstallerTrustException : public MessageException {
public:
    using MessageException::MessageException;
};

// Checks a downloaded installer's signature and its publisher against the pinned keys.
class InstallerTrustService {
public:
    static constexpr std::string_view unavailableMessage =
        "Installer trust verification is only available on Windows.";

    // `pins` are validated by the caller and fixed for the life of the service.
    explicit InstallerTrustService(std::vector<PublisherSpkiPin> pins);
    virtual ~InstallerTrustService();
    InstallerTrustService(const InstallerTrustService&) = delete;
    InstallerTrustService& operator=(const InstallerTrustService&) = delete;

    // Throws InstallerTrustException.
    [[nodiscard]] virtual QCoro::Task<TrustedInstaller> verify(VerifiedInstaller installer);

private:
    const std::vector<PublisherSpkiPin> pins_;
};

} // namespace corvane
