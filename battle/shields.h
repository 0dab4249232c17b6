#pragma once

#include <cstdint>

#include "battle/combatant.h"

namespace zem {

// The magic and breath shields over `side`.
SideShields& ShieldsOf(Game& game, Side side);

// One more shield, unless there are kMaxShields already; true when it was added.
bool AddShield(std::int16_t& shields);

}  // namespace zem
