#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/maze_planes.h"

namespace zem {

// One floor of the maze drawn as text, 41 lines of 61 characters (trailing spaces may be left out):
//
//   +--+--+--+    lines 1, 3, ..., 41: the sides between rows of squares. A "+" post at every
//   |  |d    D    third column; between two posts "  " open, "--" wall, "DD" door, "HH" hidden
//   +  +HH+--+    door (a door drawn in the game as a plain wall).
//                 lines 2, 4, ..., 40: the squares of row y = 0..19, west to east. At every third
//                 column a side: " " open, "|" wall, "D" door, "H" hidden door; between two sides
//                 the square's two marks, each " " or "." (nothing), "d" (dark) or "t"
//                 (teleportation cannot reach it).
//
// Every side is drawn once, so the two squares that share it always agree. The maze wraps around:
// the first and last side lines are the same sides (north of y = 0, south of y = 19), and so are
// the first and last side columns; each pair must be drawn alike. Lines starting with "#" are
// comments.
struct DrawingError {
    int line = 0;
    std::string text;
};

// Reads the drawing into the wall, door and attribute planes of `floor`. Nothing is written when
// the drawing has errors.
std::vector<DrawingError> ReadFloorDrawing(std::string_view drawing, int floor, MazePlanes& planes);

// Draws `floor` as ReadFloorDrawing reads it, without trailing spaces. Each side is drawn as the
// squares on either side of it hold it; where they disagree (a wall seen from one side only), the
// closed side is drawn rather than the open one, else the side as the square north or west of it
// holds it. Bits beyond the four sides, and attributes besides dark and no teleport, are not drawn.
std::string WriteFloorDrawing(const MazePlanes& planes, int floor);

// The planes the drawing of `floor` gives back: what a floor's drawing shows of it.
MazePlanes DrawnPlanes(const MazePlanes& planes, int floor);

struct SquarePosition {
    int x = 0;
    int y = 0;
    friend bool operator==(const SquarePosition&, const SquarePosition&) = default;
};

// The squares of `floor` that differ between `a` and `b` in any plane, row by row.
std::vector<SquarePosition> DifferingSquares(const MazePlanes& a, const MazePlanes& b, int floor);

}  // namespace zem
