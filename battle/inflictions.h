#pragma once

#include <string>

#include "battle/fighters.h"

namespace zem {

// Adds `line` to a message on a line of its own.
void AppendLine(std::string& text, const std::string& line);

// Whether an effect must first get past the victim's luck (a d50 below its luck shrugs it off).
enum class LuckCheck { kNo, kYes };

// One try to inflict effect `effect` (resistance index 15..33: sleep .. loss) on `target` with
// `chance` percent. Nothing happens to a target that is gone or hidden, or when the chance fails
// (a chance of 0 or less fails without a roll). Otherwise the luck check, the resistance roll on
// `effect` (and on `secondIndex` when not 0) and status protection may resist it; else effect 31
// kills (credited to `source`) and every other effect adds its condition. The outcome goes on a
// line of its own after `text`: "<name>は\n眠らされた", or "<name>は\n抵抗した".
void InflictEffect(Battle& battle, std::string& text, const Fighter& source, const Fighter& target,
                   int effect, int chance, LuckCheck luck, int secondIndex = 0);

// Harm of an element (resistance index 1..14, with an optional second index) and what may follow.
struct ElementalHit {
    int amount = 0;  // before the target's damage multipliers; taken as 0 when negative
    int index = 0;
    int secondIndex = 0;     // 0 for none
    int followUp = 0;        // effect inflicted when the harm lands, 0 for none
    bool noReflect = false;  // a reflection counts as resisted
};

// `source` harms `target` with `hit`: nothing for a target that is gone or hidden; the damage is
// multiplied by the target's multipliers and rolled against its resistances (magic reflection,
// and ability 35 against magic, send it back to `source`). Each outcome goes on a line of its own
// after `text`.
void ElementalDamage(Battle& battle, std::string& text, const Fighter& source,
                     const Fighter& target, const ElementalHit& hit);

}  // namespace zem
