#pragma once

// Every sentence the updater shows: the status lines its coordinator reports, and the words of the
// update dialogs, the progress panel and the update center. Plain text, so that the coordinator
// below the screens reads the same lines; screens make their QString of it.
namespace corvane::UpdateTexts {

// Status lines, in the order a check, a download and an installation pass through them.
inline constexpr char checking[] = "Checking for secure updates...";
inline constexpr char notPublishing[] = "Update service is not publishing a release yet.";
inline constexpr char upToDate[] = "CORVANE ONE is up to date.";
inline constexpr char requiredAvailable[] = "A required CORVANE ONE update is available.";
inline constexpr char optionalAvailable[] = "A new CORVANE ONE update is available.";
inline constexpr char checkFailed[] = "Unable to check for updates securely.";
inline constexpr char noVerifiedManifest[] = "No verified update manifest is available.";
inline constexpr char downloading[] = "Downloading secure update...";
inline constexpr char verifying[] = "Verifying signed CORVANE ONE release...";
inline constexpr char preparationFailed[] = "Secure update preparation failed.";
inline constexpr char readyToInstall[] = "Update passed secure execution-readiness verification.";
inline constexpr char noExecutionReadyUpdate[] = "No execution-ready update is available.";
inline constexpr char installationBusy[] = "Update installation is already in progress.";
inline constexpr char installerPreparing[] = "Secure installer launch is being prepared...";
inline constexpr char installerFailed[] = "Secure installer execution failed.";
inline constexpr char installerLaunched[] = "Secure installer launched and controlled shutdown was requested.";

// The update dialog.
inline constexpr char mandatoryTitle[] = "Required CORVANE ONE Update";
inline constexpr char optionalTitle[] = "CORVANE ONE Update Available";
inline constexpr char versionPrefix[] = "Version ";
inline constexpr char defaultNotes[] = "Security and reliability improvements.";
inline constexpr char requiredLine[] = "This update is required before continuing with a supported version.";
inline constexpr char preparing[] = "Preparing secure update...";
inline constexpr char verifiedLine[] = "The update passed download, integrity, Authenticode, and publisher verification.";
inline constexpr char installRequiredLine[] = "Install and restart CORVANE ONE to continue with this required update.";
inline constexpr char later[] = "Later";
inline constexpr char download[] = "Download Update";
inline constexpr char retry[] = "Retry Update";
inline constexpr char installAndRestart[] = "Install & Restart";

// The progress panel.
inline constexpr char panelPreparing[] = "Preparing update...";

// The result dialog.
inline constexpr char verifiedTitle[] = "Update Verified";
inline constexpr char verifiedBody[] =
    "The update passed download and publisher verification. Install and restart CORVANE ONE when you are ready.";
inline constexpr char installingTitle[] = "Installing CORVANE ONE";
inline constexpr char launchedTitle[] = "Installer Launched";
inline constexpr char failedTitle[] = "Update Could Not Be Prepared";
inline constexpr char operationFailed[] = "Secure update operation failed.";
inline constexpr char close[] = "Close";

// The update center.
inline constexpr char centerTitle[] = "System Update";
inline constexpr char back[] = "Back";
inline constexpr char productPrefix[] = "CORVANE ONE ";
inline constexpr char versionLoading[] = "Loading...";
inline constexpr char versionUnavailable[] = "Unavailable";
#ifdef __APPLE__
inline constexpr char platformLine[] = "macOS preview";
#else
inline constexpr char platformLine[] = "Linux preview";
#endif
inline constexpr char systemUpdatesNotice[] = "Updates are installed by your system's software updates.";
inline constexpr char noAutomaticUpdatesNotice[] = "Automatic updates are not available.";

} // namespace corvane::UpdateTexts
