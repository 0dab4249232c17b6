#pragma once

#include <string_view>

#include "battle/spell_outcome.h"

namespace zem {

// Party members casting in battle, by spell or by item.

// The spell entry a typed name casts in battle: the first of entries 1..99 with that name, in any
// case; 0 when none has it (the cast then fails in the round, costing nothing).
int FindBattleSpell(const Game& game, std::string_view typed);

// The spell entry an item casts: the first entry 1..100 whose own number is the item's spell
// field (less 2000 for an alchemy spell the item holds); 0 for none, or for an item outside the
// table.
int ItemSpellEntry(const GameDatabase& database, int item);

// A party member's spell (actions 2 and 1024): spell entry `spell`, 0 when the typed name matched
// nothing. `target` is the monster group 1..4 for the spells aimed at monsters, the party
// position 1..count for a spell on one member, and is not read otherwise. A spell that may be
// cast in battle costs one spell point of its school and level (an alchemy spell: the caster's
// level and the ingredients of its recipe), paid even when silence keeps the spell from sounding.
SpellOutcome CastPartySpell(Battle& battle, int casterPosition, int spell, int target);

// A party member uses `item` in battle (action 4): the spell it carries, at `target` as above.
// The item may be used up by its break chance, leaving its successor item in its place.
SpellOutcome UseItemSpell(Battle& battle, int userPosition, int item, int target);

}  // namespace zem
