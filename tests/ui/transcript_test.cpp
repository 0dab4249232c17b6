/*
 * Tests the transcript layer. TranscriptFile opens and writes a text file of lines, and
 * TranscribingUi, TranscribingPlayObserver and TranscribingMusic each wrap a real ui, observer or
 * music player, passing every call on and writing one line for it. The fixture creates the file in
 * a fresh temporary folder before every test, and each check reads the file back from disk. The
 * tests pin the line formats and where a line lands relative to calls made while a dialog is open.
 * They also cover flushing per line, replacement of an earlier file, and how open and write
 * failures are reported.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "tests/support/recording_music.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"
#include "ui/transcript.h"

namespace zem {
namespace {

using testing::ReadLines;
using testing::RecordingMusic;
using testing::ScriptedUi;
using testing::TempFolder;

class TranscriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        // Create reports failure by returning null with the reason in error; asserting here stops
        // a test before it dereferences file.
        file = TranscriptFile::Create(path, problems, error);
        ASSERT_NE(file, nullptr) << error;
    }

    TempFolder folder;
    std::filesystem::path path = folder / "transcript.txt";
    std::ostringstream problems;
    std::unique_ptr<TranscriptFile> file;
};

TEST_F(TranscriptTest, QuestionsArePassedOnAndWrittenWithTheirAnswers) {
    struct Row {
        const char* name;
        std::function<void(ScriptedUi&)> answer;
        // Asks, and gives the answer the rules got as text.
        std::function<std::string(Ui&)> ask;
        std::string answered;
        std::string line;
    };
    // The ids 3 and 7 differ from the list positions, so the SELECT rows show that the chosen id,
    // not its index, is both returned and written.
    const SelectionRequest request{"誰が？", {{"アリス", 3}, {"ボブ", 7}}, false, {}};
    // Line breaks in titles, texts and answers are written as a backslash followed by n, keeping
    // each record on one line, while the answer returned to the caller keeps its real line break.
    const Row rows[] = {
        {"Notice", [](ScriptedUi&) {},
         [](Ui& ui) {
             ui.Notice("宿", "ようこそ");
             return std::string();
         },
         "", "NOTICE 宿|ようこそ"},
        {"NoticeWithoutTitle", [](ScriptedUi&) {},
         [](Ui& ui) {
             ui.Notice("", "パーティーは全滅した");
             return std::string();
         },
         "", "NOTICE |パーティーは全滅した"},
        {"ConfirmYes", [](ScriptedUi& ui) { ui.AnswerConfirm(true); },
         [](Ui& ui) { return std::string(ui.Confirm("確認", "消しますか？") ? "yes" : "no"); },
         "yes", "CONFIRM 確認|消しますか？ -> yes"},
        {"ConfirmNo", [](ScriptedUi& ui) { ui.AnswerConfirm(false); },
         [](Ui& ui) { return std::string(ui.Confirm("確認", "消しますか？") ? "yes" : "no"); },
         "no", "CONFIRM 確認|消しますか？ -> no"},
        {"Input", [](ScriptedUi& ui) { ui.AnswerInput("ゾーマ"); },
         [](Ui& ui) { return ui.Input("名前", "名前は？", "old", kNoLengthLimit); }, "ゾーマ",
         "INPUT 名前|名前は？ -> ゾーマ"},
        {"InputBackedOut", [](ScriptedUi& ui) { ui.AnswerInput(""); },
         [](Ui& ui) { return ui.Input("名前", "名前は？", "", kNoLengthLimit); }, "",
         "INPUT 名前|名前は？ -> "},
        {"Select", [](ScriptedUi& ui) { ui.AnswerSelect(7); },
         [&request](Ui& ui) { return std::to_string(ui.Select(request)); }, "7",
         "SELECT 誰が？|アリス|ボブ -> 7"},
        {"SelectBackedOut", [](ScriptedUi& ui) { ui.AnswerSelect(-1); },
         [&request](Ui& ui) { return std::to_string(ui.Select(request)); }, "-1",
         "SELECT 誰が？|アリス|ボブ -> -1"},
        {"LineBreaksInTexts", [](ScriptedUi& ui) { ui.AnswerInput("a\nb"); },
         [](Ui& ui) { return ui.Input("t\n", "一\n二\n", "", kNoLengthLimit); }, "a\nb",
         "INPUT t\\n|一\\n二\\n -> a\\nb"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        // Each row makes the file again, replacing the previous row's, so the file holds exactly
        // that row's one line.
        file = TranscriptFile::Create(path, problems, error);
        ScriptedUi player;
        row.answer(player);
        // The transcribing ui forwards each question to player and writes its line to file.
        TranscribingUi ui(player, *file);
        EXPECT_EQ(row.ask(ui), row.answered);
        EXPECT_EQ(ReadLines(path), std::vector<std::string>{row.line});
        EXPECT_EQ(player.Calls().size(), 1u);  // asked the player once
    }
}

// Stands for a message dialog in which the player saves with Ctrl before answering.
class SavingUi final : public Ui {
  public:
    explicit SavingUi(PlayObserver& observer) : observer_(observer) {}
    // Notice and Confirm report a save to the observer while their dialog is still open; Input and
    // Select answer as if the player backed out.
    void Notice(std::string_view, std::string_view) override { observer_.SavedByPlayer(); }
    bool Confirm(std::string_view, std::string_view) override {
        observer_.SavedByPlayer();
        return true;
    }
    std::string Input(std::string_view, std::string_view, std::string_view, int) override {
        return "";
    }
    int Select(const SelectionRequest&) override { return -1; }
    void ChooseSkills(Character&) override {}

  private:
    PlayObserver& observer_;
};

TEST_F(TranscriptTest, ANoticeComesBeforeWhatHappensWhileItIsOpenAQuestionAfter) {
    TranscribingPlayObserver observer(*file);
    SavingUi player(observer);
    TranscribingUi ui(player, *file);
    // The NOTICE line is written before the inner notice runs, so its SAVE follows it, while the
    // CONFIRM line waits for the answer and so comes after its SAVE.
    ui.Notice("酒場", "まだ準備中です");
    ui.Confirm("確認", "よろしいですか？");
    EXPECT_EQ(ReadLines(path),
              (std::vector<std::string>{"NOTICE 酒場|まだ準備中です", "SAVE", "SAVE",
                                        "CONFIRM 確認|よろしいですか？ -> yes"}));
}

TEST_F(TranscriptTest, MusicScenesArePlayedAndWritten) {
    RecordingMusic music;
    TranscribingMusic transcribing(music, *file);
    for (const int scene : {1, 0, 2})
        transcribing.PlayScene(scene);
    // CheckLoop is passed on to the player but writes no line.
    transcribing.CheckLoop();
    EXPECT_EQ(music.scenes, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(music.loopChecks, 1);
    EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"BGM 1", "BGM 0", "BGM 2"}));
}

TEST_F(TranscriptTest, ScenesAndSavesAreWritten) {
    TranscribingPlayObserver observer(*file);
    observer.SceneShown("title");
    observer.SavedByPlayer();
    observer.SceneShown("town");
    EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"SCENE title", "SAVE", "SCENE town"}));
}

TEST_F(TranscriptTest, TheWayThroughTheMazeIsWritten) {
    TranscribingPlayObserver observer(*file);
    observer.PartyMoved(1, 0, 19, 0);
    observer.Bumped();
    observer.PartyMoved(21, 12, 3, 3);
    observer.EventFired(21, 12, 3, 3, "onSquare");
    observer.EncounterMet();
    observer.ConversationOpened(12);
    EXPECT_EQ(ReadLines(path),
              (std::vector<std::string>{"POS 1 0 19 0", "BUMP", "POS 21 12 3 3",
                                        "EVENT 21 12 3 3 onSquare", "ENCOUNTER", "TALK 12"}));
}

// A battle is written from its start, with each group's monster number and count, through its
// rounds and texts (line breaks as "\n") to its reward and its end.
TEST_F(TranscriptTest, ABattleIsWrittenFromItsStartToItsEnd) {
    TranscribingPlayObserver observer(*file);
    observer.BattleStarted(12, {{12, 3}, {40, 1}});
    observer.BattleStarted(1221, {{900, 1}});
    observer.RoundStarted(1);
    observer.BattleTextShown("ミオは\n死んだ・・・");
    observer.RewardShared(39, 12);
    for (const BattleEnd end :
         {BattleEnd::kVictory, BattleEnd::kFled, BattleEnd::kWiped, BattleEnd::kFriendly})
        observer.BattleEnded(end);
    EXPECT_EQ(
        ReadLines(path),
        (std::vector<std::string>{
            "BATTLE start row 12 groups 12x3,40x1", "BATTLE start row 1221 groups 900x1", "ROUND 1",
            "TEXT ミオは\\n死んだ・・・", "REWARD exp 39 gold 12", "BATTLE end victory",
            "BATTLE end fled", "BATTLE end wiped", "BATTLE end friendly"}));
}

TEST_F(TranscriptTest, EveryLineIsInTheFileAsSoonAsItIsWritten) {
    file->WriteLine("first");
    // The file is read back right after each WriteLine with the writer still open, so each line
    // must be flushed before WriteLine returns.
    EXPECT_EQ(ReadLines(path), std::vector<std::string>{"first"});
    file->WriteLine("second");
    EXPECT_EQ(ReadLines(path), (std::vector<std::string>{"first", "second"}));
}

TEST_F(TranscriptTest, AnEarlierFileIsReplaced) {
    const std::filesystem::path earlier = folder.Write("earlier.txt", "old line\nanother\n");
    std::string error;
    // Create on an existing file truncates it: both old lines are gone and only the new one
    // remains.
    auto replaced = TranscriptFile::Create(earlier, problems, error);
    ASSERT_NE(replaced, nullptr) << error;
    replaced->WriteLine("new");
    EXPECT_EQ(ReadLines(earlier), std::vector<std::string>{"new"});
}

TEST_F(TranscriptTest, AFileThatCannotBeWrittenIsRefusedWithTheReason) {
    struct Row {
        const char* name;
        std::filesystem::path path;
        std::string reason;
    };
    const std::filesystem::path notAFolder = folder.Write("plain", "x");
    // The reasons are the system's own error texts for a missing folder, a folder given as the
    // file, and a plain file used as a folder; the error joins each one after "cannot write" and
    // the path.
    const Row rows[] = {
        {"MissingFolder", folder / "no such folder" / "t.txt", "No such file or directory"},
        {"AFolder", folder.Path(), "Is a directory"},
        {"InsideAFile", notAFolder / "t.txt", "Not a directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string error;
        EXPECT_EQ(TranscriptFile::Create(row.path, problems, error), nullptr);
        EXPECT_EQ(error, "cannot write " + row.path.string() + ": " + row.reason);
    }
}

TEST_F(TranscriptTest, AFailedWriteIsSaidOnceAndTheRunGoesOn) {
    std::string error;
    // Opening /dev/full succeeds but every write to it fails for lack of space, so Create returns
    // a file and the failures show up only in WriteLine.
    auto full = TranscriptFile::Create("/dev/full", problems, error);
    ASSERT_NE(full, nullptr) << error;
    full->WriteLine("lost");
    full->WriteLine("lost too");
    // Two failed writes give exactly one message on the problems stream, and neither call throws
    // or stops the run.
    EXPECT_EQ(problems.str(), "zem: writing /dev/full failed; nothing more is written to it\n");
}

}  // namespace
}  // namespace zem
