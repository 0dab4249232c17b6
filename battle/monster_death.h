#pragma once

#include <string>

#include "battle/problem_sink.h"
#include "game/game.h"

namespace zem {

// The monster-death rule. A killed monster's experience, gold and level go to the battle's
// totals, the kill tally of its kind and its killer's count of kills grow by one, and it stays
// exactly dead with no hit points. `killer` is nullptr when nobody earns the kill.
void CreditMonsterDeath(Game& game, Character& monster, Character* killer, ProblemSink& problems);

// The same for a monster that something other than damage kills; returns "<name>は\n死んだ・・・".
std::string KillMonster(Game& game, Character& monster, Character* killer, ProblemSink& problems);

}  // namespace zem
