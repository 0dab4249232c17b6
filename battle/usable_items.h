#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace zem {

// One line of the items a member may use in battle: its text and the item it uses.
struct ItemLine {
    std::string text;
    int item = 0;

    friend bool operator==(const ItemLine&, const ItemLine&) = default;
};

// The member's items that cast a spell when used, in slot order, each by its unidentified name
// while its slot is not identified. Instruments and amulets work only for a member who has
// mastered them (ability 47 or 44 at -1).
std::vector<ItemLine> UsableItems(const Game& game, const Character& member);

}  // namespace zem
