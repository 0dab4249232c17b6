#pragma once

#include "game/game.h"

namespace zem {

// The longest range among the items the member holds in its main hand (identified, nothing else
// on the slot); 0 without one.
int MainHandRange(const Game& game, const Character& member);

// Whether the member at party position `position` may fight from there: a back-row member needs
// a main-hand weapon that reaches past the front row.
bool ReachesFromPosition(const Game& game, const Character& member, int position);

// Whether the member's main-hand weapon reaches the third and fourth lines of the monster list
// from party position `position`: range 2 from the front row, 3 from the back row.
bool ReachesFarGroups(const Game& game, const Character& member, int position);

}  // namespace zem
