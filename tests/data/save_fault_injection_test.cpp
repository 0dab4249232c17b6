// Every call a save or the first copy of a save makes is made to fail, or to stop the program, in
// turn; whatever the moment, the player's game is still there afterwards.

#include <gtest/gtest.h>

#include "data/data_folder.h"
#include "data/save_file.h"
#include "tests/support/faulty_file_calls.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

namespace fs = std::filesystem;
using testing::CallKind;
using testing::Fault;
using testing::FaultyFileCalls;
using testing::ReadBytes;
using testing::SimulatedCrash;
using testing::TempFolder;
using testing::WriteBytes;

// The kinds of call a fault may strike; FaultedCalls trims this set for stops.
const std::set<CallKind> kEveryKind = {CallKind::kOpen, CallKind::kRead,  CallKind::kWrite,
                                       CallKind::kSync, CallKind::kClose, CallKind::kRename,
                                       CallKind::kLink, CallKind::kUnlink};

// The marker goes into both the game state and slot 1's level, so files made with different
// markers differ, and each file found afterwards can be told apart as the older, current or next
// save.
SaveState StateMarked(int marker) {
    SaveState state;
    state.gameState[40] = marker;
    state.roster[1].slot = 1;
    state.roster[1].name = "ALICE";
    state.roster[1].level = marker;
    return state;
}

std::vector<std::uint8_t> ImageMarked(int marker) {
    SaveState state = StateMarked(marker);
    return EncodeSaveState(state);
}

// The calls a fault strikes. A stop at a close is left out: a close changes nothing on the disk,
// so stopping there is stopping at the next call, and the game closes files from destructors,
// which cannot be left by an exception.
std::set<CallKind> FaultedCalls(Fault fault) {
    std::set<CallKind> kinds = kEveryKind;
    if (fault == Fault::kStop)
        kinds.erase(CallKind::kClose);
    return kinds;
}

std::vector<std::uint8_t> BytesOrNothing(const fs::path& file) {
    return fs::is_regular_file(file) ? ReadBytes(file) : std::vector<std::uint8_t>{};
}

// True when any entry directly in the folder has the .tmp extension, such as ZEM1.DAT.tmp.
bool LeftTemporaryFiles(const TempFolder& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
        if (entry.path().extension() == ".tmp")
            return true;
    }
    return false;
}

// Labels each run for SCOPED_TRACE, for example "failing call 4 without hard links".
std::string Moment(Fault fault, int at, bool hardLinks) {
    return std::string(fault == Fault::kFail ? "failing" : "stopping at") + " call " +
           std::to_string(at) + (hardLinks ? "" : " without hard links");
}

// Runs `attempt` through `calls`, ending a simulated crash as the disk would; false when the
// attempt made fewer calls than the one to fault.
template <typename Attempt>
bool RunWithFault(FaultyFileCalls& calls, Attempt attempt) {
    try {
        attempt();
    } catch (const SimulatedCrash&) {
        calls.LoseUnflushedData();
    }
    // Faulted tells whether the call numbered at was reached; the callers end their loops on
    // false.
    return calls.Faulted();
}

