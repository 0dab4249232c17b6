#pragma once

#include <optional>
#include <vector>

#include "data/game_database.h"

namespace zem {

// The ingredients an alchemy spell uses up: those of the first recipe 1..120 whose result column
// holds the spell's own number; nullopt when no recipe does.
std::optional<std::vector<int>> ReagentsOf(const GameDatabase& database, int spellNumber);

// Takes one of each ingredient from the caster when it carries them all and returns true;
// otherwise takes nothing and returns false.
bool UseReagents(Character& caster, const std::vector<int>& ingredients);

}  // namespace zem
