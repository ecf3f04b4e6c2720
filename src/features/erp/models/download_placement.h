#pragma once

#include <string>
#include <string_view>

namespace corvane {

// How a finished download takes its place: it was written beside its target under a partial name,
// and moves onto the target's name in one step, so the target never holds half a file.
enum class Overwrite {
    // The target must not exist; a file that appeared there meanwhile stays as it is.
    never,
    // The user confirmed replacing the file of that name.
    confirmed,
};

enum class Placement {
    placed,
    // A file of the target's name is there; nothing was replaced.
    targetExists,
    // Moving failed for another reason (`error` holds errno).
    failed,
};

struct PlacementResult {
    Placement placement;
    int error = 0;
};

// The name a download is written under in its target's folder until it is complete: hidden, and
// short whatever the target's name, from `unique` (letters and digits).
[[nodiscard]] std::string partialDownloadName(std::string_view unique);

// Moves the complete file at `partialPath` onto `targetPath` (same folder) with no permission to
// execute it and none for others to write (at most 0644, fewer where it had fewer). Unless placed,
// the partial file is removed: nothing half-done stays behind.
[[nodiscard]] PlacementResult placeDownload(const std::string& partialPath, const std::string& targetPath,
                                            Overwrite overwrite);

} // namespace corvane