TEST(SaveFaultInjection, ASaveFailingOrStoppingAtAnyCallLeavesTheOldOrTheNewSaveAndAValidBackup) {
    const std::vector<std::uint8_t> older = ImageMarked(1);
    const std::vector<std::uint8_t> current = ImageMarked(2);
    const std::vector<std::uint8_t> next = ImageMarked(3);
    for (const bool hardLinks : {true, false}) {
        for (const Fault fault : {Fault::kFail, Fault::kStop}) {
            std::set<CallKind> faultedKinds;
            // Each pass faults the next call in a fresh folder until a pass makes fewer calls than
            // at; RunWithFault's false is the loop's only way out.
            for (int at = 0;; ++at) {
                SCOPED_TRACE(Moment(fault, at, hardLinks));
                TempFolder folder;
                const fs::path save = folder / "ZEM1.DAT";
                // Before each run the save is current and its backup older, so the files
                // afterwards show how far the save got.
                WriteBytes(save, current);
                WriteBytes(BackupPathOf(save), older);
                FaultyFileCalls calls(at, fault, FaultedCalls(fault));
                // The second round makes hard links fail so that the way of saving without them is
                // faulted too; the check after the loop expects a link call to be struck only when
                // links are allowed.
                if (!hardLinks)
                    calls.RefuseHardLinks();
                std::string reported;
                // Open and Save share the faulty calls, so a fault may strike while the old save
                // is read as well as while the new one is written; their messages are joined in
                // reported.
                const bool faulted = RunWithFault(calls, [&] {
                    SaveFile file(calls);
                    SaveState state;
                    reported = file.Open(save, state);
                    SaveState nextState = StateMarked(3);
                    reported += file.Save(nextState);
                });
                if (!faulted)
                    break;
                faultedKinds.insert(calls.FaultedKind());

                const std::vector<std::uint8_t> saved = BytesOrNothing(save);
                const std::vector<std::uint8_t> backup = BytesOrNothing(BackupPathOf(save));
                // Whatever call was struck, the save is the old or the new image and the backup is
                // the older or the current one, never a mix or a cut file.
                ASSERT_TRUE(saved == current || saved == next);
                ASSERT_TRUE(backup == older || backup == current);
                if (saved == next) {
                    EXPECT_EQ(backup, current) << "the save it replaced is the backup";
                }
                // These checks apply only to failures: a stop ends the attempt by an exception, so
                // nothing gets reported or tidied.
                if (fault == Fault::kFail) {
                    EXPECT_TRUE(saved == next || !reported.empty()) << "a lost save is reported";
                    // Data or a rename that may not be on the disk is never called saved.
                    if (calls.FaultedKind() == CallKind::kWrite ||
                        calls.FaultedKind() == CallKind::kSync) {
                        EXPECT_NE(reported, "");
                    }
                    EXPECT_FALSE(LeftTemporaryFiles(folder));
                }
                // The default calls read what is on disk now, which must open with no problem as a
                // whole save.
                SaveState reloaded;
                SaveFile again;
                EXPECT_EQ(again.Open(save, reloaded), "");
                EXPECT_EQ(again.Condition(), SaveCondition::kWhole);
            }
            // Each of these kinds must have been struck at least once, so a pass is not just a
            // sign that too few calls were faulted.
            const std::set<CallKind> required = {CallKind::kOpen, CallKind::kWrite, CallKind::kSync,
                                                 CallKind::kRename};
            for (const CallKind kind : required)
                EXPECT_TRUE(faultedKinds.contains(kind)) << "a kind of call was never faulted";
            EXPECT_EQ(faultedKinds.contains(CallKind::kLink), hardLinks);
        }
    }
}

TEST(SaveFaultInjection, AFirstCopyFailingOrStoppingAtAnyCallLeavesNoSaveOrAWholeOne) {
    const std::vector<std::uint8_t> starter = ImageMarked(9);
    for (const Fault fault : {Fault::kFail, Fault::kStop}) {
        for (int at = 0;; ++at) {
            SCOPED_TRACE(Moment(fault, at, true));
            TempFolder folder;
            WriteBytes(folder / "zem_starter_save.dat", starter);
            // The starter save lies in the data folder and is what SeedSave copies.
            const DataFolder data{folder.Path(), folder / "zem_starter_save.dat"};
            FaultyFileCalls calls(at, fault, FaultedCalls(fault));
            std::string reported;
            if (!RunWithFault(calls, [&] { reported = SeedSave(data, calls); }))
                break;

            // After any fault the save is absent or exactly the starter, never an empty or partial
            // file.
            const std::vector<std::uint8_t> saved = BytesOrNothing(data.SaveFile());
            EXPECT_TRUE(saved.empty() || saved == starter);
            EXPECT_TRUE(fs::exists(data.SaveFile()) == !saved.empty()) << "no empty save is left";
            if (fault == Fault::kFail) {
                EXPECT_TRUE(!saved.empty() || !reported.empty()) << "a missing save is reported";
                EXPECT_FALSE(LeftTemporaryFiles(folder));
            }
            // The next start copies again when the first copy did not arrive.
            EXPECT_EQ(SeedSave(data), "");
            EXPECT_EQ(BytesOrNothing(data.SaveFile()), starter);
        }
    }
}

TEST(SaveFaultInjection, ASaveWhoseReadFailsIsNeverWrittenOver) {
    TempFolder folder;
    const fs::path save = folder / "ZEM1.DAT";
    const std::vector<std::uint8_t> current = ImageMarked(2);
    WriteBytes(save, current);
    // Only reads are faulted, from the first one on, so reading the save fails while the other
    // calls work; the message carries the system's text for an I/O error.
    FaultyFileCalls calls(0, Fault::kFail, {CallKind::kRead});
    SaveFile file(calls);
    SaveState state;
    EXPECT_NE(file.Open(save, state).find("Input/output error"), std::string::npos);
    // An unreadable save is marked so that Save refuses it: the file keeps its bytes and no backup
    // appears.
    EXPECT_EQ(file.Condition(), SaveCondition::kUnreadable);
    SaveState nextState = StateMarked(3);
    EXPECT_NE(file.Save(nextState), "");
    EXPECT_EQ(ReadBytes(save), current);
    EXPECT_FALSE(fs::exists(BackupPathOf(save)));
}

}  // namespace
}  // namespace zem
