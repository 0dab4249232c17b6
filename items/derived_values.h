#pragma once

#include "data/game_database.h"

namespace zem {

// Recomputes what a character's nature and equipment give it: the race and class intrinsics, the
// armour class and regeneration of what it wears, its swings per round, and the resistances of the
// skills it holds. `ac` is left alone: it also carries the party's protection magic, which the
// status display adds to `baseAC`.
void RecomputeDerivedValues(const GameDatabase& database, Character& character);

}  // namespace zem
