#pragma once

#include "game/game.h"

namespace zem {

// The edge of town: where a party sets out for the tower, takes up an expedition left in it, or
// breaks up at the training grounds. The town screens show the panels.

// Every member leaves the party, and the game is saved.
void GoToTrainingGrounds(Game& game);

// The smallest party group 1..50 that no character holds. When all fifty are held the party's own
// number is reused, as its members are about to give it up; 0 only when an empty party finds none.
int NewPartyGroup(const Game& game);

// The party sets out as a new group from the tower's entrance on floor 1, facing south, and the
// game is saved. Refused, with nothing changed, when there is no party or nobody in it can act.
// True when the party is now in the maze.
bool EnterTower(Game& game);

// Takes up the expedition of the group that `chosenSlot` (from the roster window's in-tower list,
// 0 for none) belongs to: the current party breaks up, and every character of that group on that
// floor marches again from the chosen character's square, facing north; the game is saved. A square
// that has become solid rock erases the party (see CheckLanding) and the wipe-out brings the game
// back to town. Without a character in the tower chosen the party is only rebuilt. True when the
// party is now in the maze.
bool ResumeExpedition(Game& game, int chosenSlot);

}  // namespace zem
