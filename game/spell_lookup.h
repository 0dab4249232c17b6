#pragma once

#include <string>
#include <string_view>

#include "game/game.h"

namespace zem {

// Finding a spell the way the player and the items name it.

// `text` with its letters a..z made upper case, as spell names are written; anything else is left
// as typed.
std::string UpperCaseLetters(std::string_view text);

// The first spell entry 1..lastEntry whose name, as the player sees it, equals `typed` once its
// letters are made upper case; 0 when none does.
int FindSpellByName(const Game& game, std::string_view typed, int lastEntry);

// The first spell entry 1..lastEntry whose own number is `number`; 0 when none is.
int FindSpellByNumber(const GameDatabase& database, int number, int lastEntry);

}  // namespace zem
