#pragma once

#include "game/game.h"

namespace zem {

// The chest's treasure goes to the party: one to three items (four with ability 93) of a level up
// to the chest's, drawn from every item that a chest may hold, each unidentified to the first
// member with room (marked when that member cannot use it) and counted as found. A full party
// loses them, and is told so.
void HandOutChestItems(Game& game);

// A chest opened without mishap pays the member at `openerPosition` 25 times its value in gold.
void PayChestGold(Game& game, int openerPosition);

}  // namespace zem
