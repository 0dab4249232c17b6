/*
 * Collects every broken rule of the game state into one report, with one line per problem, or ""
 * when none is found. It checks the party count, each marching slot against the roster, the floor
 * and main-mode ranges, and that each used roster record carries its own slot number. It only
 * reads the game, so any rule can be followed by it.
 */
#include "game/invariants.h"

#include <algorithm>

namespace zem {

std::string CheckInvariants(const Game& game) {
    std::string problems;
    const auto report = [&problems](const std::string& problem) { problems += problem + '\n'; };

    if (game.party.count < 0 || game.party.count > kMaxPartySize) {
        report("party count " + std::to_string(game.party.count) + " outside 0..6");
    }
    const std::span<const std::int16_t> members = game.party.Members();
    for (std::size_t index = 0; index < members.size(); ++index) {
        const int slot = members[index];
        const int position = static_cast<int>(index) + 1;
        // A slot outside the roster cannot be looked up, so it is reported and its remaining
        // checks are skipped.
        if (slot < 1 || slot >= kRosterSlots) {
            report("party position " + std::to_string(position) + " names roster slot " +
                   std::to_string(slot));
            continue;
        }
        if (game.roster()[slot].slot == 0) {
            report("party position " + std::to_string(position) + " names empty roster slot " +
                   std::to_string(slot));
        }
        // Only earlier positions are counted, so a repeat is reported once per extra occurrence:
        // members 3, 5, 3 report slot 3 once, at position 3.
        if (std::count(members.begin(), members.begin() + static_cast<std::ptrdiff_t>(index),
                       slot) != 0) {
            report("roster slot " + std::to_string(slot) + " marches twice in the party");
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
