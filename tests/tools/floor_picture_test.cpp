/*
 * Checks that DrawFloorPicture turns one floor of MazePlanes into an image in which each square is
 * kSquarePixels wide, its inside coloured by its attributes and each of its four sides by its wall
 * and door bits. SetSquare fills the three planes for one square on floor kMazeFloor, the picture
 * is drawn once, and a table of sample pixels is compared with the expected colours.
 */
#include "data/floor_picture.h"

#include <gtest/gtest.h>

namespace zem {
namespace {

using namespace FloorPicture;

constexpr int kMazeFloor = 4;
// kMiddle and kLast pick the centre pixel and the final pixel of a square along one axis, so a
// sample at offset kLast lands on the east or south edge and one at offset 0 on the west or north
// edge.
constexpr int kMiddle = kSquarePixels / 2;
constexpr int kLast = kSquarePixels - 1;

// Walls and doors share WallIndex while attributes use AttributeIndex, so the two indexings must
// not be swapped; each value is narrowed to the planes' 16-bit words.
void SetSquare(MazePlanes& planes, int x, int y, int walls, int doors, int attributes) {
    planes.walls[MazePlanes::WallIndex(kMazeFloor, x, y)] = static_cast<std::int16_t>(walls);
    planes.doors[MazePlanes::WallIndex(kMazeFloor, x, y)] = static_cast<std::int16_t>(doors);
    planes.attributes[MazePlanes::AttributeIndex(kMazeFloor, x, y)] =
        static_cast<std::int16_t>(attributes);
}

TEST(FloorPicture, SidesAndSquaresShowInTheirOwnColours) {
    MazePlanes planes;
    // Square (2, 3): a wall north, a door east, a hidden door south, open to the west; dark.
    SetSquare(planes, 2, 3, MazePlanes::kNorth | MazePlanes::kEast,
              MazePlanes::kEast | MazePlanes::kSouth, MazePlanes::kDark);
    SetSquare(planes, 5, 3, 15, 0, 0);                       // solid rock
    SetSquare(planes, 7, 3, 0, 0, MazePlanes::kNoTeleport);  // no teleport reaches it
    SetSquare(planes, 9, 3, 0, 0, 3);                        // both
    // (12, 3) has a wall to the east that (13, 3) does not share.
    SetSquare(planes, 12, 3, MazePlanes::kEast, 0, 0);
    const RgbImage picture = DrawFloorPicture(planes, kMazeFloor);
    ASSERT_EQ(picture.Width(), kPixels);
    ASSERT_EQ(picture.Height(), kPixels);

    struct Pixel {
        const char* what;
        int x;  // in pixels
        int y;
        Rgb colour;
    };
    // Row 3 of squares starts at pixel 3 * kSquarePixels, and every sample but the last sits in
    // that row.
    const int top = 3 * kSquarePixels;
    // Square (12, 3)'s east edge is column 12 * kSquarePixels + kLast and (13, 3)'s west edge is
    // the very next column, so the pair shows a side is drawn only from the bits of the square
    // that holds it; pixel (0, 0) is the corner of a square with no bits set.
    const Pixel pixels[] = {
        {"wall north", 2 * kSquarePixels + kMiddle, top, kWall},
        {"door east", 2 * kSquarePixels + kLast, top + kMiddle, kDoor},
        {"hidden door south", 2 * kSquarePixels + kMiddle, top + kLast, kHiddenDoor},
        {"open west", 2 * kSquarePixels, top + kMiddle, kDark},
        {"dark inside", 2 * kSquarePixels + kMiddle, top + kMiddle, kDark},
        {"rock", 5 * kSquarePixels + kMiddle, top + kMiddle, kRock},
        {"no teleport", 7 * kSquarePixels + kMiddle, top + kMiddle, kNoTeleport},
        {"dark and no teleport", 9 * kSquarePixels + kMiddle, top + kMiddle, kDarkNoTeleport},
        {"one-sided wall on its side", 12 * kSquarePixels + kLast, top + kMiddle, kWall},
        {"one-sided wall from the other side", 13 * kSquarePixels, top + kMiddle, kFloor},
        {"empty square", 0, 0, kFloor},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(picture.At(p.x, p.y), p.colour) << p.what;
}

}  // namespace
}  // namespace zem
