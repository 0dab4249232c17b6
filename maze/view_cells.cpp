#include "maze/view_cells.h"

namespace zem {
namespace {

constexpr std::int16_t kAllSides = 15;

// Cell by cell, 1..16. The perspective narrows towards the vanishing point at the middle of the
// picture, so the far rows are small and the near row runs off both edges.
constexpr std::array<ViewCell, kViewCells> kCells{{
    // lateral forward  nearLeft farLeft nearRight farRight  farTop nearTop farBottom nearBottom
    {-2, -3, 10, 60, 50, 80, 100, 90, 120, 130},
    {-1, -3, 50, 80, 90, 100, 100, 90, 120, 130},
    {0, -3, 90, 100, 130, 120, 100, 90, 120, 130},
    {1, -3, 130, 120, 170, 140, 100, 90, 120, 130},
    {2, -3, 170, 140, 210, 160, 100, 90, 120, 130},
    {-2, -2, -90, 10, -10, 50, 90, 70, 130, 150},
    {-1, -2, -10, 50, 70, 90, 90, 70, 130, 150},
    {0, -2, 70, 90, 150, 130, 90, 70, 130, 150},
    {1, -2, 150, 130, 230, 170, 90, 70, 130, 150},
    {2, -2, 230, 170, 310, 210, 90, 70, 130, 150},
    {-1, -1, -100, -10, 40, 70, 70, 40, 150, 180},
    {0, -1, 40, 70, 180, 150, 70, 40, 150, 180},
    {1, -1, 180, 150, 320, 230, 70, 40, 150, 180},
    {-1, 0, -220, -100, 0, 40, 40, 0, 180, 220},
    {0, 0, 0, 40, 220, 180, 40, 0, 180, 220},
    {1, 0, 220, 180, 440, 320, 40, 0, 180, 220},
}};

// How a cell's offsets turn into a square of the maze for each facing: the square lies at
// party + (lateral × xPerLateral + forward × xPerForward, lateral × yPerLateral + forward ×
// yPerForward). Multiplying a square's side bits by `multiplier` modulo 15 rotates them so that
// the side the party faces becomes ViewSide::kFront.
struct FacingTurn {
    int xPerLateral;
    int xPerForward;
    int yPerLateral;
    int yPerForward;
    int multiplier;
};

constexpr std::array<FacingTurn, 4> kFacingTurns{{
    {1, 0, 0, 1, 1},    // north
    {0, -1, 1, 0, 8},   // east
    {-1, 0, 0, -1, 4},  // south
    {0, 1, -1, 0, 2},   // west
}};

// Bits above the four sides mean nothing to the picture, as they mean nothing to a step.
std::int16_t TurnSides(std::int16_t sides, int multiplier) {
    const int known = sides & kAllSides;
    // Rotating all four sides would give 0; a square walled all round stays so.
    if (known == kAllSides)
        return kAllSides;
    return static_cast<std::int16_t>(known * multiplier % kAllSides);
}

}  // namespace

const ViewCell& GetViewCell(int cell) {
    return kCells[cell - 1];
}

ViewCellValues LoadViewCell(const Game& game, int x, int y, int multiplier) {
    const int squareX = MazePlanes::Wrap(x);
    const int squareY = MazePlanes::Wrap(y);
    return {TurnSides(game.maze.floorWalls[squareX][squareY], multiplier),
            TurnSides(game.maze.floorDoors[squareX][squareY], multiplier),
            game.database.maze.Attribute(game.maze.currentFloor, squareX, squareY)};
}

std::array<ViewCellValues, kViewCells> LoadViewCells(const Game& game) {
    const MazeState& maze = game.maze;
    // A facing out of range (a damaged save) reads as the one it wraps to.
    const FacingTurn& turn = kFacingTurns[maze.facing & 3];
    std::array<ViewCellValues, kViewCells> values;
    for (int cell = 1; cell <= kViewCells; ++cell) {
        const ViewCell& offsets = GetViewCell(cell);
        const int x =
            maze.x + offsets.lateral * turn.xPerLateral + offsets.forward * turn.xPerForward;
        const int y =
            maze.y + offsets.lateral * turn.yPerLateral + offsets.forward * turn.yPerForward;
        values[cell - 1] = LoadViewCell(game, x, y, turn.multiplier);
    }
    return values;
}

}  // namespace zem
