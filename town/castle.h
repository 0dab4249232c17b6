#pragma once

#include "game/game.h"

namespace zem {

// Whether the castle's facilities may be entered. The town screens show the panels.

// True when there is a party; otherwise tells the player that none has been formed.
bool RequireParty(Game& game);

// The inn and the shop serve a party.
bool EnterInn(Game& game);
bool EnterShop(Game& game);

// The temple serves a party when somebody in town needs its help (TemplePatients).
bool EnterTemple(Game& game);

}  // namespace zem
