#pragma once

#include "game/game.h"

namespace zem {

// Moves the party to square (x, y) of `floor`, preparing the floor when it changes; the facing
// stays. Every member's location follows, so the save knows where the party is. Coordinates wrap
// round the floor as steps do. A floor at or below 0 is off the maze: the party goes there all the
// same, and CheckLanding kills it. There is nothing above the top floor: such a teleport is refused
// (false) and nothing changes.
bool Teleport(Game& game, std::int16_t floor, std::int16_t x, std::int16_t y);

// Whether the party's landing (after a resumed expedition, a teleport or a battle that moved it)
// removed it from the maze: inside solid rock every member is erased, and off the maze floors every
// member dies where nobody will find the bodies. The game is saved and the player told. When true,
// the party is empty and PartyWipedOut must follow.
bool CheckLanding(Game& game);

}  // namespace zem
