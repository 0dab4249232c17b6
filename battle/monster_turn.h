#pragma once

#include "battle/fighters.h"

namespace zem {

// `monster` takes its turn: a d20 on its action table chooses nothing, a physical attack, a spell
// or a special attack. Afterwards it regenerates (when not above its maximum), may come out of
// hiding, and its initiative is spent.
void TakeMonsterTurn(Battle& battle, const Fighter& monster);

// The monster's physical attack: at a random group of the monster list while its mind is not its
// own, else at the party member it chooses; a friend may cover a badly wounded target, a fallen
// one may come back from Valhalla or be avenged, and a survivor may strike back.
void MonsterPhysicalAttack(Battle& battle, const Fighter& monster);

}  // namespace zem
