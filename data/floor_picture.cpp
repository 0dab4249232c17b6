/*
 * Renders one maze floor into an RGB image, square by square in row order. Each square is first
 * filled with a colour chosen from its wall, door and attribute bits, and then its own sides are
 * painted over its edge pixels. Because the sides come after the fill, edge pixels show the side
 * where one is set and the fill colour where the side is open.
 */
#include "data/floor_picture.h"

namespace zem {
namespace {

using namespace FloorPicture;

constexpr std::int16_t kAllSides =
    MazePlanes::kNorth | MazePlanes::kEast | MazePlanes::kSouth | MazePlanes::kWest;

Rgb SquareColour(std::int16_t walls, std::int16_t doors, std::int16_t attributes) {
    // Rock needs all four wall bits and no door bit at all; a square walled on four sides with a
    // door on one of them is drawn as floor.
    if ((walls & kAllSides) == kAllSides && doors == 0)
        return kRock;
    const bool dark = (attributes & MazePlanes::kDark) != 0;
    const bool noTeleport = (attributes & MazePlanes::kNoTeleport) != 0;
    // Dark picks the darker pair of colours and no-teleport picks the variant within the pair,
    // which gives four floor colours.
    if (dark)
        return noTeleport ? kDarkNoTeleport : kDark;
    return noTeleport ? kNoTeleport : kFloor;
}

// A door bit without the wall bit is a hidden door, which the game shows as a wall.
const Rgb* SideColour(std::int16_t walls, std::int16_t doors, std::int16_t bit) {
    // A null result means the side is open, so the caller leaves the fill colour there.
    const bool wall = (walls & bit) != 0;
    if ((doors & bit) != 0)
        return wall ? &kDoor : &kHiddenDoor;
    return wall ? &kWall : nullptr;
}

void FillSquare(RgbImage& image, int left, int top, Rgb colour) {
    for (int y = top; y < top + kSquarePixels; ++y) {
        for (int x = left; x < left + kSquarePixels; ++x)
            image.Set(x, y, colour);
    }
}

// Corner pixels are written by two sides and the later write wins: top-left goes to west,
// top-right to north (written at the last i, after east at i = 0), and bottom-right to east.
void DrawSides(RgbImage& image, int left, int top, std::int16_t walls, std::int16_t doors) {
    constexpr int kLast = kSquarePixels - 1;
    for (int i = 0; i < kSquarePixels; ++i) {
        if (const Rgb* north = SideColour(walls, doors, MazePlanes::kNorth))
            image.Set(left + i, top, *north);
        if (const Rgb* south = SideColour(walls, doors, MazePlanes::kSouth))
            image.Set(left + i, top + kLast, *south);
        if (const Rgb* west = SideColour(walls, doors, MazePlanes::kWest))
            image.Set(left, top + i, *west);
        if (const Rgb* east = SideColour(walls, doors, MazePlanes::kEast))
            image.Set(left + kLast, top + i, *east);
    }
}

}  // namespace

RgbImage DrawFloorPicture(const MazePlanes& planes, int floor) {
    // Every pixel is filled again below, since the image is exactly kSide squares of kSquarePixels
    // on each axis.
    RgbImage image(kPixels, kPixels, kFloor);
    for (int y = 0; y < MazePlanes::kSide; ++y) {
        for (int x = 0; x < MazePlanes::kSide; ++x) {
            const std::int16_t walls = planes.Wall(floor, x, y);
            const std::int16_t doors = planes.Door(floor, x, y);
            // Square x = 3 starts at pixel column 48.
            const int left = x * kSquarePixels;
            const int top = y * kSquarePixels;
            FillSquare(image, left, top, SquareColour(walls, doors, planes.Attribute(floor, x, y)));
            DrawSides(image, left, top, walls, doors);
        }
    }
    return image;
}

}  // namespace zem
