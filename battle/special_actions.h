#pragma once

#include "battle/round_result.h"

namespace zem {

struct Battle;

// The party's commands besides fighting, spells and items (dispel, hide, breath, steal, search a
// pocket, see through, throw coins), carried out on the member's turn. They come with the special
// actions; until then the turn passes and nothing happens.
void CarryOutSpecialAction(Battle& battle, int position);

// "R)逃げる", decided at once when the player chooses it: an escape leaves the battle (kFled), a
// failure gives the monsters a free round. Flight comes with the special actions; until then
// nothing happens and the party gives its commands again (no round is resolved).
RoundResult TryToRun(Battle& battle);

}  // namespace zem
