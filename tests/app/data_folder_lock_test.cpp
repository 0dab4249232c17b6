#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "app/data_folder_lock.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::TempFolder;

TEST(LockDataFolderTest, OneLockPerFolderUntilItIsReleased) {
    TempFolder first;
    TempFolder second;
    std::string error;
    auto held = LockDataFolder({first.Path()}, error);
    ASSERT_NE(held, nullptr) << error;

    EXPECT_EQ(LockDataFolder({first.Path()}, error), nullptr);
    EXPECT_NE(error.find("another copy of the game is already playing in " + first.Path().string()),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("(process " + std::to_string(getpid()) + ")"), std::string::npos) << error;

    error.clear();
    EXPECT_NE(LockDataFolder({second.Path()}, error), nullptr) << error;

    held.reset();
    EXPECT_NE(LockDataFolder({first.Path()}, error), nullptr) << error;
}

TEST(LockDataFolderTest, ALongSessionKeepsItsLock) {
    TempFolder folder;
    std::string error;
    const auto held = LockDataFolder({folder.Path()}, error);
    ASSERT_NE(held, nullptr) << error;
    std::filesystem::last_write_time(
        folder / "zem.lock", std::filesystem::file_time_type::clock::now() - std::chrono::hours(5));
    EXPECT_EQ(LockDataFolder({folder.Path()}, error), nullptr);
}

TEST(LockDataFolderTest, AFolderWhereNoLockCanBeMadeIsReportedNotLocked) {
    TempFolder folder;
    // A file where the folder should be: no lock file can be created inside it, whoever runs.
    const std::filesystem::path notAFolder = folder.Write("not-a-folder", "x");
    std::string error;
    EXPECT_EQ(LockDataFolder({notAFolder}, error), nullptr);
    EXPECT_NE(error.find("cannot create the lock file"), std::string::npos) << error;
}

}  // namespace
}  // namespace zem
