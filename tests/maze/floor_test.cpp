/*
 * Checks LoadFloor, which copies the current floor's squares from the database planes into the
 * in-play wall and door grids, rebuilds the floor's encounter list, and sets the maze music scene
 * and encounter rate. The fixture writes database squares and encounter rows, then sets
 * currentFloor and loads. Every test ends with the invariant check in TearDown.
 */
#include <gtest/gtest.h>

#include "core/abilities.h"
#include "game/invariants.h"
#include "maze/floor.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::ScriptedUi;

class FloorTest : public ::testing::Test {
  protected:
    void TearDown() override { EXPECT_EQ(CheckInvariants(game), ""); }

    void SetSquare(int floor, int x, int y, std::int16_t walls, std::int16_t doors) {
        game.database.maze.walls[MazePlanes::WallIndex(floor, x, y)] = walls;
        game.database.maze.doors[MazePlanes::WallIndex(floor, x, y)] = doors;
    }
    void AddEncounter(int row, std::int16_t number, std::int16_t floor) {
        game.database.encounters.At(row, EncounterColumn::kNumber) = number;
        game.database.encounters.At(row, EncounterColumn::kFloor) = floor;
    }
    void Load(int floor) {
        game.maze.currentFloor = static_cast<std::int16_t>(floor);
        LoadFloor(game);
    }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
};

TEST_F(FloorTest, TheGridsHoldTheFloorsSquaresByXThenY) {
    SetSquare(4, 3, 5, MazePlanes::kNorth | MazePlanes::kWest, MazePlanes::kWest);
    SetSquare(4, 5, 3, MazePlanes::kSouth, 0);
    SetSquare(5, 3, 5, 15, 0);  // the floor above must not leak in
    SetSquare(4, 19, 19, MazePlanes::kEast, MazePlanes::kEast);

    Load(4);

    // Squares (3,5) and (5,3) hold different sides, so a swapped index would show here; the grid
    // is read [x][y].
    EXPECT_EQ(game.maze.floorWalls[3][5], MazePlanes::kNorth | MazePlanes::kWest);
    EXPECT_EQ(game.maze.floorDoors[3][5], MazePlanes::kWest);
    EXPECT_EQ(game.maze.floorWalls[5][3], MazePlanes::kSouth);
    EXPECT_EQ(game.maze.floorDoors[5][3], 0);
    EXPECT_EQ(game.maze.floorWalls[19][19], MazePlanes::kEast);
    EXPECT_EQ(game.maze.floorDoors[19][19], MazePlanes::kEast);

    // Loading another floor replaces the whole grid: squares set only on floor 4 now read as 0.
    Load(5);
    EXPECT_EQ(game.maze.floorWalls[3][5], 15);
    EXPECT_EQ(game.maze.floorWalls[5][3], 0);
    EXPECT_EQ(game.maze.floorDoors[19][19], 0);
}

TEST_F(FloorTest, AFloorBeyondThePlanesReadsAsOpenSquares) {
    for (int floor = 0; floor < MazePlanes::kFloors; ++floor)
        SetSquare(floor, 0, 0, 15, 15);
    for (const int floor : {-1, 22, 300}) {
        // The grids are first made stale with 7, so passing proves the load clears them rather
        // than leaving old values.
        game.maze.floorWalls[0][0] = 7;
        game.maze.floorDoors[0][0] = 7;
        game.maze.currentFloor = static_cast<std::int16_t>(floor);
        LoadFloor(game);
        EXPECT_EQ(game.maze.floorWalls[0][0], 0) << floor;
        EXPECT_EQ(game.maze.floorDoors[0][0], 0) << floor;
    }
    // Ends off the maze at -1 rather than on floor 300, the last one loaded, before TearDown
    // checks the invariants.
    game.maze.currentFloor = -1;
}

TEST_F(FloorTest, TheEncounterListIsRebuiltForTheNewFloor) {
    AddEncounter(10, 101, 3);
    AddEncounter(11, 102, 8);
    AddEncounter(12, 103, 3);

    Load(3);
    // Only rows whose floor column matches are kept, in row order; the second load drops them and
    // keeps 102 alone.
    EXPECT_EQ(game.maze.encounters.entries, (std::vector<std::int16_t>{101, 103}));
    Load(8);
    EXPECT_EQ(game.maze.encounters.entries, (std::vector<std::int16_t>{102}));
}

TEST_F(FloorTest, MusicAndEncounterRateFollowTheFloor) {
    struct Case {
        int floor;
        int music;
        std::int16_t factor;
        std::int16_t base;
    };
    const Case cases[] = {
        {1, MusicScene::kMaze, 3, 50},
        {18, MusicScene::kMaze, 5, 0},
        {20, MusicScene::kMaze, 2, 80},
        {21, MusicScene::kMazeTopFloor, 2, 100},
    };
    for (const Case& c : cases) {
        Load(c.floor);
        EXPECT_EQ(game.maze.mazeMusicScene, c.music) << c.floor;
        EXPECT_EQ(game.maze.encounterStepFactor, c.factor) << c.floor;
        EXPECT_EQ(game.maze.encounterBase, c.base) << c.floor;
    }
    // Loading only records the scene in mazeMusicScene; nothing is played.
    EXPECT_TRUE(music.scenes.empty());  // the floor is prepared, not yet walked
}

TEST_F(FloorTest, ThePartysSkillsTakePartInTheEncounterRate) {
    Character& scout = testing::PutCharacter(game, 1, "斥候");
    scout.abilities[Ability::kNoEncounters] = 1;
    game.party.count = 1;
    game.party.members[1] = 1;

    // With a member holding the no-encounters ability, the rate loaded for floor 13 becomes factor
    // 1 and base 0.
    Load(13);

    EXPECT_EQ(game.maze.encounterStepFactor, 1);
    EXPECT_EQ(game.maze.encounterBase, 0);
}

}  // namespace
}  // namespace zem
