#pragma once

#include "data/event_scripts.h"
#include "game/game.h"

namespace zem {

// Performs the square scripts' entries (content/README.md, "Square scripts").

// Whether `entry` is one of `handler`'s for where the party stands and faces (and, for useItem,
// the item used), and every condition of it holds.
bool EntryMatches(const Game& game, const EventEntry& entry, EventHandler handler, int item);

// What performing an entry came to.
struct EntryRun {
    int battle = 0;        // the fixed battle it started, 0 for none
    bool blocked = false;  // a door stayed shut or the entry blocked the step
    // The party is no longer where the step left it, or is busy: it was moved (teleport, gate,
    // town), met an inhabitant, or the girl with the boxes came. No encounter roll follows.
    bool tookOver = false;
};

// The lucky box happens at most once while the program runs.
struct ScriptWorkingState {
    bool luckyBoxHappened = false;
};

// Performs the actions of `entry` in order; a failing action (a door that stays locked, a wrong
// password, a block) ends it.
EntryRun PerformEntry(Game& game, const EventEntry& entry, const EventScripts& scripts,
                      ScriptWorkingState& working);

}  // namespace zem
