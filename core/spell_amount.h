#pragma once

#include <cstdint>

#include "core/character.h"
#include "core/database_records.h"
#include "core/random.h"

namespace zem {

// The amount of every spell that heals or harms, by party or monster, in battle or not: the spell's
// dice (more of them for a practised caster), weakened by `shields` (0..3) of the target's side,
// then strengthened or softened by the caster's and the target's abilities.
std::int32_t SpellAmount(const Character& caster, const Character& target, const SpellDef& spell,
                         int shields, Random& random);

// The extra dice Ability::kExtraDice gives a caster of this class and level.
int ExtraSpellDice(std::int32_t classBit, std::int32_t level);

}  // namespace zem
