#pragma once

namespace zem {

struct Battle;

// The party's commands besides fighting, spells and items, carried out on the turn of the member
// at `position`: hiding, throwing coins, dispelling, searching a pocket, seeing through, stealing
// and breath.
void CarryOutSpecialAction(Battle& battle, int position);

}  // namespace zem
