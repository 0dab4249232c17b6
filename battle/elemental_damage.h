#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/fighters.h"

namespace zem {

// Damage of an element, as spells, breaths and special attacks deal it.
struct ElementalHit {
    std::int32_t damage = 0;  // before the target's damage multipliers
    int index = 0;            // resistance index 1..33
    int secondIndex = 0;      // a second resistance index, 0 for none
    int followUp = 0;         // effect index inflicted after a hit that lands, 0 for none
    bool noReflect = false;   // a reflection counts as resisted
};

// The elemental-damage rule. A target gone or hiding is spared. The damage is scaled by the
// target's multipliers and rolled against its resistances; magic is turned back by ability 35
// (for index 2), and any hit by a magic reflection, which is used up. A hit that lands takes hit
// points (a monster that falls dies by the monster-death rule) and may bring the follow-up effect,
// at 100 % with the luck check; a reflection hurts `source` instead (when there is one); an
// absorbed hit heals the target. Returns the messages shown, each opening with `sourceText` and a
// line break.
std::vector<std::string> ElementalDamage(Battle& battle, const std::string& sourceText,
                                         const ElementalHit& hit, const Fighter& source,
                                         const Fighter& target);

}  // namespace zem
