/*
 * Tests the roster window rules. These cover which roster slots each RosterMode lists, how
 * ChooseRosterLine acts on a chosen line and whether the window stays open, and the full-width
 * text of roster lines and the character preview. The fixture opens the save file in a temp folder
 * before each test, so Saved() tells whether a choice wrote the save, and TearDown checks the game
 * invariants. A RosterSession carries state from one choice to the next, such as the slot waiting
 * to be moved.
 */
#include <gtest/gtest.h>

#include "core/code_tables.h"
#include "game/invariants.h"
#include "game/roster_rules.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/saved_game.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::PutCharacter;
using testing::ReadSavedGame;
using testing::RecordingMusic;
using testing::ScriptedUi;
using testing::TempFolder;

class RosterRulesTest : public ::testing::Test {
  protected:
    // Opening does not create the file; it appears only once a choice saves, which Saved() relies
    // on.
    void SetUp() override { game.saveFile.Open(folder / "ZEM1.DAT", game.save); }
    void TearDown() override { EXPECT_EQ(CheckInvariants(game), ""); }

    Character& Make(int slot, const std::string& name, std::int16_t alignment = 2) {
        return PutCharacter(game, slot, name, alignment);
    }
    std::vector<int> Slots(int mode) { return RosterListing(game, mode); }
    bool Saved() const { return std::filesystem::exists(folder / "ZEM1.DAT"); }

    TempFolder folder;
    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
};

TEST_F(RosterRulesTest, AlignmentsThatMayJoinTheParty) {
    Make(1, "善", 1);
    Make(2, "中", 2);
    Make(3, "悪", 4);
    Make(4, "塔", 4).floor = 3;
    // Slot 4 is in the tower on floor 3, so it is not listed; with no party yet, all three
    // alignments may join.
    EXPECT_EQ(Slots(RosterMode::kAddToParty), (std::vector<int>{1, 2, 3}));

    RosterSession session{RosterMode::kAddToParty};
    // Adding a member keeps the window open and puts the character in town at marching position 1.
    EXPECT_EQ(ChooseRosterLine(game, session, 1), RosterOutcome::kStayOpen);
    EXPECT_EQ(game.party.count, 1);
    EXPECT_EQ(game.roster()[1].floor, -1);
    EXPECT_EQ(game.roster()[1].partyPosition, 1);
    EXPECT_EQ(Slots(RosterMode::kAddToParty),
              (std::vector<int>{2}));  // a lawful member keeps chaos out

    // Copying slot 3 makes a second alignment-4 character, added to members by hand rather than
    // through ChooseRosterLine.
    game.roster()[5] = game.roster()[3];  // a second chaotic character, now marching too
    game.roster()[5].slot = 5;
    game.roster()[5].floor = -1;
    game.party.members[++game.party.count] = 5;
    // With alignments 1 and 4 both in the party, AllowedAlignments gives 2.
    EXPECT_EQ(AllowedAlignments(game), 2);
}

TEST_F(RosterRulesTest, ModesThatListNobodySaySoInstead) {
    Make(1, "善", 1);
    EXPECT_TRUE(Slots(RosterMode::kInTower).empty());
    // kInTower and kAddToParty each have a notice for an empty list; kView has none, shown as an
    // empty string.
    EXPECT_EQ(EmptyRosterNotice(RosterMode::kInTower), "塔の中には誰もいません");
    EXPECT_EQ(EmptyRosterNotice(RosterMode::kAddToParty),
              "パーティーを組めるキャラクターがいません");
    EXPECT_EQ(EmptyRosterNotice(RosterMode::kView), "");
    // Once slot 1 is on floor 2, it can neither join nor change class, but kView still lists it.
    game.roster()[1].floor = 2;
    EXPECT_TRUE(Slots(RosterMode::kAddToParty).empty());
    EXPECT_TRUE(Slots(RosterMode::kClassChange).empty());
    EXPECT_EQ(Slots(RosterMode::kView), (std::vector<int>{1}));
}

// Only a character idle in town and free of every condition may retrain.
TEST_F(RosterRulesTest, ClassChangeListsTheHealthyIdleOnly) {
    Make(1, "町");
    Make(2, "毒").conditions = Condition::kPoisoned;
    Make(3, "死").conditions = Condition::kDead;
    Make(4, "隊").floor = -1;
    Make(5, "塔").floor = 2;
    Make(6, "元気");
    // Only slots 1 and 6 keep the floor Make gives them and carry no condition; poisoned, dead, in
    // the party or in the tower each rule a character out.
    EXPECT_EQ(Slots(RosterMode::kClassChange), (std::vector<int>{1, 6}));
}

