#pragma once

#include "game/game.h"

namespace zem {

// Whether monsters meet the party on this step: a d1400 below the steps walked since the last
// encounter times the floor's step factor, plus the floor's base. The count starts again after an
// encounter and grows by one step otherwise, so the longer the walk, the likelier the meeting.
bool RollEncounter(Game& game);

}  // namespace zem
