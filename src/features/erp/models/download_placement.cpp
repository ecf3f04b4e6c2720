/*
 * Checks the partial file, narrows its permissions and then renames it onto the target, so the
 * final name never shows a file with wider permissions. Each failure passes through
 * removingPartial, which deletes the partial file and hands on the error.
 */
#include "features/erp/models/download_placement.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {
namespace {

constexpr mode_t mostPermissive = 0644;

// Without replacing: where the file system cannot say no to a replacing rename, a hard link can,
// as atomically.
int moveWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    // These two mean that the flag or the call is not supported; other errors, EEXIST among them,
    // are final.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // Fails with EEXIST when the name is taken. Until the unlink below the file has both names.
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    ::unlink(from.c_str());
    return 0;
}

// The result is built before the call, so errno is saved before unlink can change it.
PlacementResult removingPartial(const std::string& partialPath, PlacementResult result)
{
    ::unlink(partialPath.c_str());
    return result;
}

} // namespace

std::string partialDownloadName(std::string_view unique)
{
    return ".corvane-download-" + std::string(unique) + ".part";
}

PlacementResult placeDownload(const std::string& partialPath, const std::string& targetPath, Overwrite overwrite)
{
    struct stat status {};
    // Looks at a symbolic link itself instead of following it, so the next test rejects it.
    if (::lstat(partialPath.c_str(), &status) != 0)
        return removingPartial(partialPath, {Placement::failed, errno});
    if (!S_ISREG(status.st_mode))
        return removingPartial(partialPath, {Placement::failed, EINVAL});
    // Only removes bits: 0777 becomes 0644, and 0600 stays 0600.
    if (::chmod(partialPath.c_str(), status.st_mode & mostPermissive) != 0)
        return removingPartial(partialPath, {Placement::failed, errno});
    if (overwrite == Overwrite::confirmed) {
        if (::rename(partialPath.c_str(), targetPath.c_str()) != 0)
            return removingPartial(partialPath, {Placement::failed, errno});
        return {Placement::placed};
    }
    if (const int error = moveWithoutReplacing(partialPath, targetPath); error != 0)
        return removingPartial(partialPath, {error == EEXIST ? Placement::targetExists : Placement::failed, error});
    return {Placement::placed};
}

} // namespace corvane