TEST_F(RosterRulesTest, LinesAreFullWidthColumnsWithTheirMarks) {
    Character& ann = Make(3, "アン", 1);
    ann.level = 3;
    EXPECT_EQ(RosterLineText(ann, 1),
              "１　）アン　　　　　　　　　　　ＬＶ　　　　３　Ｌ－Ｆｉｇ　Ｈｕｍ　");
    ann.conditions = Condition::kDead;
    ann.floor = 4;
    // A dead character out in the tower ends in Ｄｅａｄ．Ｏｕｔ; once ashes is added as well, Ａｓｈｅｓ shows
    // in place of Ｄｅａｄ.
    EXPECT_TRUE(RosterLineText(ann, 12).ends_with("Ｈｕｍ　Ｄｅａｄ．Ｏｕｔ"));
    ann.conditions |= Condition::kAshes;
    EXPECT_TRUE(RosterLineText(ann, 12).starts_with("１２）"));
    EXPECT_TRUE(RosterLineText(ann, 12).ends_with("Ａｓｈｅｓ．Ｏｕｔ"));

    const std::vector<RosterLine> lines = RosterLines(game, RosterMode::kView);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].slot, 3);
    // RosterLines ends with a way-back line whose slot is 0, the value ChooseRosterLine treats as
    // closing.
    EXPECT_EQ(lines[1].text, "Ｒ）戻る");
    EXPECT_EQ(lines[1].slot, 0);
}

TEST_F(RosterRulesTest, ALongNameIsCutShortToKeepTheColumnsInLine) {
    std::string name;
    for (int letter = 0; letter < 50; ++letter)
        name += "あ";
    Character& longName = Make(3, name, 1);
    longName.level = 3;
    // The 50-letter name is cut and ends in …, so ＬＶ and the columns after it start where a short
    // name's would.
    EXPECT_EQ(RosterLineText(longName, 1),
              "１　）あああああああああああ…　ＬＶ　　　　３　Ｌ－Ｆｉｇ　Ｈｕｍ　");
}

TEST_F(RosterRulesTest, TheWayBackClosesAndForgetsAPendingMove) {
    // 4 is a pending movingSlot; choosing the way back (0) closes the window and resets it to 0.
    RosterSession session{RosterMode::kRosterOrder, 4};
    EXPECT_EQ(ChooseRosterLine(game, session, 0), RosterOutcome::kClose);
    EXPECT_EQ(session.movingSlot, 0);
}

TEST_F(RosterRulesTest, ASixthMemberClosesTheWindow) {
    RosterSession session{RosterMode::kAddToParty};
    for (int slot = 1; slot <= 6; ++slot) {
        Make(slot, "員" + std::to_string(slot));
        // The sixth join fills the party, so only that choice closes the window.
        const RosterOutcome expected = slot < 6 ? RosterOutcome::kStayOpen : RosterOutcome::kClose;
        EXPECT_EQ(ChooseRosterLine(game, session, slot), expected) << slot;
    }
    EXPECT_EQ(game.party.count, 6);
    EXPECT_EQ(game.party.members[6], 6);
}

TEST_F(RosterRulesTest, DeletingAsksFirstAndSaves) {
    Make(2, "ボブ");
    RosterSession session{RosterMode::kDelete};
    // Each AnswerConfirm queues the answer to the next confirmation. No keeps the character and
    // the window open; yes empties the slot, saves and closes.
    ui.AnswerConfirm(false);
    EXPECT_EQ(ChooseRosterLine(game, session, 2), RosterOutcome::kStayOpen);
    EXPECT_EQ(game.roster()[2].slot, 2);
    ui.AnswerConfirm(true);
    EXPECT_EQ(ChooseRosterLine(game, session, 2), RosterOutcome::kClose);
    EXPECT_EQ(game.roster()[2], Character{});
    EXPECT_TRUE(Saved());
    // The call log records the title, the text and the answer of the first confirmation.
    EXPECT_EQ(ui.Calls()[0], "CONFIRM キャラクターの削除|ボブを削除します　よいですか？ -> no");
}

TEST_F(RosterRulesTest, RenamingRefusesAnyNameInUseIncludingItsOwn) {
    Make(1, "アン");
    Make(2, "ボブ");
    RosterSession session{RosterMode::kRename};
    // Both another character's name and the character's own current name are refused with a notice
    // and the window stays open, as is an empty name, and nothing is saved.
    for (const char* taken : {"アン", "ボブ"}) {
        ui.AnswerInput(taken);
        EXPECT_EQ(ChooseRosterLine(game, session, 2), RosterOutcome::kStayOpen);
    }
    ui.AnswerInput("");
    EXPECT_EQ(ChooseRosterLine(game, session, 2), RosterOutcome::kStayOpen);
    EXPECT_FALSE(Saved());
    ui.AnswerInput("カイ");
    EXPECT_EQ(ChooseRosterLine(game, session, 2), RosterOutcome::kClose);
    EXPECT_EQ(game.roster()[2].name, "カイ");
    EXPECT_TRUE(Saved());
    // The refusal notice follows the first input request in the call log.
    EXPECT_EQ(ui.Calls()[1], "NOTICE |同じ名前のキャラクターがいますよ");
}

