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

// Damage in battle: the damage rule of every character, and for a monster that falls the
// monster-death rule with `attacker` as its killer. Returns the damage text.
std::string DealDamage(Game& game, Character& victim, std::int32_t amount, Character* attacker,
                       ProblemSink& problems);

}  // namespace zem
