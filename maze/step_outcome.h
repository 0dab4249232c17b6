#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/game.h"
#include "maze/step_effects.h"

namespace zem {

// What a maze command led to; the maze scene decides what shows next.
enum class StepResult {
    kNothing,    // the party stands on its square, free to walk on
    kBump,       // a wall (or, with the arrow key, a door) is in the way; "いてっ！" was shown
    kEncounter,  // monsters: a random battle starts, with the ordinary battle music
    kFixedBattle,  // a scripted battle starts: StepOutcome::fixedBattle, set pending in the battle
    kEventTookOver,  // the square's event has dealt with the party; nothing else happens
    kBackToTown,     // the party has left the maze; the town is current
    kWipedOut,       // the whole party fell: the wipe-out was told and the town is current
};

// The mark shown briefly in the middle of the picture after a move.
struct MovementMark {
    std::string_view caption;  // "▲" or "▼"
    // "ＭＳ　明朝", or "@ＭＳ　明朝", which lays the mark on its side for the turns to either side.
    std::string_view font;
};

struct StepOutcome {
    StepResult result = StepResult::kNothing;
    int fixedBattle = 0;  // with kFixedBattle
    // After a move or a turn; none when the party did not move.
    std::optional<MovementMark> mark;
    // After a forward step: the members' HP labels.
    StepEffects effects;
    // With the compass, the status line as it reads after the move.
    std::optional<std::string> statusLine;
};

// Scripted battle `battle` becomes the pending one, and `outcome` says that it starts.
void PendFixedBattle(Game& game, StepOutcome& outcome, int battle);

}  // namespace zem