TEST_F(RosterRulesTest, ANewNameIsAsLongAsTheSaveHoldsAtMost) {
    Make(1, "アン");
    RosterSession session{RosterMode::kRename};
    std::string longest;
    for (int i = 0; i < kNameLength; ++i)
        longest += "名";
    ui.AnswerInput(longest);

    // A name of exactly kNameLength characters is accepted. The input box is limited to that
    // length, and the name survives a write to and read back from the save.
    EXPECT_EQ(ChooseRosterLine(game, session, 1), RosterOutcome::kClose);

    EXPECT_EQ(ui.InputLimits(), std::vector<int>{kNameLength});
    EXPECT_EQ(ReadSavedGame(folder / "ZEM1.DAT").roster[1].name, longest);
}

TEST_F(RosterRulesTest, MovingSlotFiveToTwoShiftsTheOnesBetween) {
    for (int slot = 1; slot <= 6; ++slot)
        Make(slot, std::string(1, static_cast<char>('A' + slot - 1)));
    RosterSession session{RosterMode::kRosterOrder};
    // The first choice only marks slot 5 as moving and asks where it should go; the second choice
    // moves it.
    EXPECT_EQ(ChooseRosterLine(game, session, 5), RosterOutcome::kStayOpen);
    EXPECT_EQ(ui.Calls().back(), "NOTICE |Eを\nどこに移動させますか？");
    EXPECT_EQ(ChooseRosterLine(game, session, 2), RosterOutcome::kStayOpen);
    std::string order;
    for (int slot = 1; slot <= 6; ++slot) {
        order += game.roster()[slot].name;
        EXPECT_EQ(game.roster()[slot].slot, slot);
    }
    // E moves into slot 2 while B, C and D shift down by one, and each character's slot field is
    // renumbered to its new place.
    EXPECT_EQ(order, "AEBCDF");
    EXPECT_TRUE(Saved());

    // Moving slot 2 back to 5 undoes the move and restores ABCDEF.
    MoveRosterSlot(game.roster(), 2, 5);
    order.clear();
    for (int slot = 1; slot <= 6; ++slot)
        order += game.roster()[slot].name;
    EXPECT_EQ(order, "ABCDEF");
}

TEST_F(RosterRulesTest, ATowerPartyThatIsAllDownCannotBeResumed) {
    Make(1, "甲").floor = 5;
    game.roster()[1].partyId = 7;
    game.roster()[1].conditions = Condition::kDead;
    Make(2, "乙").floor = 5;
    game.roster()[2].partyId = 7;
    game.roster()[2].conditions = Condition::kStoned;
    RosterSession session{RosterMode::kInTower};
    // Choosing one member of party 7 checks the whole tower party; dead and stoned both count as
    // down, so the party is refused.
    EXPECT_EQ(ChooseRosterLine(game, session, 1), RosterOutcome::kStayOpen);
    EXPECT_EQ(ui.Calls().back(), "NOTICE |そのパーティーは全滅しています");
    // Poisoned still counts as able, so the party can be resumed and the chosen slot 1 becomes
    // selected.
    game.roster()[2].conditions = Condition::kPoisoned;
    EXPECT_EQ(ChooseRosterLine(game, session, 1), RosterOutcome::kClose);
    EXPECT_EQ(game.party.selected, 1);
}

TEST_F(RosterRulesTest, ThePreviewPlacesEveryValue) {
    game.database.items.Find(9)->name = "石";
    game.database.items.Find(9)->kind = 10;
    Character& ann = Make(1, "アン", 4);
    ann.sex = 2;
    ann.gold = 1234;
    ann.stats = {11, 12, 13, 14, 15, 16};
    ann.items[4] = 9;
    ann.itemCounts[4] = 3;
    const std::vector<PlacedText> preview = RosterPreview(game, ann);
    // Returns the text placed at that exact position, or "(nothing)" when no text is there, so a
    // misplaced value fails with a readable message.
    const auto at = [&preview](int x, int y) {
        for (const PlacedText& text : preview) {
            if (text.x == x && text.y == y)
                return text.text;
        }
        return std::string("(nothing)");
    };
    EXPECT_EQ(at(5, 5), "LV   1");
    EXPECT_EQ(at(120, 5), "Ｃ－Ｆｉｇ");
    EXPECT_EQ(at(200, 5), "Ｈｕｍ");
    EXPECT_EQ(at(240, 5), "女");
    // Gold is right-aligned after its label with padding; the last stat, 16, sits at y = 155.
    EXPECT_EQ(at(5, 35), "Gold " + std::string(14, ' ') + "1234");
    EXPECT_EQ(at(5, 155), "運　　　　16");
    EXPECT_EQ(at(160, 28), "1:  石 × 3");
}

}  // namespace
}  // namespace zem
