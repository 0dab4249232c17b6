#pragma once

#include "game/game.h"

namespace zem {

// Sets the current floor's encounter parameters (step factor and base) from the floor and the
// party's skills: Ability::kNoEncounters keeps monsters away, kDoubleEncounters doubles and
// kTripleEncounters triples the base.
void ComputeEncounterParameters(Game& game);

}  // namespace zem
