/*
 * Tests gathering companions and suspending the party in the maze. SearchForCompanions lists
 * roster records in use, on the party's exact floor and square, that belong to another party
 * number. It then lets the player pick one and appends that character to the party.
 * SuspendAdventure stores the party on its square and returns the game to town with no party. The
 * fixture stands a party of two on floor 4 at (6, 7).
 */
#include "maze/companions.h"

#include "tests/maze/maze_fixture.h"

namespace zem {
namespace {

class CompanionsTest : public testing::MazeTest {
  protected:
    void SetUp() override {
        MazeTest::SetUp();
        Stand(4, 6, 7, kSouth);
        Member(1, "アン");
        Member(2, "ボブ");
    }
    // A character of group `group` left at (x, y) of `floor`.
    Character& LeftAt(int slot, const std::string& name, std::int16_t group, std::int16_t floor,
                      std::int16_t x, std::int16_t y) {
        Character& character = testing::PutCharacter(game, slot, name);
        character.partyId = group;
        character.floor = floor;
        character.posX = x;
        character.posY = y;
        character.partyPosition = 1;
        return character;
    }
};

TEST_F(CompanionsTest, AFullPartyLooksForNobody) {
    for (int slot = 3; slot <= 6; ++slot)
        Member(slot, "仲間" + std::to_string(slot));
    // Searching with six members only shows the notice and lists nobody.
    LeftAt(10, "待つ者", 2, 4, 6, 7);

    SearchForCompanions(game);

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |これ以上パーティーを増やせません"});
    EXPECT_EQ(game.party.count, 6);
}

TEST_F(CompanionsTest, OnlyOtherPartiesOnThisVerySquareAreFound) {
    LeftAt(10, "上の階", 2, 5, 6, 7);
    LeftAt(11, "隣の列", 2, 4, 5, 7);
    LeftAt(12, "隣の行", 2, 4, 6, 8);
    // kGroup is the searching party's own number, so its members left behind are not listed.
    LeftAt(13, "同じ組", kGroup, 4, 6, 7);
    // Slot 0 marks a record not in use, so it is skipped even on the right square.
    LeftAt(14, "空き", 2, 4, 6, 7).slot = 0;  // a record no longer in use

    SearchForCompanions(game);

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |誰もいない"});
    EXPECT_EQ(Members(), (std::vector<int>{1, 2}));
}

TEST_F(CompanionsTest, AChosenCharacterJoinsAndTheBodiesMarchBehind) {
    LeftAt(30, "死者", 2, 4, 6, 7).conditions = Condition::kDead;
    LeftAt(12, "戦士", 3, 4, 6, 7);
    // Party number 0 still counts as another party and is listed.
    LeftAt(20, "魔術師", 0, 4, 6, 7);
    ui.AnswerSelect(30);

    SearchForCompanions(game);

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"SELECT 見つかりました|戦士|魔術師|死者 -> 30"});
    // Selection values are roster slots, so answering 30 picks the dead character.
    EXPECT_EQ(ui.Selections()[0].lines[2].value, 30);
    const Character& joined = game.roster()[30];
    EXPECT_EQ(joined.partyId, kGroup);
    EXPECT_EQ((std::array{joined.floor, joined.posX, joined.posY}),
              (std::array<std::int16_t, 3>{4, 6, 7}));
    // The joiner takes the party's number and square and the next marching position.
    EXPECT_EQ(joined.partyPosition, 3);
    EXPECT_EQ(Members(), (std::vector<int>{1, 2, 30}));

    ui.AnswerSelect(12);
    SearchForCompanions(game);
    EXPECT_EQ(ui.Calls().back(), "SELECT 見つかりました|戦士|魔術師 -> 12");
    EXPECT_EQ(Members(), (std::vector<int>{1, 2, 12, 30}));
    // A living joiner goes ahead of the dead one, which moves back to position 4.
    EXPECT_EQ(game.roster()[30].partyPosition, 4);
}

TEST_F(CompanionsTest, BackingOutTakesNobody) {
    LeftAt(12, "戦士", 3, 4, 6, 7);
    const Roster before = game.roster();
    ui.AnswerSelect(-1);

    SearchForCompanions(game);

    EXPECT_EQ(Members(), (std::vector<int>{1, 2}));
    // Backing out with -1 leaves every roster record as it was.
    EXPECT_TRUE(game.roster() == before);
}

TEST_F(CompanionsTest, ASuspendedPartyWaitsOnItsSquareAndTheGameReturnsToTown) {
    Character& ann = game.roster()[1];
    ann.conditions = Condition::kPoisoned;
    ann.hp = 4;
    ann.baseAC = 9;
    ann.ac = 1;
    Member(3, "消えた").conditions = Condition::kLost;
    Member(4, "死者").conditions = Condition::kDead;
    game.maze.magicFlags = PartyMagic::kCompass | PartyMagic::kIdentify;

    SuspendAdventure(game);

    EXPECT_TRUE(ui.Calls().empty());
    EXPECT_EQ(game.maze.currentFloor, -1);
    EXPECT_EQ(game.maze.magicFlags, 0);
    EXPECT_EQ(game.party.count, 0);
    EXPECT_EQ(game.party.number, 0);
    const SaveState saved = Reload();
    // Both rosters in the save must hold the stored party the same way.
    for (const Roster* roster : Both(saved)) {
        for (const int slot : {1, 2, 4}) {
            const Character& member = (*roster)[slot];
            EXPECT_EQ((std::array{member.floor, member.posX, member.posY}),
                      (std::array<std::int16_t, 3>{4, 6, 7}))
                << slot;
            EXPECT_EQ(member.partyId, kGroup) << slot;
            // AC is set back to baseAC when the party is stored.
            EXPECT_EQ(member.ac, member.baseAC) << slot;
        }
        // A lost member's record is cleared to default rather than stored.
        EXPECT_EQ((*roster)[3], Character{});
        // Nothing is healed: the town's care is for parties that walk home.
        EXPECT_EQ((*roster)[1].conditions, Condition::kPoisoned);
        EXPECT_EQ((*roster)[1].hp, 4);
        EXPECT_EQ((*roster)[4].conditions, Condition::kDead);
    }
}

}  // namespace
}  // namespace zem
