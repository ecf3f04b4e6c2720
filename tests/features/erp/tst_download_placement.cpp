// How a finished download takes its place beside the files already in its folder.
#include "features/erp/models/download_placement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

using namespace corvane;
namespace fs = std::filesystem;

namespace {

// Gives each test a new folder holding only what that test writes, with the partial file and its
// target side by side, so counting entries shows whether a partial was left behind.
class DownloadPlacement : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tst_download_placement.XXXXXX";
        // mkdtemp replaces the X's in place, so the pattern must be a writable array and is read
        // as the folder's path only after this call.
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        partial_ = (folder_ / partialDownloadName("a1b2")).string();
        target_ = (folder_ / "report.csv").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    static void write(const std::string& path, const std::string& text, mode_t mode = 0666)
    {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // chmod sets the exact mode, which the umask would otherwise narrow.
        std::ofstream(path) << text;
        ::chmod(path.c_str(), mode);
    }
    static std::string read(const std::string& path)
    {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static mode_t modeOf(const std::string& path)
    {
        struct stat status {};
        ::stat(path.c_str(), &status);
        // Masks off the file type bits, leaving the permissions plus the setuid, setgid and sticky
        // bits.
        return status.st_mode & 07777;
    }
    [[nodiscard]] std::size_t filesInFolder() const
    {
        // Hidden entries count too, so a leftover partial, whose name starts with a dot, is
        // noticed.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
    std::string partial_;
    std::string target_;
};

TEST(PartialDownloadName, IsHiddenAndShort)
{
    EXPECT_EQ(partialDownloadName("0f3a"), ".corvane-download-0f3a.part");
}

TEST_F(DownloadPlacement, MovesTheCompleteFileOntoAFreeName)
{
    write(partial_, "a,b\n");
    const PlacementResult result = placeDownload(partial_, target_, Overwrite::never);
    EXPECT_EQ(result.placement, Placement::placed);
    EXPECT_EQ(read(target_), "a,b\n");
    // The one entry left is the target, so the partial name is gone.
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(DownloadPlacement, NeverLeavesItExecutableOrWritableByOthers)
{
    write(partial_, "#!/bin/sh\n", 0777);
    ASSERT_EQ(placeDownload(partial_, target_, Overwrite::never).placement, Placement::placed);
    // 0777 loses every execute bit and the write bits of group and others, leaving 0644.
    EXPECT_EQ(modeOf(target_), 0644u);

    // The first placement used up the partial file, so it is written anew; the target now exists,
    // hence the confirmed overwrite. A stricter mode such as 0600 must not be widened to 0644.
    write(partial_, "private", 0600);
    ASSERT_EQ(placeDownload(partial_, target_, Overwrite::confirmed).placement, Placement::placed);
    EXPECT_EQ(modeOf(target_), 0600u);
}

TEST_F(DownloadPlacement, AFileThatAppearedMeanwhileSurvivesAndThePartialGoes)
{
    write(target_, "the user's own");
    write(partial_, "downloaded");
    const PlacementResult result = placeDownload(partial_, target_, Overwrite::never);
    EXPECT_EQ(result.placement, Placement::targetExists);
    EXPECT_EQ(read(target_), "the user's own");
    // One entry means the refused download was deleted, not left beside the user's file.
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(DownloadPlacement, AConfirmedReplacementReplaces)
{
    write(target_, "old");
    write(partial_, "new");
    EXPECT_EQ(placeDownload(partial_, target_, Overwrite::confirmed).placement, Placement::placed);
    EXPECT_EQ(read(target_), "new");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(DownloadPlacement, FailuresSayWhyAndLeaveNoPartialFile)
{
    // The partial file is gone already.
    PlacementResult result = placeDownload(partial_, target_, Overwrite::never);
    EXPECT_EQ(result.placement, Placement::failed);
    EXPECT_EQ(result.error, ENOENT);

    // The target's folder vanished.
    write(partial_, "x");
    // The "gone" folder is never created, so even a confirmed overwrite has nowhere to put the
    // file.
    result = placeDownload(partial_, (folder_ / "gone" / "report.csv").string(), Overwrite::confirmed);
    EXPECT_EQ(result.placement, Placement::failed);
    EXPECT_EQ(result.error, ENOENT);
    // The partial did exist this time, so zero entries shows that the failed placement removed it.
    EXPECT_EQ(filesInFolder(), 0u);

    // A partial name that is no regular file is not moved anywhere.
    fs::create_directory(partial_);
    // The directory stands under the partial's own name, so existence alone is not enough for a
    // placement.
    result = placeDownload(partial_, target_, Overwrite::never);
    EXPECT_EQ(result.placement, Placement::failed);
    EXPECT_FALSE(fs::exists(target_));
}

} // namespace
