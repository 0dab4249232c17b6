#pragma once

#include <string>
#include <vector>

#include "battle/fighters.h"

namespace zem {

// `attacker` strikes at `defender` with `weapon` (an item number; 0 for bare hands, and always 0
// for a monster, which fights with its own dice): a roll of hits and their damage, the defender's
// resistance, reflection or absorption, the hit roll, blocking, then what a hit brings (drain,
// touch or weapon effects, level drain, beheading, critical hits). Adds the texts to show to
// `texts`: one for the attack, and one more for a death it causes.
void PhysicalAttack(Battle& battle, const Fighter& attacker, const Fighter& defender, int weapon,
                    std::vector<std::string>& texts);

}  // namespace zem
