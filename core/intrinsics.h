#pragma once

#include "core/character.h"

namespace zem {

// The first step of every recomputation of a character's derived values: battle values back to
// neutral, then what the class and the race bring by nature (the race's armour class, the ninja's
// mark, the samurai's courage, resistances and weaknesses).
void ApplyRaceAndClassIntrinsics(Character& character);

}  // namespace zem
