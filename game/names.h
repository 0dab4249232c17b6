#pragma once

#include <string_view>

#include "game/game.h"

namespace zem {

// The texts of spells, traps and skills as the player sees them: the database's own string when
// it holds one, else the message the content gives for the entry. Entries outside their table
// have none.
std::string_view SpellName(const Game& game, int spell);
std::string_view TrapName(const Game& game, int trap);
std::string_view TrapText(const Game& game, int trap);
std::string_view SkillName(const Game& game, int skill);

}  // namespace zem
