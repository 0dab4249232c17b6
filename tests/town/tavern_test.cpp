/*
 * Checks the tavern's party rules on a game in town: the six-member cap, which alignments may
 * still join, how removing a member closes the gap and sends them back to town, how entering
 * reorders the marching line, and how pooled gold is split and saved. Join appends a member to the
 * town party, and Saved tells whether ShareGold wrote the save file.
 */
#include "town/tavern.h"

#include "game/roster_rules.h"
#include "tests/town/town_fixture.h"

namespace zem {
namespace {

using TavernTest = testing::TownTest;

// Five members still leave room and show nothing; the sixth fills the party, so CanAddMember turns
// false and raises exactly one notice.
TEST_F(TavernTest, APartyOfSixTakesNobodyMore) {
    for (int slot = 1; slot <= 5; ++slot)
        Join(slot, "仲間" + std::to_string(slot));
    EXPECT_TRUE(CanAddMember(game));
    EXPECT_TRUE(ui.Calls().empty());

    Join(6, "六人目");
    EXPECT_FALSE(CanAddMember(game));
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |これ以上メンバーを増やせません"});
}

// The rows of the alignment table that the roster window's own tests leave out.
struct AlignmentCase {
    const char* party;
    std::vector<std::int16_t> alignments;
    int allowed;
};

// Alignments use the bits of kLaw 1, kNeutral 2 and kChaos 4 from the training-ground tests, and
// allowed ORs them: an all-neutral party admits anyone, a chaotic member shuts out lawful ones,
// and a lawful member shuts out chaotic ones.
const AlignmentCase kAlignments[] = {
    {"only neutral members", {2, 2}, 1 | 2 | 4},
    {"a chaotic member", {4}, 2 | 4},
    {"chaotic and neutral members", {2, 4}, 2 | 4},
    {"a lawful and a neutral member", {1, 2}, 1 | 2},
};

TEST(TavernAlignments, WhoMayJoinFollowsThePartysAlignments) {
    // Each row builds its own Game with no save file, so no party from an earlier row carries
    // over.
    for (const AlignmentCase& row : kAlignments) {
        testing::ScriptedUi ui;
        testing::RecordingMusic music;
        Game game{ui, music, 1};
        for (const std::int16_t alignment : row.alignments) {
            const int slot = ++game.party.count;
            testing::PutCharacter(game, slot, "員", alignment).floor = -1;
            game.party.members[slot] = static_cast<std::int16_t>(slot);
        }
        EXPECT_EQ(AllowedAlignments(game), row.allowed) << row.party;
    }
}

// Removing the middle of three members closes the gap: members becomes 1, 3, character 3 moves to
// position 2, and character 2 loses floor, group and position, so only it is offered for adding
// again.
TEST_F(TavernTest, RemovingAMemberSendsItBackToTown) {
    Join(1, "アン");
    Join(2, "ボブ");
    Join(3, "キャロ");

    RemoveMember(game, 2);

    EXPECT_EQ(game.party.count, 2);
    EXPECT_EQ(game.party.members[1], 1);
    EXPECT_EQ(game.party.members[2], 3);
    const Character& removed = game.roster()[2];
    EXPECT_EQ(removed.floor, 0);
    EXPECT_EQ(removed.partyId, 0);
    EXPECT_EQ(removed.partyPosition, 0);
    EXPECT_EQ(game.roster()[3].partyPosition, 2);
    EXPECT_EQ(RosterListing(game, RosterMode::kAddToParty), std::vector<int>{2});
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(TavernTest, RemovingSomebodyOutsideThePartyChangesNothing) {
    Join(1, "アン");
    const Character& climber = LeftInTower(2, 3, 4, 1, 1, 2);
    const Character before = climber;

    // Slot 2 is in the tower, not the party, and 0, -1 and 51 lie outside it; every call must
    // leave both the party and the climber as they were.
    for (const int slot : {2, 0, -1, 51})
        RemoveMember(game, slot);

    EXPECT_EQ(game.party.count, 1);
    EXPECT_EQ(climber.floor, before.floor);
    EXPECT_EQ(climber.partyId, before.partyId);
    EXPECT_EQ(climber.partyPosition, before.partyPosition);
}

// The dead member 1 and the asleep member 3 move behind the sound 2 and 4, each group keeping its
// order, giving 2, 4, 1, 3.
TEST_F(TavernTest, EnteringListsTheDeadAfterTheLiving) {
    Join(1, "アン").conditions = Condition::kDead;
    Join(2, "ボブ");
    Join(3, "キャロ").conditions = Condition::kAsleep;
    Join(4, "デイブ");

    EnterTavern(game);

    EXPECT_EQ(game.party.count, 4);
    const std::vector<int> marching(game.party.members.begin() + 1, game.party.members.begin() + 5);
    EXPECT_EQ(marching, (std::vector<int>{2, 4, 1, 3}));
}

// 100 gold over three members is 33 each, with the one left over lost; slot 4 is outside the party
// and keeps its 7, and the save file shows the same purses.
TEST_F(TavernTest, SharingSplitsEvenlyLosesTheRemainderAndSaves) {
    Join(1, "アン").gold = 100;
    Join(2, "ボブ");
    Join(3, "キャロ");
    testing::PutCharacter(game, 4, "よそ者").gold = 7;

    ShareGold(game);

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |お金を山分けしました\n一人３３です"});
    const SaveState saved = Reload();
    for (const int slot : {1, 2, 3}) {
        EXPECT_EQ(game.roster()[slot].gold, 33) << slot;
        EXPECT_EQ(saved.roster[slot].gold, 33) << slot;
    }
    EXPECT_EQ(saved.roster[4].gold, 7);
}

struct ShareCase {
    const char* purses;
    std::vector<float> gold;
    float share;
    const char* shown;
};

// A negative purse counts as 0, so (0 + 10) / 2 = 5. 16777216 is 2 to the 24th, past which a float
// cannot hold every integer, so 33554435 / 3 = 11184811 comes out only if the sum is not kept in
// float.
const ShareCase kShares[] = {
    {"nothing to share", {0, 0}, 0, "０"},
    {"a negative purse counts as empty", {-50, 10}, 5, "５"},
    {"large purses keep every gold piece", {16777216, 16777216, 3}, 11184811, "１１１８４８１１"},
};

TEST_F(TavernTest, SharesAreWholeAndShownInFullWidthDigits) {
    for (const ShareCase& row : kShares) {
        // Join appends to the party, so it is cleared before each row refills slots from 1.
        game.party.Clear();
        for (std::size_t i = 0; i < row.gold.size(); ++i)
            Join(static_cast<int>(i) + 1, "員").gold = row.gold[i];

        ShareGold(game);

        EXPECT_EQ(ui.Calls().back(),
                  std::string("NOTICE |お金を山分けしました\n一人") + row.shown + "です")
            << row.purses;
        EXPECT_EQ(game.roster()[1].gold, row.share) << row.purses;
    }
}

// Slot 1 has gold but belongs to no party, so only the notice appears, the gold stays and no save
// is written.
TEST_F(TavernTest, AnEmptyPartyHasNothingToShare) {
    testing::PutCharacter(game, 1, "アン").gold = 90;

    ShareGold(game);

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |パーティーを組んでいません"});
    EXPECT_EQ(game.roster()[1].gold, 90);
    EXPECT_FALSE(Saved());
}

}  // namespace
}  // namespace zem
