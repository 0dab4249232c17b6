#pragma once

#include <array>
#include <cstdint>

namespace zem {

// The three maze planes of the database: one Int16 per square of floors 0..21, 20 x 20 squares
// each. Walls and doors are indexed floor + 22 y + 440 x, attributes floor + 22 x + 440 y; the
// accessors hide the two orders.
struct MazePlanes {
    static constexpr int kFloors = 22;
    static constexpr int kSide = 20;
    static constexpr int kValues = kFloors * kSide * kSide;

    // Side bits of walls and doors.
    static constexpr std::int16_t kNorth = 1;
    static constexpr std::int16_t kEast = 2;
    static constexpr std::int16_t kSouth = 4;
    static constexpr std::int16_t kWest = 8;
    // Attribute bits.
    static constexpr std::int16_t kDark = 1;
    static constexpr std::int16_t kNoTeleport = 2;

    static constexpr bool Contains(int floor, int x, int y) {
        return floor >= 0 && floor < kFloors && x >= 0 && x < kSide && y >= 0 && y < kSide;
    }
    // Both coordinates wrap around: a step east from x 19 arrives at x 0, one north from y 0 at
    // y 19.
    static constexpr std::int16_t Wrap(int coordinate) {
        return static_cast<std::int16_t>((coordinate % kSide + kSide) % kSide);
    }
    static constexpr int WallIndex(int floor, int x, int y) { return floor + 22 * y + 440 * x; }
    static constexpr int AttributeIndex(int floor, int x, int y) {
        return floor + 22 * x + 440 * y;
    }

    // Values outside the maze read as 0.
    std::int16_t Wall(int floor, int x, int y) const { return Read(walls, floor, x, y, WallIndex); }
    std::int16_t Door(int floor, int x, int y) const { return Read(doors, floor, x, y, WallIndex); }
    std::int16_t Attribute(int floor, int x, int y) const {
        return Read(attributes, floor, x, y, AttributeIndex);
    }

    std::array<std::int16_t, kValues> walls{};
    std::array<std::int16_t, kValues> doors{};
    std::array<std::int16_t, kValues> attributes{};

  private:
    static std::int16_t Read(const std::array<std::int16_t, kValues>& plane, int floor, int x,
                             int y, int (*index)(int, int, int)) {
        return Contains(floor, x, y) ? plane[index(floor, x, y)] : 0;
    }
};

}  // namespace zem
