#pragma once

#include <vector>

#include "game/game.h"

namespace zem {

// The party-order panel's list after a move: the roster slots in marching order and the line the
// moved member now stands on, so that it stays selected.
struct PartyOrderMove {
    std::vector<int> order;
    int index = 0;
};

// Moves the member on line `index` (0-based) one line up; the top member goes to the bottom. An
// index outside the list leaves it as it is.
PartyOrderMove MoveUp(const std::vector<int>& order, int index);

// Moves the member on line `index` one line down; the bottom member goes to the top.
PartyOrderMove MoveDown(const std::vector<int>& order, int index);

// Gives the party the marching order of `rosterSlots` (front first) and rebuilds it. Slots that are
// not current party members are skipped, so that nobody outside the party has a position changed.
void ApplyPartyOrder(Game& game, const std::vector<int>& rosterSlots);

}  // namespace zem
