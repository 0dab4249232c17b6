#pragma once

#include "game/game.h"

namespace zem {

// The tower's floors run from the entrance floor up to the top floor.
inline constexpr std::int16_t kEntranceFloor = 1;
inline constexpr std::int16_t kTopFloor = 21;

// Prepares the current floor after it changes: its walls and doors, the encounters that may happen
// on it, the music of its corridors and how often monsters appear. A floor beyond the stored planes
// (a teleport gone wrong) reads as open squares.
void LoadFloor(Game& game);

}  // namespace zem
