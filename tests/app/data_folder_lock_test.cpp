/*
 * Tests LockDataFolder, which claims a data folder by writing this process's id into zem.lock
 * there and returns a holder, or null with an error message when it cannot. The tests cover a
 * second claim on a folder already held, release and retake, an old lock file, leftover lock files
 * with any contents, and places where no lock file can be made. Remarks about a replaced lock file
 * go to the notes stream, starting "zem: ". Refusals go to the error string.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/data_folder_lock.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::ReadLines;
using testing::TempFolder;

// This is the id that a held lock file contains and that the refusal message names.
const std::string kOwnProcess = std::to_string(getpid());

TEST(LockDataFolderTest, OneLockPerFolderUntilItIsReleased) {
    TempFolder first;
    TempFolder second;
    std::ostringstream notes;
    std::string error;
    auto held = LockDataFolder({first.Path()}, notes, error);
    ASSERT_NE(held, nullptr) << error;
    EXPECT_EQ(ReadLines(first / "zem.lock"), std::vector<std::string>{kOwnProcess});

    // Even the same process is refused a second lock on a folder it already holds.
    EXPECT_EQ(LockDataFolder({first.Path()}, notes, error), nullptr);
    EXPECT_NE(error.find("another copy of the game is already playing in " + first.Path().string()),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("(process " + kOwnProcess + ")"), std::string::npos) << error;

    // The error is cleared so that a failure on the second folder shows only its own message.
    error.clear();
    // A different folder locks on its own terms, whatever the first one holds.
    EXPECT_NE(LockDataFolder({second.Path()}, notes, error), nullptr) << error;

    // Let go, the lock file stays for the next copy, which takes it without a word.
    held.reset();
    EXPECT_TRUE(std::filesystem::exists(first / "zem.lock"));
    // Releasing the lock empties the file but keeps it, so retaking it falls into the silent
    // empty-file case.
    EXPECT_EQ(std::filesystem::file_size(first / "zem.lock"), 0U);
    const auto again = LockDataFolder({first.Path()}, notes, error);
    EXPECT_NE(again, nullptr) << error;
    EXPECT_EQ(ReadLines(first / "zem.lock"), std::vector<std::string>{kOwnProcess});
    // No step wrote a note, not even the refused attempt, since refusals go to the error string.
    EXPECT_EQ(notes.str(), "");
}

TEST(LockDataFolderTest, ALongSessionKeepsItsLock) {
    TempFolder folder;
    std::ostringstream notes;
    std::string error;
    const auto held = LockDataFolder({folder.Path()}, notes, error);
    ASSERT_NE(held, nullptr) << error;
    // Backdating the file by five hours does not free it: a held lock stays held however old its
    // file looks.
    std::filesystem::last_write_time(
        folder / "zem.lock", std::filesystem::file_time_type::clock::now() - std::chrono::hours(5));
    EXPECT_EQ(LockDataFolder({folder.Path()}, notes, error), nullptr);
}

// A lock file nobody holds is taken, whatever it says. One that names a process was left by a copy
// that ended without closing: so also when that number is running, as another program's or as this
// one's.
TEST(LockDataFolderTest, ALockFileNobodyHoldsIsTakenOverWhateverItSays) {
    const std::string path = "zem.lock";
    struct Row {
        const char* name;
        std::string contents;
        std::string note;  // "" when nothing needs saying
    };
    // An empty file is taken silently. A lone number gets "which has ended" unless it is this
    // process's own id. Anything else (bytes, a sign, two numbers, 200 digits) is reported as
    // unreadable.
    const Row rows[] = {
        {"Empty", "", ""},
        {"AnEndedCopy", "999999999\n", "left by process 999999999, which has ended"},
        {"ANumberReusedByAnotherProgram", "1\n", "left by process 1, which has ended"},
        {"ANumberReusedByThisCopy", kOwnProcess, "left by process " + kOwnProcess},
        {"Garbage", "not a lock\x01\xff", "replacing the unreadable lock file"},
        {"ANegativeNumber", "-4\n", "replacing the unreadable lock file"},
        {"ANumberAndMore", "12 34\n", "replacing the unreadable lock file"},
        {"TooLong", std::string(200, '7'), "replacing the unreadable lock file"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        // Write returns the path of the file it created inside the folder.
        const std::filesystem::path lockFile = folder.Write(path, row.contents);
        std::ostringstream notes;
        std::string error;
        const auto held = LockDataFolder({folder.Path()}, notes, error);
        ASSERT_NE(held, nullptr) << error;
        // Whatever the file held before, it now holds exactly this process's id.
        EXPECT_EQ(ReadLines(lockFile), std::vector<std::string>{kOwnProcess});
        if (row.note.empty()) {
            EXPECT_EQ(notes.str(), "");
        } else {
            // rfind at position 0 returns 0 only when the notes begin with "zem: ".
            EXPECT_EQ(notes.str().rfind("zem: ", 0), 0u) << notes.str();
            EXPECT_NE(notes.str().find(lockFile.string()), std::string::npos) << notes.str();
            EXPECT_NE(notes.str().find(row.note), std::string::npos) << notes.str();
        }
    }
}

TEST(LockDataFolderTest, WhereNoLockCanBeMadeTheFolderIsReportedNotLocked) {
    TempFolder folder;
    // A file where the data folder should be: no lock file can be created inside it.
    const std::filesystem::path notAFolder = folder.Write("not-a-folder", "x");
    // A folder where the lock file should be.
    std::filesystem::create_directory(folder / "zem.lock");
    struct Row {
        const char* name;
        std::filesystem::path dataFolder;
        std::string said;
    };
    const Row rows[] = {
        {"DataFolderIsAFile", notAFolder,
         "cannot create the lock file " + (notAFolder / "zem.lock").string() + ": Not a directory"},
        {"LockFileIsAFolder", folder.Path(),
         (folder / "zem.lock").string() + " is a folder, where the game keeps its lock file"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::ostringstream notes;
        std::string error;
        // Both rows refuse the lock, and the error names the path involved.
        EXPECT_EQ(LockDataFolder({row.dataFolder}, notes, error), nullptr);
        EXPECT_NE(error.find(row.said), std::string::npos) << error;
    }
    // The folder standing in the lock file's place is left as it was.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "zem.lock"));
}

}  // namespace
}  // namespace zem
