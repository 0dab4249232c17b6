/*
 * Tests the edge-of-town actions: choosing a new group number, entering the tower, resuming a
 * group left in the tower, and going to the training grounds. Each test builds a roster through
 * the fixture's Join (town party members) and LeftInTower (slot, group, floor, x, y, party
 * position). It then calls one action and checks the party, the maze state, the notices and the
 * music scenes shown, and the save read back with Reload. A refused action is checked to change
 * nothing and save nothing.
 */
#include "town/edge_of_town.h"

#include "tests/town/town_fixture.h"

namespace zem {
namespace {

using EdgeOfTownTest = testing::TownTest;

// party.members is used from index 1, so the first count entries after index 0 are the party in
// marching order.
std::vector<int> Members(const Game& game) {
    return {game.party.members.begin() + 1, game.party.members.begin() + 1 + game.party.count};
}

TEST_F(EdgeOfTownTest, ANewGroupIsTheSmallestNumberNobodyHolds) {
    struct Case {
        std::vector<std::int16_t> held;
        int group;
    };
    // Duplicates and gaps count: {2, 1, 2} gives 3, and {1, 3} gives the gap 2.
    const Case cases[] = {
        {{}, 1},     {{1, 2}, 3},           {{2, 1, 2}, 3},
        {{1, 3}, 2}, {{0, -4, 51, 700}, 1},  // numbers no group can have are ignored
    };
    for (const Case& c : cases) {
        // The roster is cleared for each case so that earlier groups don't count as held.
        game.roster() = Roster{};
        int slot = 1;
        for (const std::int16_t group : c.held)
            LeftInTower(slot++, group, 2, 0, 0, 1);
        EXPECT_EQ(NewPartyGroup(game), c.group) << ::testing::PrintToString(c.held);
    }
}

TEST_F(EdgeOfTownTest, WhenEveryGroupIsHeldThePartyGivesUpItsOwnNumber) {
    // Slots 2 onward hold groups 1, 2, 3 and so on, one each, so no free number is found and the
    // town party's own number 50 comes back.
    game.party.number = 50;
    Join(1, "アン");
    for (int slot = 2; slot < kRosterSlots; ++slot)
        LeftInTower(slot, static_cast<std::int16_t>(slot - 1), 3, 0, 0, 1);

    EXPECT_EQ(NewPartyGroup(game), 50);
}

TEST_F(EdgeOfTownTest, TheTowerNeedsAParty) {
    EXPECT_FALSE(EnterTower(game));
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |パーティーを組んでいません"});
    EXPECT_EQ(game.maze.currentFloor, -1);
    EXPECT_TRUE(music.scenes.empty());
    EXPECT_FALSE(Saved());
}

TEST_F(EdgeOfTownTest, APartyThatCannotActIsTurnedBackUnchanged) {
    game.party.number = 4;
    // None of the three can act: dead, stoned (even with poison added), or kCarrot.
    Join(1, "一").conditions = Condition::kDead;
    Join(2, "二").conditions = Condition::kStoned | Condition::kPoisoned;
    Join(3, "三").conditions = Condition::kCarrot;
    // Party id 1 without being in the town party makes this character part of another group, so it
    // doesn't make the town party able to act.
    testing::PutCharacter(game, 9, "町").partyId = 1;  // a sound character of another group
    // Copies are taken to show that the refusal leaves the roster and maze exactly as they were.
    const Roster roster = game.roster();
    const MazeState maze = game.maze;

    EXPECT_FALSE(EnterTower(game));

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |そのパーティーは全滅しています"});
    EXPECT_TRUE(game.roster() == roster);
    EXPECT_EQ(game.party.number, 4);
    EXPECT_EQ(Members(game), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(game.maze.currentFloor, maze.currentFloor);
    EXPECT_EQ(game.maze.facing, maze.facing);
    EXPECT_TRUE(music.scenes.empty());
    EXPECT_FALSE(Saved());
}

TEST_F(EdgeOfTownTest, OneMemberWhoCanActIsEnough) {
    Join(1, "一").conditions = Condition::kDead;
    // Poisoned and asleep still counts as able to act.
    Join(2, "二").conditions = Condition::kPoisoned | Condition::kAsleep;

    EXPECT_TRUE(EnterTower(game));

    EXPECT_TRUE(ui.Calls().empty());
    EXPECT_EQ(game.maze.currentFloor, 1);
}

TEST_F(EdgeOfTownTest, ANewExpeditionStartsAtTheEntranceFacingSouthAndIsSaved) {
    game.party.number = 6;
    game.maze.x = 9;
    game.maze.previousY = 4;
    game.maze.facing = 1;
    Join(3, "一").conditions = Condition::kDead;  // marches behind once rebuilt
    Join(1, "二");
    Join(7, "三");
    // Groups 1 and 2 are held in the tower, so the new expedition takes group number 3.
    LeftInTower(10, 1, 5, 2, 2, 1);
    LeftInTower(11, 2, 5, 2, 2, 1);
    // A wall on floor 1 at square (0, 0) shows that entering copies that floor's wall plane into
    // maze.floorWalls.
    game.database.maze.walls[MazePlanes::WallIndex(1, 0, 0)] = MazePlanes::kWest;

    EXPECT_TRUE(EnterTower(game));

    const MazeState& maze = game.maze;
    EXPECT_EQ(game.party.number, 3);
    EXPECT_EQ(maze.currentFloor, 1);
    EXPECT_EQ((std::array{maze.x, maze.y, maze.previousX, maze.previousY}),
              (std::array<std::int16_t, 4>{}));
    EXPECT_EQ(maze.facing, 2);
    EXPECT_EQ(maze.arrivalMode, 2);
    EXPECT_EQ(maze.floorWalls[0][0], MazePlanes::kWest);
    // Slot 3 joined first but is dead, so the rebuilt order puts the members who can act ahead of
    // it.
    EXPECT_EQ(Members(game), (std::vector<int>{1, 7, 3}));
    EXPECT_EQ(maze.mazeMusicScene, MusicScene::kMaze);

    const SaveState saved = Reload();
    int position = 1;
    for (const int slot : {1, 7, 3}) {
        const Character& member = saved.roster[slot];
        EXPECT_EQ(member.floor, 1) << slot;
        EXPECT_EQ(member.posX, 0) << slot;
        EXPECT_EQ(member.posY, 0) << slot;
        EXPECT_EQ(member.partyId, 3) << slot;
        EXPECT_EQ(member.partyPosition, position++) << slot;
    }
    EXPECT_EQ(saved.roster[10].partyId, 1);
}

TEST_F(EdgeOfTownTest, ResumingGathersTheChosenCharactersGroupOnItsFloor) {
    game.party.number = 4;
    Join(1, "町一");
    Join(2, "町二");
    // The last LeftInTower argument is the party position: slot 11 has position 1, so it leads the
    // resumed party ahead of slot 10.
    LeftInTower(10, 7, 21, 3, 12, 2);
    LeftInTower(11, 7, 21, 8, 1, 1);  // the same group, strayed to another square
    LeftInTower(12, 8, 21, 8, 1, 1);  // another group on that square
    LeftInTower(13, 7, 20, 8, 1, 3);  // the same group on another floor
    game.maze.facing = 2;
    game.database.maze.doors[MazePlanes::WallIndex(21, 8, 1)] = MazePlanes::kNorth;

    // Resuming picks character 10's group 7 on floor 21. Slot 11, of the same group and floor, is
    // gathered onto square (3, 12). Group 8 and floor 20 are left where they are.
    EXPECT_TRUE(ResumeExpedition(game, 10));

    const MazeState& maze = game.maze;
    EXPECT_EQ(maze.currentFloor, 21);
    EXPECT_EQ((std::array{maze.x, maze.y, maze.previousX, maze.previousY}),
              (std::array<std::int16_t, 4>{3, 12, 3, 12}));
    EXPECT_EQ(maze.facing, 0);
    EXPECT_EQ(maze.arrivalMode, 0);
    // The party takes the resumed group's number, 7, in place of the town party's 4.
    EXPECT_EQ(game.party.number, 7);
    EXPECT_EQ(Members(game), (std::vector<int>{11, 10}));
    EXPECT_EQ(maze.floorDoors[3][12], 0);
    EXPECT_EQ(maze.floorDoors[8][1], MazePlanes::kNorth);
    EXPECT_EQ(maze.mazeMusicScene, MusicScene::kMazeTopFloor);

    const SaveState saved = Reload();
    for (const int slot : {10, 11}) {
        EXPECT_EQ(saved.roster[slot].floor, 21) << slot;
        EXPECT_EQ(saved.roster[slot].posX, 3) << slot;
        EXPECT_EQ(saved.roster[slot].posY, 12) << slot;
        EXPECT_EQ(saved.roster[slot].partyId, 7) << slot;
    }
    for (const int slot : {1, 2}) {  // the town party broke up
        EXPECT_EQ(saved.roster[slot].floor, 0) << slot;
        EXPECT_EQ(saved.roster[slot].partyId, 0) << slot;
    }
    EXPECT_EQ(saved.roster[12].partyId, 8);
    EXPECT_EQ(saved.roster[13].floor, 20);
}

TEST_F(EdgeOfTownTest, ResumingWithoutACharacterInTheTowerOnlyRebuildsTheParty) {
    game.party.number = 4;
    Join(1, "一");
    Join(2, "二").conditions = Condition::kDead;
    LeftInTower(20, 5, 40, 1, 1, 1);  // a damaged record: no such floor
    // Join put slot 1 first; the hand-set list {0, 2, 1} gets rebuilt into {1, 2} on every call.
    game.party.members = {0, 2, 1};   // the list out of order, as after an unfinished change

    // 0 chooses nobody, 1 is in town, 20 sits on a floor that doesn't exist, and 51 and -3 are
    // outside the roster; each call fails without leaving town.
    for (const int chosen : {0, 1, 20, 51, -3}) {
        EXPECT_FALSE(ResumeExpedition(game, chosen)) << chosen;
        EXPECT_EQ(Members(game), (std::vector<int>{1, 2})) << chosen;
    }
    EXPECT_EQ(game.maze.currentFloor, -1);
    EXPECT_EQ(game.roster()[1].floor, -1);
    EXPECT_TRUE(music.scenes.empty());
    EXPECT_FALSE(Saved());
}

TEST_F(EdgeOfTownTest, AResumedSquareOffTheFloorIsBroughtOntoIt) {
    // The group is recorded at x 25, y -4 on floor 3; resuming moves it to x 19, y 0, and it
    // writes the corrected square back to the roster.
    LeftInTower(5, 2, 3, 25, -4, 1);

    EXPECT_TRUE(ResumeExpedition(game, 5));

    EXPECT_EQ(game.maze.x, 19);
    EXPECT_EQ(game.maze.y, 0);
    EXPECT_EQ(game.roster()[5].posX, 19);
    EXPECT_EQ(game.roster()[5].posY, 0);
}

TEST_F(EdgeOfTownTest, AGroupResumedInSolidRockIsErasedAndTheGameStaysInTown) {
    // Message 1060 is given text so that the second notice can be checked word for word.
    game.messages.Set(1060, "パーティーは全滅した");
    LeftInTower(10, 7, 9, 3, 12, 1);
    LeftInTower(11, 7, 9, 3, 12, 2);
    LeftInTower(12, 8, 9, 3, 12, 1);  // another group on that square
    // A wall value of 15 on the resumed square counts as solid rock. The whole group 7 (slots 10
    // and 11) is wiped to empty records, while group 8 on the same square keeps its place.
    game.database.maze.walls[MazePlanes::WallIndex(9, 3, 12)] = 15;

    EXPECT_FALSE(ResumeExpedition(game, 10));

    EXPECT_EQ(ui.Calls(),
              (std::vector<std::string>{"NOTICE |石の中にいる\n", "NOTICE |パーティーは全滅した"}));
    EXPECT_EQ(game.maze.currentFloor, -1);
    EXPECT_EQ(game.party.count, 0);
    const SaveState saved = Reload();
    EXPECT_EQ(saved.roster[10], Character{});
    EXPECT_EQ(saved.roster[11], Character{});
    EXPECT_EQ(saved.roster[12].floor, 9);
}

TEST_F(EdgeOfTownTest, TheTrainingGroundsBreakUpTheParty) {
    game.party.number = 3;
    Join(1, "一");
    Join(2, "二");
    // Slot 9's group 3 in the tower happens to share the town party's number but is left on floor
    // 4.
    LeftInTower(9, 3, 4, 1, 1, 1);  // the group's number in the tower is not the town party

    GoToTrainingGrounds(game);

    EXPECT_EQ(game.party.count, 0);
    for (const int slot : {1, 2}) {
        EXPECT_EQ(game.roster()[slot].floor, 0) << slot;
        EXPECT_EQ(game.roster()[slot].partyId, 0) << slot;
    }
    EXPECT_EQ(game.roster()[9].floor, 4);
    // A crash at the grounds finds nobody on disk still in the party.
    const SaveState saved = Reload();
    for (const int slot : {1, 2}) {
        EXPECT_EQ(saved.roster[slot].slot, slot);
        EXPECT_EQ(saved.roster[slot].floor, 0) << slot;
        EXPECT_EQ(saved.roster[slot].partyId, 0) << slot;
    }
}

}  // namespace
}  // namespace zem
