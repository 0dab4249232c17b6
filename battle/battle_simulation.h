#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "data/game_database.h"

namespace zem {

// What many battles of one encounter came to.
struct SimulationSummary {
    int battles = 0;
    int wins = 0;
    int fled = 0;
    int wiped = 0;
    // Still going after 100 rounds.
    int unfinished = 0;
    double averageRounds = 0;
    // The hit points the party lost, counted member by member from the start of each battle to its
    // end.
    double averageDamageTaken = 0;
    // The experience each sharer earned (0 for a battle not won).
    double averageExperience = 0;
    // Why nothing could be fought ("" when the battles were fought).
    std::string problem;
};

// Fights `count` battles of encounter row `row` with `members` (the party, front first, each
// battle starting from them as they are), every member repeating its last command (first: fighting
// the first group). Friendly monsters are fought, a chest is left closed, and a battle still going
// after 100 rounds is stopped as unfinished. The same seed gives the same battles.
// Problems with the data are described on `problems`.
SimulationSummary SimulateBattles(const GameDatabase& database,
                                  const std::vector<Character>& members, int row, int count,
                                  std::uint64_t seed, std::ostream& problems);

}  // namespace zem
