#pragma once

namespace zem {

struct Battle;

// The party's commands besides fighting, spells and items, carried out on the turn of the member
// at `position`: hiding, throwing coins, dispelling, searching a pocket and seeing through;
// stealing and breath are still to come, and their turn passes with nothing happening.
void CarryOutSpecialAction(Battle& battle, int position);

}  // namespace zem
