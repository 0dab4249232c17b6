#pragma once

#include "game/game.h"

namespace zem {

// The battle is dismantled, after a victory, a refused meeting or a flight: MainMode 0; every
// member loses the conditions that last only in battle, a lost member is erased from the roster
// and leaves the party, armour class returns to its base with the party's protection magic, and
// commands are cleared; the storms, the shields and the first strike are gone; the game is saved.
void LeaveBattle(Game& game);

}  // namespace zem
