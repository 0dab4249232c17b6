#pragma once

#include "battle/round_result.h"

namespace zem {

struct Battle;

// The party has won: the experience (scaled by how quickly the battle was won) and the gold are
// shared, a few abilities heal, cure or raise the party, the battle is left, and the monsters may
// leave a chest (MainMode::kChest, with its level and record in the battle state) when something
// was killed.
VictoryResult ClaimVictory(Battle& battle);

}  // namespace zem
