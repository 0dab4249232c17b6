#pragma once

#include <string>

#include "game/game.h"

namespace zem {

// Describes every broken rule of the game state (party slots that point at empty or foreign roster
// slots, counts out of bounds, a scene value that cannot be), "" when the state is sound. Tests and
// debug builds run it after each rule.
std::string CheckInvariants(const Game& game);

}  // namespace zem
