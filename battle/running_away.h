#pragma once

#include "battle/round_result.h"

namespace zem {

struct Battle;

// "R)逃げる", decided at once when the member whose command is being entered chooses it: a roll
// of the member's agility above 4 takes the party one step back to the square it came from and
// out of the battle, without rewards (kFled); otherwise the monsters get a free round. Nobody
// escapes from a group of level 37 or more.
RoundResult TryToRun(Battle& battle);

}  // namespace zem
