#pragma once

#include <cstdint>
#include <string>

#include "battle/fighters.h"

// Hit points lost and regained in battle, and the deaths they bring.

namespace zem {

// The monster number a party member's double carries: past the monster table, so that killing it
// counts in no tally.
inline constexpr std::int32_t kDoubleMonsterNumber = kMonsterCount;

// The monster-death rule for a monster that has just fallen: what it was worth goes into the
// battle's totals, the save's kill tally of its kind grows, and `killer` (nullptr when nobody
// earns the kill) marks one more kill. It is left with no hit points and no condition but dead.
void CountMonsterDeath(Battle& battle, Character& monster, Character* killer);

// A living monster dies and is counted. Returns "<name>は\n死んだ・・・"; a monster already dead
// stays as it is, counted once, and says nothing.
std::string KillMonster(Battle& battle, Character& monster, Character* killer);

// `victim` loses `amount` hit points by the ordinary damage rule; a monster that falls dies by the
// monster-death rule, credited to `source` (none for nobody). Returns the damage text (with the
// death's).
std::string DealDamage(Battle& battle, const Fighter& victim, std::int32_t amount,
                       const Fighter& source);

// A member or a monster dies outright (a fatal effect): the monster by KillMonster, the member by
// the character rules. Returns the death's text.
std::string Slay(Battle& battle, const Fighter& victim, const Fighter& killer);

// `character` regains `amount` hit points up to its maximum; one already at or above it (a
// monster that regenerated past it) keeps what it has.
void Restore(Character& character, std::int32_t amount);

}  // namespace zem
