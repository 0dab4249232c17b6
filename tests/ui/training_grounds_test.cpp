/*
 * Drives the training grounds menu through its fixture by pressing keys on the real widgets. The
 * scripted ui answers notices, confirmations and name prompts from queued answers. Each test then
 * checks which panels are visible, which widget has focus, what the roster holds and what reached
 * the saved file. Answers and dialog handlers are always queued before the key that opens a modal
 * dialog, since that press blocks until the dialog closes. ClassChangeTest adds a roster in which
 * only one living character can be picked, so its tests share one path into the class list.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "tests/support/roster_fixture.h"
#include "tests/support/saved_game.h"
#include "tests/ui/training_grounds_fixture.h"

namespace zem {
namespace {

using testing::kMenuArea;
using testing::PutCharacter;
using testing::ReadSavedGame;
using testing::TrainingGroundsTest;
using testing::WhenTheDialogHasTheKeys;

// The menu texts are compared exactly, including the spaces between characters and the trailing
// space on the G line, so any edit to the list's strings must be matched here.
TEST_F(TrainingGroundsTest, TheMenuOpensOnItsFirstLine) {
    EXPECT_EQ(Lines("lstProvingGrounds"),
              (QStringList{"C)キ ャ ラ ク タ ー を 作 る", "I)キ ャ ラ ク タ ー を 見 る",
                           "D)キ ャ ラ ク タ ー を 消 す", "R)並び替える", "N)名 前 を 変 え る",
                           "G)職 業 を 変 え る ", "L)町 外 れ"}));
    EXPECT_EQ(VisiblePanels(), QStringList{"fraProvingGrounds"});
    EXPECT_EQ(Focused(), "lstProvingGrounds");
    EXPECT_EQ(List("lstProvingGrounds").currentRow(), 0);
    // Opening the grounds is reported to the observer once, as a scene, before any key is pressed.
    EXPECT_EQ(observer.reports, std::vector<std::string>{"SCENE training grounds"});
}

TEST_F(TrainingGroundsTest, LeavingHidesTheMenuAndUncoversTheSceneBelow) {
    // L, Escape and Backspace must each leave the same way; the log is cleared for every key, and
    // Open() brings the menu back so the next key starts from the same state.
    for (const Qt::Key key : {Qt::Key_L, Qt::Key_Escape, Qt::Key_Backspace}) {
        SCOPED_TRACE(key);
        harness.log.clear();
        Press(key);
        EXPECT_EQ(VisiblePanels(), QStringList{});
        // The scene below is laid out before it is entered, and the order in the log is part of
        // what is checked.
        EXPECT_EQ(harness.log, (std::vector<std::string>{"below layout", "below enter"}));
        Open();
    }
}

TEST_F(TrainingGroundsTest, PanelsStandWhereTheyBelong) {
    window.resize(1000, 1000);
    // The host gets the same logical scale that ToPixels uses below, so the three menu panels must
    // land exactly on kMenuArea scaled to the 1000 by 1000 window.
    harness.host.Resize(LogicalScale(window.size()));
    const QRect menu = LogicalScale(window.size()).ToPixels(kMenuArea);
    EXPECT_EQ(window.findChild<QWidget*>("fraProvingGrounds")->geometry(), menu);
    EXPECT_EQ(window.findChild<QWidget*>("fraMaking")->geometry(), menu);
    EXPECT_EQ(window.findChild<QWidget*>("fraClassChange")->geometry(), menu);
    const QRect bonus = window.findChild<QWidget*>("fraBounas")->geometry();
    const QRect classes = window.findChild<QWidget*>("fraClass")->geometry();
    EXPECT_EQ(bonus.topLeft(), QPoint(100, 200));
    // The class panel sits right of the bonus panel with a gap of 5% of the bonus width, allowing
    // one pixel of rounding; a bonus panel 200 wide puts it at about 310.
    EXPECT_NEAR(classes.left(), 100 + 1.05 * bonus.width(), 1);
    EXPECT_EQ(classes.top(), 200);
}

TEST_F(TrainingGroundsTest, AKnownNameOpensThatCharacterInstead) {
    PutCharacter(game, 3, "アン");
    // The name typed for a new character already belongs to the one in slot 3, so C opens that
    // character's status dialog instead; the handler records which dialog opened and closes it
    // with L.
    ui.AnswerInput("アン");
    QString opened;
    WhenTheDialogHasTheKeys([&](QWidget& dialog, QWidget& focus) {
        opened = dialog.objectName();
        QTest::keyClick(&focus, Qt::Key_L);
    });
    Press(Qt::Key_C);
    EXPECT_EQ(opened, "dfrmStatus");
    EXPECT_EQ(VisiblePanels(), QStringList{"fraProvingGrounds"});
    EXPECT_EQ(Focused(), "lstProvingGrounds");
    // Still one used slot: no second character was made from the known name.
    EXPECT_EQ(UsedSlots(), 1);
}

TEST_F(TrainingGroundsTest, AnEmptyNameGoesBackToTheMenu) {
    // An empty answer to the name prompt counts as backing out.
    ui.AnswerInput("");
    Press(Qt::Key_C);
    EXPECT_EQ(VisiblePanels(), QStringList{"fraProvingGrounds"});
    EXPECT_EQ(Focused(), "lstProvingGrounds");
    EXPECT_EQ(UsedSlots(), 0);
}

TEST_F(TrainingGroundsTest, AFullRosterTakesNobodyNewAndOneGapTakesOne) {
    // Fills slots 1 through kRosterSlots - 1, which the notice below shows the menu treats as
    // full.
    for (int slot = 1; slot < kRosterSlots; ++slot)
        PutCharacter(game, slot, "人" + std::to_string(slot));
    Press(Qt::Key_C);
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |これ以上作れませんよ"});
    EXPECT_EQ(VisiblePanels(), QStringList{"fraProvingGrounds"});

    // Emptying slot 17 leaves the only gap, so the character made next has to land there.
    game.roster()[17] = Character{};
    StartMaking("新人", "ドワーフ", "秩序", "男", 60);
    SpendDownwards(3, 10);
    TakeFirstClassAndKeep();
    EXPECT_EQ(game.roster()[17].name, "新人");
}

TEST_F(TrainingGroundsTest, SaysSoWhenNobodyIsThere) {
    // Rows run in order on one roster that is never cleared. The second row adds one living
    // character, still too few to reorder. The third overwrites slots 1 and 2 with dead ones, so G
    // finds nobody it can retrain. Only the last ui call is compared, since earlier rows leave
    // theirs in the log.
    const struct {
        int characters;
        std::int32_t conditions;
        Qt::Key key;
        const char* notice;
    } rows[] = {
        {0, 0, Qt::Key_I, "NOTICE キャラクターを見る|キャラクターはいません"},
        {1, 0, Qt::Key_R, "NOTICE 並び替える|並び替えるキャラクターがいません"},
        {2, Condition::kDead, Qt::Key_G, "NOTICE 職業を変える|キャラクターはいません"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.notice);
        for (int slot = 1; slot <= row.characters; ++slot)
            PutCharacter(game, slot, "人" + std::to_string(slot)).conditions = row.conditions;
        Press(row.key);
        EXPECT_EQ(ui.Calls().back(), row.notice);
        EXPECT_EQ(VisiblePanels(), QStringList{"fraProvingGrounds"});
        EXPECT_EQ(Focused(), "lstProvingGrounds");
    }
}

TEST_F(TrainingGroundsTest, DeletesAndRenamesThroughTheRosterWindow) {
    PutCharacter(game, 1, "アン");
    PutCharacter(game, 2, "ボブ");
    // Both answers and both roster picks are queued ahead of their keys: the name prompt for N
    // gets カイ and the confirm for D gets yes, each time picking the first character listed.
    ui.AnswerInput("カイ");
    PickFirstInRosterWindow();
    Press(Qt::Key_N);
    ui.AnswerConfirm(true);
    PickFirstInRosterWindow();
    Press(Qt::Key_D);
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{
                              "INPUT キャラクターの名前の変更|新しい名前を入力して下さい -> カイ",
                              "CONFIRM キャラクターの削除|カイを削除します　よいですか？ -> yes"}));
    // Reading the save file from disk shows both changes were written, not only held in memory;
    // slot 0 in entry 1 marks it emptied while ボブ stays in entry 2.
    const SaveState saved = ReadSavedGame(folder / "ZEM1.DAT");
    EXPECT_EQ(saved.roster[1].slot, 0);
    EXPECT_EQ(saved.roster[2].name, "ボブ");
    EXPECT_EQ(Focused(), "lstProvingGrounds");
}

class ClassChangeTest : public TrainingGroundsTest {
  protected:
    void SetUp() override {
        TrainingGroundsTest::SetUp();
        // The dead character in slot 1 is left out of the roster window, leaving カイ the only one
        // to pick.
        PutCharacter(game, 1, "死者").conditions = Condition::kDead;
        Character& kai = PutCharacter(game, 2, "カイ");
        kai.sex = 1;
        kai.level = 5;
        kai.experience = 4000;
        kai.stats = {15, 12, 12, 15, 12, 10};
    }
    // G, and カイ in the roster window, the one character listed.
    void OfferClassesToKai() {
        WhenTheDialogHasTheKeys([](QWidget& dialog, QWidget& focus) {
            EXPECT_EQ(dialog.findChild<QListWidget*>()->count(), 2);
            QTest::keyClick(&focus, Qt::Key_Return);
        });
        Press(Qt::Key_G);
    }
};

TEST_F(ClassChangeTest, OffersTheClassesTheCharacterQualifiesFor) {
    OfferClassesToKai();
    EXPECT_EQ(VisiblePanels(), QStringList{"fraClassChange"});
    EXPECT_EQ(Caption("fraClassChange"), "どの職業に就きますか？");
    EXPECT_EQ(Lines("lstClassChange"),
              (QStringList{"戦士", "魔導士", "盗賊", "侍", "陰陽師", "バード", "止める"}));
    EXPECT_EQ(Focused(), "lstClassChange");
    EXPECT_EQ(List("lstClassChange").currentRow(), 0);
}

TEST_F(ClassChangeTest, EveryWayBackLeavesTheCharacterAsItWas) {
    const struct {
        const char* line;  // "" for Escape
        std::vector<std::string> calls;
    } rows[] = {
        {"戦士", {"NOTICE |同じ職業にはなれませんよ"}},
        {"侍", {"CONFIRM 転職|カイは\n侍に転職しますか？ -> no"}},
        {"止める", {}},
        {"", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        // Calls made by earlier rows stay in the log, so only those after this count are compared.
        const std::size_t before = ui.Calls().size();
        OfferClassesToKai();
        // Only the row that expects a confirmation queues its no.
        if (!row.calls.empty() && row.calls.front().starts_with("CONFIRM"))
            ui.AnswerConfirm(false);
        if (*row.line)
            Choose(row.line);
        else
            Press(Qt::Key_Escape);
        EXPECT_EQ(std::vector<std::string>(ui.Calls().begin() + before, ui.Calls().end()),
                  row.calls);
        EXPECT_EQ(VisiblePanels(), QStringList{"fraProvingGrounds"});
        EXPECT_EQ(Focused(), "lstProvingGrounds");
        // classBit 1 is カイ's current class, which the 戦士 row shows is why that choice is refused
        // as the same class; level 5 shows nothing was reset.
        EXPECT_EQ(game.roster()[2].classBit, 1);
        EXPECT_EQ(game.roster()[2].level, 5);
    }
}

TEST_F(ClassChangeTest, RetrainsAfterAYes) {
    OfferClassesToKai();
    ui.AnswerConfirm(true);
    Choose("侍");
    EXPECT_EQ(ui.Calls(),
              (std::vector<std::string>{"CONFIRM 転職|カイは\n侍に転職しますか？ -> yes",
                                        "NOTICE |侍に転職しました"}));
    EXPECT_EQ(VisiblePanels(), QStringList{"fraProvingGrounds"});
    const SaveState saved = ReadSavedGame(folder / "ZEM1.DAT");
    const Character& kai = saved.roster[2];
    // After the yes, the saved entry holds the 侍 bit and starts over at level 1 with no
    // experience.
    EXPECT_EQ(kai.classBit, 256);
    EXPECT_EQ(kai.level, 1);
    EXPECT_EQ(kai.experience, 0);
}

TEST_F(ClassChangeTest, NoClassWithinReachIsSaid) {
    // Stats this low leave no class within reach, so G ends at a notice instead of the class list.
    game.roster()[2].stats = {3, 3, 3, 3, 3, 3};
    OfferClassesToKai();
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |転職できる職業がありません"});
    EXPECT_EQ(VisiblePanels(), QStringList{"fraProvingGrounds"});
}

}  // namespace
}  // namespace zem
