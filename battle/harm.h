#pragma once

#include <cstdint>
#include <string>

#include "battle/fighters.h"

namespace zem {

// The monster number a party member's double carries: past the monster table, so that killing it
// counts in no tally.
inline constexpr std::int32_t kDoubleMonsterNumber = kMonsterCount;

// A monster has just fallen: what it was worth goes into the battle's totals, the save's kill
// tally of its kind grows, and `killer` (none for a storm) marks one more kill. It is left with
// no hit points and no condition but dead.
void CountMonsterDeath(Battle& battle, Character& monster, Character* killer);

// A living monster dies and is counted. Returns the text "<name>は\n死んだ・・・"; a monster
// already dead stays as it is, counted once, and says nothing.
std::string KillMonster(Battle& battle, Character& monster, Character* killer);

// `victim` loses `amount` hit points by the ordinary damage rule; a monster that falls dies by
// KillMonster, credited to `source`. Returns the damage text (and the death's).
std::string Harm(Battle& battle, const Fighter& victim, std::int32_t amount, const Fighter& source);

// A member or a monster dies outright (a beheading, a fatal effect): the monster by KillMonster,
// the member by the character rules. Returns the death's text.
std::string Slay(Battle& battle, const Fighter& victim, const Fighter& killer);

}  // namespace zem
