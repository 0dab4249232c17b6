/*
 * Drives the training grounds' character-making panels with keys and clicks through the fixture's
 * helpers, checking each panel's caption, lines, focus and labels, then the character read back
 * from ZEM1.DAT, or that none was stored. A name comes from the scripted input and RollBonus sets
 * the bonus points before C opens the making. Race, alignment and sex are then chosen in that
 * order before the bonus and class panels appear. The class list only takes the keyboard once
 * every bonus point is spent and some class is open, and the last question decides whether
 * anything is stored.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <filesystem>

#include "tests/support/saved_game.h"
#include "tests/ui/training_grounds_fixture.h"
#include "town/character_creation.h"

namespace zem {
namespace {

using testing::ReadSavedGame;

// Rows of lstStatus.
namespace Row {
// Each value is both the row in lstStatus and the digit of that stat's lblPointN label, so
// lblPoint5 is luck; pressing Down that many times from row 0 lands on the row.
enum { kStrength, kIq, kPiety, kVitality, kAgility, kLuck };
}

// A new character is made on the panels that take the place of the training grounds' menu.
class CharacterMakingTest : public testing::TrainingGroundsTest {};

// Goes through every question once, from the name to the final yes, and checks the stored
// character field by field.
TEST_F(CharacterMakingTest, MakesACharacterThroughThePanels) {
    ui.AnswerInput("エルザ");
    RollBonus(30);  // 8 points
    Press(Qt::Key_C);
    EXPECT_EQ(VisiblePanels(), QStringList{"fraMaking"});
    EXPECT_EQ(Caption("fraMaking"), "種族を選んでください");
    EXPECT_EQ(Lines("lstMaking"),
              (QStringList{"人間", "エルフ", "ドワーフ", "ノーム", "ホビット", "フェアリー",
                           "ドラゴン", "悪魔", "天使", "シルヴァ"}));
    Choose("エルフ");
    EXPECT_EQ(Caption("fraMaking"), "属性を選んでください");
    EXPECT_EQ(Lines("lstMaking"), (QStringList{"秩序", "中立", "混沌"}));
    Choose("中立");
    EXPECT_EQ(Caption("fraMaking"), "性別を選んでください");
    EXPECT_EQ(Lines("lstMaking"), (QStringList{"男", "女"}));
    EXPECT_EQ(List("lstMaking").currentRow(), 0);
    Choose("女");

    EXPECT_EQ(VisiblePanels(), (QStringList{"fraBounas", "fraClass"}));
    EXPECT_EQ(Focused(), "lstStatus");
    EXPECT_EQ(List("lstStatus").currentRow(), 0);
    EXPECT_EQ(Lines("lstStatus"), (QStringList{"力", "知恵", "信仰心", "生命力", "素早さ", "運"}));
    EXPECT_EQ(StatLabels(), (QStringList{"6", "10", "10", "6", "10", "9"}));  // a woman's bonus
    EXPECT_EQ(Label("lblBounasPoint"), "8");

    // Down moves from strength to IQ. The eight points then go two each to IQ, piety, agility and
    // luck, taking 10, 10, 10, 9 to 12, 12, 12, 11 and the pool from 8 to 0.
    Press(Qt::Key_Down);
    SpendDownwards(2, 2);  // IQ and piety 12
    Press(Qt::Key_Down, 2);
    SpendDownwards(2, 2);  // agility 12, luck 11
    EXPECT_EQ(StatLabels(), (QStringList{"6", "12", "12", "6", "12", "11"}));
    EXPECT_EQ(Label("lblBounasPoint"), "0");
    // With the pool empty, the classes these stats allow are listed in this order.
    EXPECT_EQ(Lines("lstClass"), (QStringList{"魔導士", "盗賊", "バード", "陰陽師"}));

    // Return moves the keyboard to lstClass here because the pool is empty and the list is not.
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), "lstClass");
    EXPECT_EQ(List("lstClass").currentRow(), 0);
    Choose("盗賊");
    EXPECT_EQ(VisiblePanels(), QStringList{"fraMaking"});
    EXPECT_EQ(Caption("fraMaking"), "このキャラクターを使いますか？");
    EXPECT_EQ(Lines("lstMaking"), (QStringList{"はい", "いいえ"}));
    Choose("はい");

    EXPECT_EQ(VisiblePanels(), QStringList{"fraProvingGrounds"});
    EXPECT_EQ(Focused(), "lstProvingGrounds");
    // The name prompt is the only dialog raised, and choosing yes shows no notice.
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"INPUT 名前|名前を入力してください -> エルザ"});
    const SaveState saved = ReadSavedGame(folder / "ZEM1.DAT");
    // Roster index 1 is the first slot; the stored values are the ones the panels showed, plus
    // level 1 and 0 honours.
    const Character& made = saved.roster[1];
    EXPECT_EQ(made.slot, 1);
    EXPECT_EQ(made.name, "エルザ");
    EXPECT_EQ(made.race, 2);
    EXPECT_EQ(made.alignment, 2);
    EXPECT_EQ(made.sex, 2);
    EXPECT_EQ(made.classBit, 8);
    EXPECT_EQ(made.level, 1);
    EXPECT_EQ(made.stats, (StatValues{6, 12, 12, 6, 12, 11}));
    EXPECT_EQ(made.honours, 0);
}

TEST_F(CharacterMakingTest, TheClassListWaitsForEveryPointToBeSpent) {
    StartMaking("ハル", "人間", "中立", "男", 6);                          // 5 points
    EXPECT_EQ(StatLabels(), (QStringList{"9", "8", "6", "9", "9", "7"}));  // a man's bonus
    // Five points are unspent and no class is open yet, so the list starts empty.
    EXPECT_EQ(Lines("lstClass"), QStringList{});

    // While points remain, neither Return nor setting focus by hand can move the keyboard into the
    // class list.
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), "lstStatus");
    List("lstClass").setFocus();
    EXPECT_EQ(Focused(), "lstStatus");

    // Every point on luck: nothing to be, so the class list stays shut.
    Press(Qt::Key_Down, Row::kLuck);
    // Only five of the seven presses count: luck goes from 7 to 12 and the pool stops at 0.
    Press(Qt::Key_Right, 7);
    EXPECT_EQ(Label("lblPoint5"), "12");
    EXPECT_EQ(Label("lblBounasPoint"), "0");
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), "lstStatus");

    // Three points moved to strength make a fighter, with two still to spend.
    Press(Qt::Key_Left, 5);
    Press(Qt::Key_Up, Row::kLuck);
    Press(Qt::Key_Right, 3);
    // Strength 9 + 3 = 12 opens the fighter line with two points still left, yet Return and a
    // click on that line both leave the keyboard on the stats.
    EXPECT_EQ(Lines("lstClass"), QStringList{"戦士"});
    EXPECT_EQ(Label("lblBounasPoint"), "2");
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), "lstStatus");
    QTest::mouseClick(List("lstClass").viewport(), Qt::LeftButton, {},
                      List("lstClass").visualItemRect(List("lstClass").item(0)).center());
    EXPECT_EQ(VisiblePanels(), (QStringList{"fraBounas", "fraClass"}));

    // Spending the last two points lets Return through to the class list.
    Press(Qt::Key_Right, 2);
    Press(Qt::Key_Return);
    EXPECT_EQ(Focused(), "lstClass");
    Press(Qt::Key_Escape);  // nothing leaves the making before its last question
    EXPECT_EQ(VisiblePanels(), (QStringList{"fraBounas", "fraClass"}));
    // Return takes the fighter on row 0 to the keep-it question, and answering no throws the
    // character away.
    Press(Qt::Key_Return);
    Choose("いいえ");

    EXPECT_EQ(VisiblePanels(), QStringList{"fraProvingGrounds"});
    // Nothing was written: no slot was taken and no save file was made.
    EXPECT_EQ(UsedSlots(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder / "ZEM1.DAT"));
}

// One row of the allocation table; floor and maximum are label texts, compared as strings.
struct Allocation {
    const char* race;
    const char* sex;
    int row;
    const char* floor;
    const char* maximum;
};

class AllocationTest : public CharacterMakingTest,
                       public ::testing::WithParamInterface<Allocation> {};

// Right stops at the race's maximum for the sex, Left at the starting value with the sex bonus.
TEST_P(AllocationTest, StopsAtTheMaximumAndAtTheFloor) {
    const Allocation& allocation = GetParam();
    StartMaking("ミナ", allocation.race, "中立", allocation.sex, 60);  // 28 points
    // Right fifteen times overshoots. Each case has a gap of ten between floor and maximum, so the
    // pool falls from 28 to 18 and stays there.
    Press(Qt::Key_Down, allocation.row);
    Press(Qt::Key_Right, 15);
    EXPECT_EQ(Label(QString("lblPoint%1").arg(allocation.row)), allocation.maximum);
    EXPECT_EQ(Label("lblBounasPoint"), "18");
    // Left fifteen times takes the stat back to its floor and refunds all ten points.
    Press(Qt::Key_Left, 15);
    EXPECT_EQ(Label(QString("lblPoint%1").arg(allocation.row)), allocation.floor);
    EXPECT_EQ(Label("lblBounasPoint"), "28");
}

INSTANTIATE_TEST_SUITE_P(Races, AllocationTest,
                         ::testing::Values(Allocation{"ホビット", "女", Row::kLuck, "16", "26"},
                                           Allocation{"ドワーフ", "男", Row::kStrength, "11", "21"},
                                           Allocation{"フェアリー", "男", Row::kIq, "11", "21"},
                                           Allocation{"シルヴァ", "女", Row::kAgility, "11",
                                                      "21"}));

TEST_F(CharacterMakingTest, DemonsAndAngelsAreNotAskedTheirAlignment) {
    const struct {
        const char* race;
        std::int16_t alignment;
    } rows[] = {{"悪魔", 4}, {"天使", 1}};
    // Counts stored characters so each pass checks the slot it just filled: 1 for the demon, 2 for
    // the angel.
    int slot = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.race);
        // The race's name also serves as the character's name.
        ui.AnswerInput(row.race);
        RollBonus(60);
        Press(Qt::Key_C);
        Choose(row.race);
        // The alignment question is skipped, so sex comes straight after race.
        EXPECT_EQ(Caption("fraMaking"), "性別を選んでください");
        Choose("男");
        SpendDownwards(3, 10);
        TakeFirstClassAndKeep();
        // The alignment comes from the race alone: 4 for the demon, 1 for the angel.
        EXPECT_EQ(game.roster()[++slot].alignment, row.alignment);
    }
}

}  // namespace
}  // namespace zem
