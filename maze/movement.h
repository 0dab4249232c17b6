#pragma once

#include "game/game.h"
#include "maze/square_events.h"
#include "maze/step_outcome.h"

namespace zem {

// The four moves; a turn adds its number to the facing.
enum class MoveKind { kForward = 0, kTurnRight = 1, kTurnAround = 2, kTurnLeft = 3 };

// Whether the maze's keys (all but the save key) act: the party is out of town and no battle or
// chest holds the input.
bool MazeKeysAct(const Game& game);

// The one entry of all movement. A forward step asks the square's before-step event first, then
// moves one square (wrapping round the floor's edges) and applies the step effects to the members;
// a turn changes the facing. Unless the party fell, the square's event follows every step or turn
// that was not blocked, and then the encounter roll; a blocked step rolls for an encounter too.
// The picture is the scene's to redraw.
StepOutcome MoveParty(Game& game, SquareEvents& events, MoveKind kind);

// The arrow key forward: a wall or a door, visible or hidden, on the facing side stops the party
// with "いてっ！"; otherwise it steps.
StepOutcome WalkForward(Game& game, SquareEvents& events);

// Space or Enter: a door on the facing side, visible or hidden, is passed; a plain wall stops the
// party with "いてっ！"; otherwise it steps.
StepOutcome WalkThroughDoor(Game& game, SquareEvents& events);

}  // namespace zem
