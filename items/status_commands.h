#pragma once

#include "game/game.h"
#include "items/status_sheet.h"

namespace zem {

// What the open status window holds between commands.
struct StatusWindowState {
    int rosterSlot;  // the character shown
    int context;     // a StatusContext value
    bool closed = false;
};

// Carries out one command of the status window's list; the window then shows the state again.
void RunStatusCommand(Game& game, StatusWindowState& state, StatusCommand command);

}  // namespace zem
