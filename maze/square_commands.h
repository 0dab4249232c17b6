#pragma once

#include "game/game.h"
#include "maze/square_events.h"
#include "maze/step_outcome.h"

namespace zem {

// U: a member chosen by the player uses one of its items on the party's square. Backing out of
// either choice does nothing. The square may answer with a fixed battle.
StepOutcome UseItemOnSquare(Game& game, SquareEvents& events);

// F: the party searches its square, which may answer with a fixed battle.
StepOutcome SearchTheSquare(Game& game, SquareEvents& events);

}  // namespace zem
