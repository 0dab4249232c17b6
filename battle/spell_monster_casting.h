#pragma once

#include "battle/fighters.h"
#include "battle/spell_outcome.h"

namespace zem {

// A monster casts a spell of `school` 0..2 and `level` 1..9 (its action codes 2..28): unless a
// party member's spell seal stops it, one of the spells 1..81 of that school and level that
// monsters may cast is picked at random; a silenced monster only moves its lips. Its harm goes to
// the party and its help to the monsters. After its damage spell, members who know how strike
// back at it with a physical attack of their main-hand weapon.
SpellOutcome CastMonsterSpell(Battle& battle, const Fighter& monster, int school, int level);

}  // namespace zem
