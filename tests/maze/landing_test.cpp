/*
 * Checks Teleport, which moves the party and its members to a square and loads that floor, and
 * CheckLanding, which decides whether the party can stand where it arrived. Landing in solid rock
 * erases the members and saves, and landing off the maze floors kills them and saves. Both show a
 * notice and leave the party empty until PartyWipedOut completes the wipe-out. A member of another
 * group on another floor shows that only the party is touched.
 */
#include "maze/landing.h"

#include "game/session.h"
#include "tests/maze/maze_fixture.h"

namespace zem {
namespace {

class LandingTest : public testing::MazeTest {
  protected:
    void SetUp() override {
        MazeTest::SetUp();
        Stand(3, 5, 5, kEast);
        Member(1, "アン").baseAC = 10;
        Member(2, "ボブ").baseAC = 8;
        // Current AC is set apart from baseAC so that a wipe-out resetting AC can be seen.
        for (const int slot : {1, 2})
            game.roster()[slot].ac = 2;
        // Somebody of another group, left on another floor.
        Character& stranger = testing::PutCharacter(game, 9, "カイ");
        stranger.partyId = kGroup + 1;
        stranger.floor = 4;
        stranger.posX = 1;
    }
    std::array<std::int16_t, 5> Place() const {
        const MazeState& maze = game.maze;
        return {maze.currentFloor, maze.x, maze.y, maze.previousX, maze.previousY};
    }
    std::array<std::int16_t, 3> Location(int slot) const {
        const Character& member = game.roster()[slot];
        return {member.floor, member.posX, member.posY};
    }
};

TEST_F(LandingTest, ATeleportMovesThePartyAndItsMembersAndPreparesANewFloor) {
    struct Case {
        std::int16_t floor;
        std::int16_t x;
        std::int16_t y;
        std::array<std::int16_t, 3> place;
    };
    // Coordinates wrap modulo 20: 25 becomes 5, -3 becomes 17, and both 20 and -20 become 0.
    const Case cases[] = {
        {3, 8, 2, {3, 8, 2}},     {7, 0, 19, {7, 0, 19}},
        {21, 19, 0, {21, 19, 0}}, {7, 25, -3, {7, 5, 17}},  // wrapped round the floor, as steps are
        {7, 20, -20, {7, 0, 0}},
    };
    SetPlanes(7, 0, 19, MazePlanes::kNorth, MazePlanes::kNorth);
    SetPlanes(21, 19, 0, MazePlanes::kWest, 0);
    for (const Case& c : cases) {
        // Set apart from the target each time, so the check below proves previousX follows the new
        // square.
        game.maze.previousX = 1;

        EXPECT_TRUE(Teleport(game, c.floor, c.x, c.y)) << c.floor << " " << c.x << "," << c.y;

        const auto [floor, x, y] = c.place;
        EXPECT_EQ(Place(), (std::array{floor, x, y, x, y}));
        EXPECT_EQ(game.maze.facing, kEast);
        EXPECT_EQ(Location(1), c.place);
        EXPECT_EQ(Location(2), c.place);
        EXPECT_EQ(game.maze.floorWalls[x][y], game.database.maze.Wall(floor, x, y));
        EXPECT_EQ(game.maze.floorDoors[x][y], game.database.maze.Door(floor, x, y));
        // None of these squares is solid rock, so the party stays.
        EXPECT_FALSE(CheckLanding(game));
    }
    EXPECT_EQ(Location(9), (std::array<std::int16_t, 3>{4, 1, 0}));
    EXPECT_TRUE(ui.Calls().empty());
    // A plain teleport shows nothing and does not write the save file.
    EXPECT_FALSE(Saved());
}

TEST_F(LandingTest, NoTeleportGoesAboveTheTopFloor) {
    for (const std::int16_t floor : {22, 300}) {
        EXPECT_FALSE(Teleport(game, floor, 1, 1)) << floor;
        // A refused teleport changes nothing: the party and its members stay on floor 3 at (5,5).
        EXPECT_EQ(Place(), (std::array<std::int16_t, 5>{3, 5, 5, 5, 5}));
        EXPECT_EQ(Location(1), (std::array<std::int16_t, 3>{3, 5, 5}));
    }
}

TEST_F(LandingTest, OnlySolidRockRemovesThePartyOnAFloor) {
    struct Case {
        std::int16_t walls;
        std::int16_t doors;
        bool removed;
    };
    const Case cases[] = {
        {0, 0, false},
        {14, 0, false},
        {15, MazePlanes::kSouth, false},
        {15, 0, true},
    };
    for (const Case& c : cases) {
        // The fixture's SetSquare edits the in-play grid at the party's square (5,5), which
        // CheckLanding reads.
        SetSquare(5, 5, c.walls, c.doors);
        EXPECT_EQ(CheckLanding(game), c.removed) << c.walls << " " << c.doors;
        EXPECT_EQ(game.party.count, c.removed ? 0 : 2);
    }
    // The last case removed the party, so the wipe-out is completed before TearDown's invariant
    // check.
    PartyWipedOut(game);
}

TEST_F(LandingTest, ATeleportIntoRockErasesTheWholePartyAndSaves) {
    SetPlanes(6, 12, 3, 15, 0);
    // Set so the test can see PartyWipedOut clearing the magic flags.
    game.maze.magicFlags = PartyMagic::kProtection;

    ASSERT_TRUE(Teleport(game, 6, 12, 3));
    EXPECT_TRUE(CheckLanding(game));

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |石の中にいる\n"});
    EXPECT_EQ(game.party.count, 0);
    const SaveState saved = Reload();
    for (const Roster* roster : Both(saved)) {
        // Rock resets members to a default Character both in play and in the saved file, while the
        // stranger in slot 9 keeps its data.
        EXPECT_EQ((*roster)[1], Character{});
        EXPECT_EQ((*roster)[2], Character{});
        EXPECT_EQ((*roster)[9].name, "カイ");
    }

    PartyWipedOut(game);
    EXPECT_EQ(game.maze.currentFloor, -1);
    EXPECT_EQ(game.maze.magicFlags, 0);
}

TEST_F(LandingTest, ATeleportOffTheMazeFloorsKillsThePartyWhereNobodyFindsIt) {
    struct Case {
        std::int16_t floor;
        std::string notice;
    };
    const Case cases[] = {
        {0,
         "パーティーは帝都のレンガの中に実体化し\n全員死亡してしまった\n\nこんかいはムリがないよね"
         "！"},
        {-3,
         "パーティは地中に実体化し\n当然のごとく、全員死亡してしまった！！\n\n"
         "パンデモニウムに行くとでも思ったかい？"},
    };
    for (const Case& c : cases) {
        // Each case rebuilds the party because the previous case emptied it. UI calls pile up
        // across cases, hence noticesBefore.
        Stand(3, 5, 5, kEast);
        game.party.number = kGroup;
        for (const int slot : {1, 2}) {
            game.roster()[slot].conditions = Condition::kPoisoned;
            game.roster()[slot].ac = 2;
            game.party.Join(slot);
        }
        const std::size_t noticesBefore = ui.Calls().size();

        ASSERT_TRUE(Teleport(game, c.floor, 4, 6));
        EXPECT_TRUE(CheckLanding(game)) << c.floor;

        EXPECT_EQ(ui.Calls().size(), noticesBefore + 1);
        EXPECT_EQ(ui.Calls().back(), "NOTICE |" + c.notice);
        EXPECT_EQ(game.party.count, 0);
        const SaveState saved = Reload();
        for (const int slot : {1, 2}) {
            for (const Roster* roster : Both(saved)) {
                const Character& member = (*roster)[slot];
                // Off the floors, the members are kept but marked dead on top of their conditions,
                // moved to floor 0 at (0,0), with AC back to baseAC.
                EXPECT_EQ(member.conditions, Condition::kPoisoned | Condition::kDead) << slot;
                EXPECT_EQ((std::array{member.floor, member.posX, member.posY}),
                          (std::array<std::int16_t, 3>{}));
                EXPECT_EQ(member.ac, member.baseAC) << slot;
                EXPECT_EQ(member.name, slot == 1 ? "アン" : "ボブ");
            }
        }
        EXPECT_EQ(saved.roster[9].floor, 4);

        PartyWipedOut(game);
        EXPECT_EQ(game.maze.currentFloor, -1);
        // Checked for each case because TearDown runs only once, after the loop.
        EXPECT_EQ(CheckInvariants(game), "") << c.floor;
    }
}

}  // namespace
}  // namespace zem
