#include "game/invariants.h"

namespace zem {

std::string CheckInvariants(const Game& game) {
    std::string problems;
    const auto report = [&problems](const std::string& problem) { problems += problem + '\n'; };

    if (game.party.count < 0 || game.party.count > kMaxPartySize) {
        report("party count " + std::to_string(game.party.count) + " outside 0..6");
    }
    for (int position = 1; position <= game.party.count && position <= kMaxPartySize; ++position) {
        const int slot = game.party.members[position];
        if (slot < 1 || slot >= kRosterSlots) {
            report("party position " + std::to_string(position) + " names roster slot " +
                   std::to_string(slot));
            continue;
        }
        if (game.roster()[slot].slot == 0) {
            report("party position " + std::to_string(position) + " names empty roster slot " +
                   std::to_string(slot));
        }
        for (int other = 1; other < position; ++other) {
            if (game.party.members[other] == slot) {
                report("roster slot " + std::to_string(slot) + " marches twice in the party");
            }
        }
    }
    if (game.maze.currentFloor < -1 || game.maze.currentFloor > 21) {
        report("current floor " + std::to_string(game.maze.currentFloor) + " outside -1..21");
    }
    if (game.mainMode < 0 || game.mainMode > 3) {
        report("main mode " + std::to_string(game.mainMode) + " outside 0..3");
    }
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        const Character& character = game.roster()[slot];
        if (character.slot != 0 && character.slot != slot) {
            report("roster slot " + std::to_string(slot) + " says it is slot " +
                   std::to_string(character.slot));
        }
    }
    return problems;
}

}  // namespace zem
