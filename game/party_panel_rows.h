#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace zem {

// One member's row of the party panel, as the labels beside the party list show it.
struct PartyPanelRow {
    std::string line;       // "１：name" in the party list
    std::string classText;  // alignment and class, "Ｌ－Ｆｉｇ"
    std::string acText;
    std::string hpText;     // full width, the HP with its mark: "+" healing, "-" poisoned
    std::string stateText;  // the condition, or the maximum HP when there is none
    int rosterSlot = 0;
};

// The rows of the party panel, one per member in marching order. Rebuild the party first
// (RebuildParty) so that the order is current.
std::vector<PartyPanelRow> PartyPanelRows(const Game& game);

}  // namespace zem
