/*
 * Tests ReadFileBytes and ReplaceFileAtomically on real files in a temporary folder. ReadFileBytes
 * must give no bytes and no error for missing and empty files, read large files whole, and report
 * a failed read rather than throw. It must also keep reading past the size it first saw: one test
 * injects a FileCalls whose Read serves more bytes than the file on disk holds, in chosen piece
 * sizes. ReplaceFileAtomically must write through a symbolic link while keeping the old bytes as a
 * backup, and must leave the old file and no temporary files when the backup cannot be made.
 */
#include "data/file_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/temp_folder.h"

namespace zem {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The two contents differ in length as well as bytes, so a mixed-up file shows either way.
const std::vector<std::uint8_t> kOld{1, 2, 3};
const std::vector<std::uint8_t> kNew{4, 5, 6, 7};

// A missing file gives no bytes and an empty error, unlike the unreadable folder further down.
TEST(ReadFileBytes, AMissingFileIsNothingWithoutAProblem) {
    TempFolder folder;
    std::string error;
    EXPECT_TRUE(ReadFileBytes(folder / "absent", error).empty());
    EXPECT_EQ(error, "");
}

TEST(ReadFileBytes, AFileIsReadWhole) {
    TempFolder folder;
    const std::vector<std::uint8_t> large(200'000, 0x5A);
    WriteBytes(folder / "large", large);
    std::string error;
    EXPECT_EQ(ReadFileBytes(folder / "large", error), large);
    EXPECT_EQ(error, "");
}

// The file's size is only where reading starts: a file that is longer by the time it is read, or
// that the system hands over in small pieces, is still read whole.
class GrownFileCalls final : public FileCalls {
  public:
    // Serves content in reads of at most piece bytes, whatever file descriptor it is handed; only
    // Read is replaced.
    GrownFileCalls(std::vector<std::uint8_t> content, std::size_t piece)
        : content_(std::move(content)), piece_(piece) {}
    ssize_t Read(int, void* buffer, std::size_t size) override {
        // The smallest of the room asked for, the piece size and what remains; once served_
        // reaches the end this is 0, which ReadFileBytes has to take as the end of the file.
        const std::size_t count = std::min({size, piece_, content_.size() - served_});
        std::copy_n(content_.begin() + static_cast<std::ptrdiff_t>(served_), count,
                    static_cast<std::uint8_t*>(buffer));
        served_ += count;
        return static_cast<ssize_t>(count);
    }

  private:
    std::vector<std::uint8_t> content_;
    std::size_t piece_;
    std::size_t served_ = 0;
};

TEST(ReadFileBytes, AFileLongerThanItsSizeOrReadInPiecesIsReadWhole) {
    TempFolder folder;
    // The file on disk holds 3 bytes, so its size says 3 while Read delivers 200 000.
    WriteBytes(folder / "file", kOld);
    std::vector<std::uint8_t> content(200'000);
    // i * 7 cut to a byte gives a repeating pattern, so a piece that is read twice or skipped
    // shows as a mismatch.
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<std::uint8_t>(i * 7);
    // Pieces of 1000 force many reads, while the whole size lets one read return all the room it
    // is given.
    for (const std::size_t piece : {std::size_t{1000}, content.size()}) {
        GrownFileCalls calls(content, piece);
        std::string error;
        EXPECT_EQ(ReadFileBytes(folder / "file", error, calls), content) << piece;
        EXPECT_EQ(error, "");
    }
}

TEST(ReadFileBytes, AnEmptyFileIsNothingWithoutAProblem) {
    TempFolder folder;
    WriteBytes(folder / "empty", {});
    std::string error;
    EXPECT_TRUE(ReadFileBytes(folder / "empty", error).empty());
    EXPECT_EQ(error, "");
}

// A folder opens but fails on the first read, as a failing disk does.
TEST(ReadFileBytes, AFailedReadIsReportedNotThrown) {
    TempFolder folder;
    fs::create_directory(folder / "ZEM1.DAT");
    std::string error;
    EXPECT_TRUE(ReadFileBytes(folder / "ZEM1.DAT", error).empty());
    // The error must name the path after "cannot read", and no exception may escape.
    EXPECT_NE(error.find("cannot read " + (folder / "ZEM1.DAT").string()), std::string::npos)
        << error;
}

TEST(ReplaceFileAtomically, ASymbolicLinkStaysAndItsTargetGetsTheBytes) {
    TempFolder folder;
    fs::create_directory(folder / "elsewhere");
    WriteBytes(folder / "elsewhere" / "real.dat", kOld);
    // The link's target is relative to the link's folder; replacing must write the target, leave
    // the link a link, and keep the old bytes in a plain backup file.
    fs::create_symlink(fs::path("elsewhere") / "real.dat", folder / "ZEM1.DAT");

    ASSERT_EQ(ReplaceFileAtomically(folder / "ZEM1.DAT", kNew, folder / "ZEM1.DAT.bak"), "");
    EXPECT_TRUE(fs::is_symlink(folder / "ZEM1.DAT"));
    EXPECT_EQ(ReadBytes(folder / "elsewhere" / "real.dat"), kNew);
    EXPECT_FALSE(fs::is_symlink(folder / "ZEM1.DAT.bak"));
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT.bak"), kOld);
}

TEST(ReplaceFileAtomically, ABackupThatCannotBeKeptLeavesNoTemporaryFileAndTheOldFile) {
    TempFolder folder;
    WriteBytes(folder / "ZEM1.DAT", kOld);
    // A non-empty folder at the backup path cannot be replaced by a file, so the replace must fail
    // with a message, keep the old bytes and leave neither temporary name behind.
    fs::create_directory(folder / "ZEM1.DAT.bak");
    WriteBytes(folder / "ZEM1.DAT.bak" / "in_the_way", kOld);

    EXPECT_NE(ReplaceFileAtomically(folder / "ZEM1.DAT", kNew, folder / "ZEM1.DAT.bak"), "");
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT"), kOld);
    EXPECT_FALSE(fs::exists(folder / "ZEM1.DAT.bak.tmp"));
    EXPECT_FALSE(fs::exists(folder / "ZEM1.DAT.tmp"));
}

}  // namespace
}  // namespace zem
