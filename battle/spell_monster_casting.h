#pragma once

#include <functional>
#include <string>

#include "battle/problem_sink.h"
#include "battle/spell_outcome.h"

namespace zem {

// The round's physical attack of `attacker` on `defender` with the attacker's main-hand weapon;
// returns the attack's text.
using PhysicalAttack = std::function<std::string(Character& attacker, Character& defender)>;

// A monster casts a spell of `school` 0..2 and `level` 1..9 (its action codes 2..28): unless a
// party member's spell seal stops it, one of the spells 1..81 of that school and level that
// monsters may cast is picked at random; a silenced monster only moves its lips. Its harm goes to
// the party and its help to the monsters. After its damage spell, members who know how strike
// back with `strikeBack`; when that is empty, nobody strikes back.
SpellOutcome CastMonsterSpell(Game& game, Combatant monster, int school, int level,
                              const PhysicalAttack& strikeBack, ProblemSink& problems);

}  // namespace zem
