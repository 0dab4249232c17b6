#pragma once

namespace zem {

struct Battle;

// The party's commands besides fighting, spells and items, carried out on the turn of the member
// at `position`: hiding, throwing coins, dispelling, searching a pocket, seeing through and
// stealing; breath is still to come, and its turn passes with nothing happening.
void CarryOutSpecialAction(Battle& battle, int position);

}  // namespace zem
