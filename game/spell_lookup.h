#pragma once

#include <string_view>

#include "game/game.h"

namespace zem {

// Finding a spell the way the player and the items name it.

// The first spell entry 1..lastEntry whose name, as the player sees it, equals `typed` once its
// letters are made upper case; 0 when none does.
int FindSpellByName(const Game& game, std::string_view typed, int lastEntry);

// The first spell entry 1..lastEntry whose own number is `number`; 0 when none is.
int FindSpellByNumber(const GameDatabase& database, int number, int lastEntry);

}  // namespace zem
