#pragma once

#include <string>

#include "battle/fighters.h"

namespace zem {

// An effect one fighter may put on another: a condition, or death for effect 31.
struct Affliction {
    int effect = 0;  // effect index 15..33 (sleep .. loss)
    int chance = 100;
    bool luckCheck = false;  // the target's luck may shake it off
    int secondIndex = 0;     // a further resistance that may stop it, 0 for none
};

// The inflict-effect rule. Nothing happens to a target that is gone or hiding, nor when the chance
// fails (a chance of 0 or less fails without a die); otherwise the target resists (by luck, by its
// resistances, or by its status protection) or takes the effect. Death (effect 31) kills by the
// monster-death rule or the character rules, and a monster turned to ashes or lost dies as well,
// credited to `source`. Returns the message shown: `sourceText`, a line break and what befell the
// target; "" when nothing happened.
std::string InflictEffect(Battle& battle, const std::string& sourceText, const Fighter& source,
                          const Fighter& target, const Affliction& affliction);

}  // namespace zem
