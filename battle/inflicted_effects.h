#pragma once

#include <string>

#include "battle/problem_sink.h"
#include "game/game.h"

namespace zem {

// An effect one fighter may put on another: a condition, or death for effect 31.
struct Affliction {
    int effect = 0;  // effect index 15..33 (sleep .. loss)
    int chance = 100;
    bool luckCheck = false;  // the target's luck may shake it off
    int secondIndex = 0;     // a further resistance that may stop it, 0 for none
};

// The inflict-effect rule. Nothing happens to a target that is out of the fight or hiding, nor when
// the chance fails; otherwise the target resists (by luck, by its resistances, or by its status
// protection) or takes the effect. Returns the message shown: `sourceText`, a line break and what
// befell the target; "" when nothing happened. `source` is credited with a monster it kills.
std::string InflictEffect(Game& game, const std::string& sourceText, Character& target,
                          const Affliction& affliction, Character* source, ProblemSink& problems);

}  // namespace zem
