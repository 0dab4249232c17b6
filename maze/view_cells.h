#pragma once

#include <array>
#include <cstdint>

#include "game/game.h"

namespace zem {

// The picture shows 16 squares in four rows, from three squares ahead to the party's own row: five
// squares wide in the two far rows, three in the two near ones. Cells are numbered 1..16 from the
// far left to the near right; cell 15 is the party's own square.
inline constexpr int kViewCells = 16;
inline constexpr int kOwnCell = 15;

// Where a cell's square lies from a party facing north, and where the cell shows in the picture:
// its near face (the edge closest to the viewer) and its far face (where a front wall stands), in
// the picture's drawing units.
struct ViewCell {
    int lateral;  // squares to the right, negative to the left
    int forward;  // squares ahead, negative
    float nearLeft;
    float farLeft;
    float nearRight;
    float farRight;
    float farTop;
    float nearTop;
    float farBottom;
    float nearBottom;
};

// `cell` is 1..16.
const ViewCell& GetViewCell(int cell);

// One row of cells, far to near, and how far the frame of a door stands in from a front wall there.
struct ViewRow {
    int firstCell;
    int lastCell;
    float doorInset;

    int MiddleCell() const { return (firstCell + lastCell) / 2; }
};

inline constexpr std::array<ViewRow, 4> kViewRows{
    {{1, 5, 5}, {6, 10, 10}, {11, 13, 20}, {14, 16, 32}}};

// The sides of a square as the party sees it.
namespace ViewSide {
inline constexpr std::int16_t kFront = 1;  // facing away from the party
inline constexpr std::int16_t kRight = 2;
inline constexpr std::int16_t kNear = 4;
inline constexpr std::int16_t kLeft = 8;
}  // namespace ViewSide

// What the party sees of one square: its walls and doors turned into ViewSide bits, and its
// attributes.
struct ViewCellValues {
    std::int16_t walls = 0;
    std::int16_t doors = 0;
    std::int16_t attribute = 0;

    bool Dark() const { return (attribute & MazePlanes::kDark) != 0; }
};

// The square (x, y) of the current floor, its sides turned for the facing the multiplier stands
// for (1 north, 8 east, 4 south, 2 west). The coordinates wrap around the floor.
ViewCellValues LoadViewCell(const Game& game, int x, int y, int multiplier);

// Every cell for the party's square and facing, indexed by cell number − 1.
std::array<ViewCellValues, kViewCells> LoadViewCells(const Game& game);

}  // namespace zem
