#include "data/file_bytes.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace zem {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

const std::vector<std::uint8_t> kOld{1, 2, 3};
const std::vector<std::uint8_t> kNew{4, 5, 6, 7};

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

// A folder opens but fails on the first read, as a failing disk does.
TEST(ReadFileBytes, AFailedReadIsReportedNotThrown) {
    TempFolder folder;
    fs::create_directory(folder / "ZEM1.DAT");
    std::string error;
    EXPECT_TRUE(ReadFileBytes(folder / "ZEM1.DAT", error).empty());
    EXPECT_NE(error.find("cannot read " + (folder / "ZEM1.DAT").string()), std::string::npos)
        << error;
}

TEST(ReplaceFileAtomically, ASymbolicLinkStaysAndItsTargetGetsTheBytes) {
    TempFolder folder;
    fs::create_directory(folder / "elsewhere");
    WriteBytes(folder / "elsewhere" / "real.dat", kOld);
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
    fs::create_directory(folder / "ZEM1.DAT.bak");
    WriteBytes(folder / "ZEM1.DAT.bak" / "in_the_way", kOld);

    EXPECT_NE(ReplaceFileAtomically(folder / "ZEM1.DAT", kNew, folder / "ZEM1.DAT.bak"), "");
    EXPECT_EQ(ReadBytes(folder / "ZEM1.DAT"), kOld);
    EXPECT_FALSE(fs::exists(folder / "ZEM1.DAT.bak.tmp"));
    EXPECT_FALSE(fs::exists(folder / "ZEM1.DAT.tmp"));
}

}  // namespace
}  // namespace zem
