#include "features/update/services/installer/update_download_service.h"

#include "features/update/services/windows_only.h"

#include <limits>
#include <utility>

namespace corvane {
namespace {

// One for the whole process: two downloads never overlap, however many services exist.
bool downloadRunning = false;

// Holds the download lock for as long as it lives, so every way out of a download frees it.
class DownloadLock {
public:
    DownloadLock()
    {
        if (downloadRunning)
            throw UpdateDownloadException(std::string(UpdateDownloadService::busyMessage));
        downloadRunning = true;
    }
    ~DownloadLock() { downloadRunning = false; }
    DownloadLock(const DownloadLock&) = delete;
    DownloadLock& operator=(const DownloadLock&) = delete;
};

} // namespace

std::unique_ptr<HttpTextClient> UpdateDownloadService::buildDownloadClient(PhaseTimeouts timeouts)
{
    return std::make_unique<HttpTextClient>(HttpTextClientOptions{
        .timeouts = timeouts,
        .headers = {{"Accept", "application/octet-stream"},
                    {"Cache-Control", "no-cache"},
                    {"Pragma", "no-cache"},
                    {"User-Agent", "CORVANE-ONE-Updater"}},
        .lowestAcceptedStatus = 200,
        .highestAcceptedStatus = 599,
        // A manifest sets no upper bound on the installer; its own size is checked by the download.
        .maxBodyBytes = std::numeric_limits<qint64>::max(),
    });
}

UpdateDownloadService::UpdateDownloadService(std::unique_ptr<HttpTextClient> client) : client_(std::move(client)) {}

UpdateDownloadService::~UpdateDownloadService() = default;

QCoro::Task<VerifiedInstaller> UpdateDownloadService::downloadAndVerify(UpdateManifest manifest,
                                                                        std::shared_ptr<const VerificationToken> token,
                                                                        ProgressCallback onProgress)
{
    // Taken before the first wait: the task runs up to there when it is called.
    const DownloadLock lock;
    co_return co_await downloadAndVerifyUnlocked(std::move(manifest), std::move(token), std::move(onProgress));
}

QCoro::Task<VerifiedInstaller> UpdateDownloadService::downloadAndVerifyUnlocked(UpdateManifest,
                                                                                std::shared_ptr<const VerificationToken>,
                                                                                ProgressCallback)
{
    // The Windows download (to disk through client_, size and SHA-256 against the manifest) goes here.
    return refuseOffWindows<VerifiedInstaller, UpdateDownloadException>(unavailableMessage);
}

} // namespace corvane
