#pragma once

#include "game/game.h"

namespace zem {

// S: looks for characters of other parties left on the party's square and lets the player take
// one along. A full party is told so; so is a square with nobody on it.
void SearchForCompanions(Game& game);

// Q: the party stops adventuring where it stands; its members wait on the square for another
// party to find them (lost members are erased), and the game returns to town with an empty party.
void SuspendAdventure(Game& game);

}  // namespace zem
