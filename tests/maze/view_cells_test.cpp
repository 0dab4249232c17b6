#include <gtest/gtest.h>

#include "maze/view_cells.h"
#include "tests/support/recording_music.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::ScriptedUi;

constexpr int kFloor = 3;
// An attribute bit the picture ignores, to tell squares apart.
constexpr std::int16_t kMark = 0x40;

class ViewCellsTest : public ::testing::Test {
  protected:
    ViewCellsTest() { game.maze.currentFloor = kFloor; }

    void Mark(int x, int y) {
        game.database.maze.attributes[MazePlanes::AttributeIndex(kFloor, x, y)] = kMark;
    }
    // The cells, 1..16, that show the marked square.
    std::vector<int> MarkedCells() const {
        std::vector<int> cells;
        const std::array<ViewCellValues, kViewCells> values = LoadViewCells(game);
        for (int cell = 1; cell <= kViewCells; ++cell) {
            if (values[cell - 1].attribute == kMark)
                cells.push_back(cell);
        }
        return cells;
    }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
};

struct TurnCase {
    std::int16_t sides;
    int multiplier;
    std::int16_t seen;
    friend void PrintTo(const TurnCase& c, std::ostream* out) {
        *out << "sides " << c.sides << " times " << c.multiplier;
    }
};

class ViewCellTurnTest : public ViewCellsTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ViewCellTurnTest, TurnsWallsAndDoorsSoThatTheFacedSideIsTheFront) {
    const TurnCase c = GetParam();
    game.maze.floorWalls[4][7] = c.sides;
    game.maze.floorDoors[4][7] = c.sides;

    const ViewCellValues values = LoadViewCell(game, 4, 7, c.multiplier);

    EXPECT_EQ(values.walls, c.seen);
    EXPECT_EQ(values.doors, c.seen);
}

INSTANTIATE_TEST_SUITE_P(
    Facings, ViewCellTurnTest,
    ::testing::Values(
        // Facing north nothing turns.
        TurnCase{MazePlanes::kNorth | MazePlanes::kWest, 1, ViewSide::kFront | ViewSide::kLeft},
        // Facing east the north side is on the left, the east side ahead, the south side on
        // the right and the west side behind.
        TurnCase{MazePlanes::kNorth, 8, ViewSide::kLeft},
        TurnCase{MazePlanes::kEast, 8, ViewSide::kFront},
        TurnCase{MazePlanes::kSouth, 8, ViewSide::kRight},
        TurnCase{MazePlanes::kWest, 8, ViewSide::kNear},
        TurnCase{MazePlanes::kNorth | MazePlanes::kSouth, 8, ViewSide::kLeft | ViewSide::kRight},
        // Facing south the north side is behind and the west side on the right.
        TurnCase{MazePlanes::kNorth | MazePlanes::kWest, 4, ViewSide::kNear | ViewSide::kRight},
        // Facing west the west side is ahead and the north side on the right.
        TurnCase{MazePlanes::kWest | MazePlanes::kNorth, 2, ViewSide::kFront | ViewSide::kRight},
        // Walled all round from every side.
        TurnCase{15, 8, 15}, TurnCase{15, 4, 15}, TurnCase{15, 2, 15}, TurnCase{0, 8, 0},
        // Bits above the four sides mean nothing; -1 has all four side bits.
        TurnCase{16, 1, 0}, TurnCase{16 | MazePlanes::kEast, 8, ViewSide::kFront},
        TurnCase{-1, 8, 15}));

TEST_F(ViewCellsTest, ReadsTheAttributeOfTheSameSquareAsItsWalls) {
    // The attribute plane runs x before y, the others y before x.
    game.database.maze.attributes[MazePlanes::AttributeIndex(kFloor, 2, 9)] = MazePlanes::kDark;
    game.database.maze.attributes[MazePlanes::AttributeIndex(kFloor, 9, 2)] = kMark;
    game.maze.floorWalls[2][9] = MazePlanes::kEast;

    const ViewCellValues values = LoadViewCell(game, 2, 9, 1);

    EXPECT_EQ(values.walls, ViewSide::kRight);
    EXPECT_EQ(values.attribute, MazePlanes::kDark);
    EXPECT_TRUE(values.Dark());
}

TEST_F(ViewCellsTest, WrapsCoordinatesAroundTheFloor) {
    game.maze.floorWalls[19][0] = MazePlanes::kNorth;
    game.maze.floorWalls[5][19] = MazePlanes::kEast;

    EXPECT_EQ(LoadViewCell(game, -1, 20, 1).walls, ViewSide::kFront);
    EXPECT_EQ(LoadViewCell(game, 45, -41, 1).walls, ViewSide::kRight);
}

struct FacingCase {
    std::int16_t facing;
    int markX;
    int markY;
    std::vector<int> cells;
    friend void PrintTo(const FacingCase& c, std::ostream* out) {
        *out << "facing " << c.facing << " square (" << c.markX << ", " << c.markY << ")";
    }
};

class ViewCellsFacingTest : public ViewCellsTest,
                            public ::testing::WithParamInterface<FacingCase> {};

// The party stands at (5, 5); the marked square shows in the cells given.
TEST_P(ViewCellsFacingTest, PlacesSquaresByTheFacing) {
    const FacingCase c = GetParam();
    game.maze.x = 5;
    game.maze.y = 5;
    game.maze.facing = c.facing;
    Mark(c.markX, c.markY);

    EXPECT_EQ(MarkedCells(), c.cells);
}

INSTANTIATE_TEST_SUITE_P(Squares, ViewCellsFacingTest,
                         ::testing::Values(
                             // One ahead and one to the right.
                             FacingCase{0, 6, 4, {13}}, FacingCase{1, 6, 6, {13}},
                             FacingCase{2, 4, 6, {13}}, FacingCase{3, 4, 4, {13}},
                             // Three ahead and two to the left.
                             FacingCase{0, 3, 2, {1}}, FacingCase{1, 8, 3, {1}},
                             FacingCase{2, 7, 8, {1}}, FacingCase{3, 2, 7, {1}},
                             // Beside the party on the left.
                             FacingCase{1, 5, 4, {14}},
                             // Behind the party: out of sight.
                             FacingCase{0, 5, 6, {}},
                             // A facing out of range turns as its remainder does.
                             FacingCase{5, 6, 6, {13}}, FacingCase{-1, 4, 4, {13}}));

TEST_F(ViewCellsTest, SeesAcrossTheEdgeOfTheFloor) {
    game.maze.x = 0;
    game.maze.y = 0;
    game.maze.facing = 0;
    Mark(0, 17);
    Mark(19, 18);
    Mark(1, 19);

    // Straight on three ahead, left two ahead and right one ahead.
    EXPECT_EQ(MarkedCells(), (std::vector<int>{3, 7, 13}));
}

TEST_F(ViewCellsTest, APositionOrFloorOutOfRangeReadsSafely) {
    game.maze.x = 25;
    game.maze.y = -15;
    game.maze.floorWalls[5][4] = MazePlanes::kNorth;
    for (std::int16_t floor : {0, -1, 22, 99}) {
        game.maze.currentFloor = floor;
        const std::array<ViewCellValues, kViewCells> values = LoadViewCells(game);
        EXPECT_EQ(values[11].walls, ViewSide::kFront) << floor;
        EXPECT_EQ(values[11].attribute, 0) << floor;
    }
}

}  // namespace
}  // namespace zem
