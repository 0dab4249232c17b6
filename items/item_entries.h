#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace zem {

// The encyclopedia-style entries of an item or a monster, shown by appraisal, the encyclopedia and
// the dictionary.
struct Entry {
    std::string title;
    std::vector<std::string> lines;

    friend bool operator==(const Entry&, const Entry&) = default;
};

// Title: the item's true name. Lines: its kind, whether it holds a spell (ＭＰ) and a hidden power
// (ＳＰ), the classes that may equip it, its armour class, regeneration, reach (when it has one),
// attacks and damage. A number outside the item table gives the title "？" and no lines.
Entry ItemEntry(const Game& game, int item);

// Title: the monster's true name. Lines: its figures, the effects its hits add and its
// resistances. A number outside the monster table gives the title "？" and no lines.
Entry MonsterEntry(const Game& game, int monster);

// Shows the entry as a notice, one line of the entry a line of the notice.
void ShowEntry(Game& game, const Entry& entry);

}  // namespace zem
