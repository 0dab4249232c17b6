#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace zem {

// The help panel beside the command menu: the member's name and a summary of what it can do.
struct HelpPanel {
    std::string caption;
    std::vector<std::string> lines;

    friend bool operator==(const HelpPanel&, const HelpPanel&) = default;
};

// The member's class and alignment with its level, its strength, agility and luck, the spell
// points left of the mage and priest schools, and one line per equipped item (its unidentified
// name while the slot is not identified).
HelpPanel CommandHelp(const Game& game, const Character& member);

}  // namespace zem
