#pragma once

#include "game/game.h"

namespace zem {

// The party becomes every used roster slot that stands on the current floor with the current party
// number, in roster order; incapacitated members move behind the able ones, and positions are
// renumbered 1..count.
void RebuildParty(Game& game);

// Conditions that keep a member from fighting: asleep, paralysed, afraid, frozen, shocked, carrot,
// stoned, dead, ashes, lost.
inline constexpr std::int32_t kIncapacitatingConditions = 0x1E837;

}  // namespace zem
