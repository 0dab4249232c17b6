#pragma once

#include "game/game.h"

namespace zem {

// What a trap did besides its notices and the harm to the members.
enum class TrapAftermath {
    kNone,
    kPartyMoved,  // a teleporter moved the party; its landing still has to be checked
    kPartyLost,   // the whole party is gone for good, and the game is saved without it
};

// The chest's trap goes off: applies the effect numbered `effect` with the member at party
// position `openerPosition` as the one who set it off, and tells the player what happened.
TrapAftermath FireTrap(Game& game, int effect, int openerPosition);

}  // namespace zem
