#pragma once

#include "core/message_exception.h"
#include "core/network/http_text_client.h"
#include "features/update/models/update_manifest.h"
#include "features/update/services/check/update_service.h"

#include <QCoro/QCoroTask>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace corvane {

// An installer stored on this machine whose size and SHA-256 digest match the verified manifest.
class VerifiedInstaller {
public:
    explicit VerifiedInstaller(std::filesystem::path file) : file_(std::move(file)) {}
    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

// A refused installer download; `message` is a complete sentence for the user.
class UpdateDownloadException : public MessageException {
public:
    using MessageException::MessageException;
};

// How long each phase of an installer download may take: the body may take long on a slow line.
inline constexpr PhaseTimeouts installerDownloadTimeouts{
    .connect = std::chrono::seconds(8),
    .send = std::chrono::seconds(8),
    .receive = std::chrono::seconds(600),
};

// Fetches the installer a verified manifest names and checks it against that manifest. Only one
// download runs in the whole process at a time, however many services exist.
class UpdateDownloadService {
public:
    // Bytes received so far and the expected total; a total of 0 or less means none is known.
    using ProgressCallback = std::function<void(std::int64_t received, std::int64_t total)>;

    static constexpr std::string_view busyMessage = "Another installer download is already in progress.";
    static constexpr std::string_view unavailableMessage = "Windows updater is only available on Windows.";

    // The client of installer downloads: phases limited by `timeouts`, no redirects, every status
    // from 200 to 599 handed to the service, binary content asked for without caches.
    [[nodiscard]] static std::unique_ptr<HttpTextClient> buildDownloadClient(
        PhaseTimeouts timeouts = installerDownloadTimeouts);

    explicit UpdateDownloadService(std::unique_ptr<HttpTextClient> client);
    virtual ~UpdateDownloadService();
    UpdateDownloadService(const UpdateDownloadService&) = delete;
    UpdateDownloadService& operator=(const UpdateDownloadService&) = delete;

    // Takes the process-wide download lock (throwing UpdateDownloadException(busyMessage) when
    // another download holds it), runs downloadAndVerifyUnlocked and frees the lock on every way
    // out. Arguments are taken by value so that the operation holds its own copies.
    [[nodiscard]] QCoro::Task<VerifiedInstaller> downloadAndVerify(UpdateManifest manifest,
                                                                   std::shared_ptr<const VerificationToken> token,
                                                                   ProgressCallback onProgress);

protected:
    // The download itself; runs under the lock. Throws UpdateDownloadException.
    [[nodiscard]] virtual QCoro::Task<VerifiedInstaller> downloadAndVerifyUnlocked(
        UpdateManifest manifest, std::shared_ptr<const VerificationToken> token, ProgressCallback onProgress);

private:
    std::unique_ptr<HttpTextClient> client_;
};

} // namespace corvane
