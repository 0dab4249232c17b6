#pragma once

#include "game/game.h"

namespace zem {

// Sets the current floor's encounter parameters (step factor and base) from the floor and the
// party's skills: ability 14 keeps monsters away, 59 doubles and 43 triples the base.
void ComputeEncounterParameters(Game& game);

}  // namespace zem
