#pragma once

#include <cstdint>

#include "battle/fighters.h"

namespace zem {

// The magic and breath shields over the side `who` fights on.
SideShields& ShieldsOver(Game& game, const Fighter& who);

// One more shield, unless there are kMaxShields already; true when it was added.
bool AddShield(std::int16_t& shields);

}  // namespace zem
