#pragma once

#include <string>

#include "game/game.h"

namespace zem {

// Where a chest stands after an action on it.
enum class ChestState {
    kClosed,    // still waiting on the chest screen
    kOpened,    // opened (trapped or not) and its treasure handed out: the chest is done
    kWipedOut,  // the trap ended the party: PartyWipedOut must follow
};

// What an action on the chest did, for the chest screen to show.
struct ChestResult {
    ChestState state = ChestState::kClosed;
    // The trap's name as the acting member read it ("" when nothing was read).
    std::string shownName;
    // The effect number of the trap that went off, 0 when none did.
    int trapEffect = 0;
    // A teleporter moved the party.
    bool partyMoved = false;
};

// "I)調べる": the member at `position` looks the chest over and reads the trap's true name, a
// false one, or sets it off; how well depends on its agility, abilities and class.
ChestResult InspectChest(Game& game, int position);

// "D)ＤＩＳＢＡ": the member casts the trap-reading spell when it knows it and has a point left;
// one time in twenty the spell reads a false name.
ChestResult CastDisba(Game& game, int position);

// "P)罠を外す": the member names the trap and works on it; a wrong name or a slip sets it off, a
// failure leaves the chest closed.
ChestResult DisarmChest(Game& game, int position);

// "O)開ける", and every other way a chest opens: unless `safe`, the trap goes off first; then,
// unless the party is gone, the treasure is handed out.
ChestResult OpenChest(Game& game, int position, bool safe);

// "L)立ち去る" (and the end of an opened chest): the chest is gone and the game saved. True when
// the battle came from a floor event, which may start its next battle now.
bool LeaveChest(Game& game);

}  // namespace zem
