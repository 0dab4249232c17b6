#pragma once

#include "core/maze_planes.h"
#include "data/png_image.h"

namespace zem {

// A map of one maze floor as a picture, for looking at a floor outside the game.
namespace FloorPicture {
inline constexpr int kSquarePixels = 16;  // each square is this many pixels wide and high
inline constexpr int kPixels = MazePlanes::kSide * kSquarePixels;

inline constexpr Rgb kFloor{255, 255, 255};
inline constexpr Rgb kDark{150, 150, 150};
inline constexpr Rgb kNoTeleport{200, 220, 255};
inline constexpr Rgb kDarkNoTeleport{120, 135, 170};
inline constexpr Rgb kRock{60, 60, 60};
inline constexpr Rgb kWall{0, 0, 0};
inline constexpr Rgb kDoor{200, 120, 0};
inline constexpr Rgb kHiddenDoor{220, 0, 0};
}  // namespace FloorPicture

// Square (x, y) fills the square of pixels from (16 x, 16 y), x to the east and y to the south;
// the colour tells dark squares, squares no teleport reaches and solid rock. Each square draws its
// own sides along its edge, one pixel wide, as a wall, a door or a hidden door, so a side both
// squares share shows two pixels wide and a side only one square has shows on its side alone.
RgbImage DrawFloorPicture(const MazePlanes& planes, int floor);

}  // namespace zem
