#pragma once

#include <array>
#include <cstdint>

#include "config/music.h"
#include "core/maze_planes.h"
#include "data/game_database.h"

namespace zem {

// Bits of the party magic, MazeState::magicFlags.
namespace PartyMagic {
inline constexpr std::int32_t kIdentify = 1;
inline constexpr std::int32_t kLevitation = 4;
inline constexpr std::int32_t kProtection = 64;
inline constexpr std::int32_t kGreatProtection = 128;
inline constexpr std::int32_t kCompass = 256;
}  // namespace PartyMagic

// One value per square of the current floor, indexed [x][y].
using FloorGrid = std::array<std::array<std::int16_t, MazePlanes::kSide>, MazePlanes::kSide>;

// Where the party is and what works on it in the maze.
struct MazeState {
    // -1 in town, 1..21 in the maze, 0 while a wiped-out party is brought back.
    std::int16_t currentFloor = -1;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t facing = 0;  // 0 north, 1 east, 2 south, 3 west
    std::int16_t previousX = 0;
    std::int16_t previousY = 0;
    // How the party came into the maze: 2 a new expedition, 0 a resumed one.
    std::int16_t arrivalMode = 0;
    std::int32_t stepsSinceEncounter = 0;
    // A step meets monsters when a d1400 falls below steps x factor + base.
    std::int16_t encounterStepFactor = 2;
    std::int16_t encounterBase = 50;
    std::int32_t magicFlags = 0;  // PartyMagic bits
    // The current floor's walls and doors, copied from the planes whenever the floor changes; the
    // movement rules read only these.
    FloorGrid floorWalls{};
    FloorGrid floorDoors{};
    FloorEncounterList encounters;
    // What plays while the party walks this floor.
    int mazeMusicScene = MusicScene::kMaze;
    // The maze inhabitant the party talks to (1..12), 0 when none.
    std::int16_t currentInhabitant = 0;
    // A square's script met an inhabitant: the maze opens the conversation next.
    bool conversationWaiting = false;
};

}  // namespace zem
