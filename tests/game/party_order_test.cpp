/*
 * Tests the party order helpers. MoveUp and MoveDown move one member of a list of roster slots and
 * report the index it ends at. ApplyPartyOrder turns a chosen list of slots into the game's
 * marching order. The TEST_F cases use TownTest's Join to build a town party before applying an
 * order.
 */
#include "game/party_order.h"

#include "tests/town/town_fixture.h"

namespace zem {
namespace {

using PartyOrderTest = testing::TownTest;

// order and movedTo are the expected list and index after moving the member at index in {10, 20,
// 30}.
struct MoveCase {
    const char* name;
    PartyOrderMove (*move)(const std::vector<int>&, int);
    int index;
    std::vector<int> order;
    int movedTo;
};

// In the middle, a move swaps the member with its neighbour. At an end it wraps by rotating:
// moving 10 up from the top gives {20, 30, 10}, so the others shift up. An index outside the list
// leaves both the list and the index unchanged.
const MoveCase kMoves[] = {
    {"up from the middle", MoveUp, 1, {20, 10, 30}, 0},
    {"up from the top wraps to the bottom", MoveUp, 0, {20, 30, 10}, 2},
    {"down from the middle", MoveDown, 1, {10, 30, 20}, 2},
    {"down from the bottom wraps to the top", MoveDown, 2, {30, 10, 20}, 0},
    {"up from outside the list", MoveUp, -1, {10, 20, 30}, -1},
    {"down from outside the list", MoveDown, 3, {10, 20, 30}, 3},
};

TEST(PartyOrderMoves, TheMovedMemberStaysSelectedAndEndsWrapRound) {
    const std::vector<int> order = {10, 20, 30};
    for (const MoveCase& move : kMoves) {
        const PartyOrderMove moved = move.move(order, move.index);
        EXPECT_EQ(moved.order, move.order) << move.name;
        EXPECT_EQ(moved.index, move.movedTo) << move.name;
    }
}

TEST(PartyOrderMoves, ALoneMemberStaysWhereItIs) {
    for (const auto move : {MoveUp, MoveDown}) {
        const PartyOrderMove moved = move({7}, 0);
        EXPECT_EQ(moved.order, std::vector<int>{7});
        EXPECT_EQ(moved.index, 0);
    }
    // An empty list stays empty instead of failing.
    EXPECT_TRUE(MoveUp({}, 0).order.empty());
}

// The marching members sit at members[1] to members[count], so element 0 is skipped.
std::vector<int> Marching(const Game& game) {
    return {game.party.members.begin() + 1, game.party.members.begin() + 1 + game.party.count};
}

TEST_F(PartyOrderTest, TheChosenOrderBecomesTheMarchingOrder) {
    Join(1, "アン");
    Join(2, "ボブ");
    Join(3, "キャロ");

    ApplyPartyOrder(game, {3, 1, 2});

    EXPECT_EQ(Marching(game), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(game.roster()[3].partyPosition, 1);
    EXPECT_EQ(game.roster()[1].partyPosition, 2);
    EXPECT_EQ(game.roster()[2].partyPosition, 3);
}

TEST_F(PartyOrderTest, TheIncapacitatedStayBehindWhateverTheOrder) {
    Join(1, "アン").conditions = Condition::kDead;
    Join(2, "ボブ");
    Join(3, "キャロ");

    ApplyPartyOrder(game, {1, 3, 2});

    // Slot 1 is dead, so it goes behind the others even though it was chosen first; the able keep
    // their chosen order 3, 2.
    EXPECT_EQ(Marching(game), (std::vector<int>{3, 2, 1}));
}

TEST_F(PartyOrderTest, SlotsOutsideThePartyAreIgnored) {
    Join(1, "アン");
    Join(2, "ボブ");
    const Character& waiting = LeftInTower(3, 4, 2, 5, 5, 1);

    // Slot 3 waits in the tower, 99 and -1 are not party slots, and the second 2 is a repeat. Only
    // 2 and 1 are kept, in that order, and the waiting character's partyPosition is not touched.
    ApplyPartyOrder(game, {3, 99, -1, 2, 2, 1});

    EXPECT_EQ(Marching(game), (std::vector<int>{2, 1}));
    EXPECT_EQ(waiting.partyPosition, 1);
}

}  // namespace
}  // namespace zem
