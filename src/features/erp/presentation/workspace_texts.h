#pragma once

// Every word of the workspace: its title bar, its cover and notices, the page's own dialogs and the
// downloads. Plain text; the widgets make their QString of it, filling in a name, a size or a
// reason where a text holds "%1" and "%2".
namespace corvane::WorkspaceTexts {

// The title bar.
inline constexpr char back[] = "Back";
inline constexpr char forward[] = "Forward";
inline constexpr char reload[] = "Reload";
inline constexpr char signOut[] = "Sign out and change company";
inline constexpr char loading[] = "Loading";
inline constexpr char focusHint[] = "\nF6 moves between the title bar and the page";
inline constexpr char zoom[] = "Zoom %1 %";

// The cover and the workspace's refusals.
inline constexpr char handoffRefused[] = "A fresh company sign-in is required.";
inline constexpr char navigationBlocked[] = "Navigation outside this company was blocked.";
inline constexpr char loadFailedSecurely[] = "Unable to load this company page securely.";
inline constexpr char loadFailed[] = "Unable to load this company page.";
inline constexpr char returnToSignIn[] = "Return to company sign-in";
inline constexpr char signingOut[] = "Signing out";

// A page's own dialogs.
inline constexpr char pageSays[] = " says";
inline constexpr char ok[] = "OK";
inline constexpr char cancel[] = "Cancel";
inline constexpr char answer[] = "Answer";
inline constexpr char preventMore[] = "Prevent this page from creating additional dialogs";

// Downloads.
inline constexpr char exportsTurnedOff[] = "File export is turned off by your organisation.";
inline constexpr char foreignDownload[] = "Downloads from outside this company are not allowed.";
inline constexpr char saveFile[] = "Save file";
inline constexpr char downloads[] = "Downloads";
inline constexpr char downloading[] = "Downloading %1";
inline constexpr char bytesOfTotal[] = "%1 of %2";
inline constexpr char cancelDownloading[] = "Cancel downloading %1";
inline constexpr char saved[] = "%1 saved";
inline constexpr char showInFolder[] = "Show in folder";
inline constexpr char dismiss[] = "Dismiss";
inline constexpr char notSaved[] = "%1 was not saved: %2.";
inline constexpr char cancelled[] = "The download of %1 was cancelled.";
inline constexpr char cancelDownloadsQuestion[] = "A download is in progress. Sign out and cancel it?";
inline constexpr char keepDownloading[] = "Keep downloading";
inline constexpr char signOutAnyway[] = "Sign out";
// Why a download was not saved.
inline constexpr char folderNotWritable[] = "the folder cannot be written to";
inline constexpr char diskFull[] = "the disk is full";
inline constexpr char nameTooLong[] = "the file name is too long for this folder";
inline constexpr char fileTooLarge[] = "the file is too large for this disk";
inline constexpr char connectionFailed[] = "the connection to the company failed";
inline constexpr char incompleteFile[] = "the company's server did not send the whole file";
inline constexpr char interrupted[] = "the download was interrupted";
inline constexpr char targetAppeared[] = "a file of that name appeared in the folder meanwhile, and was kept";

} // namespace corvane::WorkspaceTexts
