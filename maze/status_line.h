#pragma once

#include <string>

#include "game/game.h"

namespace zem {

// The maze's message line: the command keys, the party magic in force and, with the compass, the
// facing. The party's levitation, identify and compass abilities first add their magic bits.
std::string BuildMazeStatusLine(Game& game);

}  // namespace zem
