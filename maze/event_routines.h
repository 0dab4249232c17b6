#pragma once

#include <vector>

#include "data/event_scripts.h"
#include "game/game.h"

namespace zem {

// The routines the square scripts share: doors, pits, the gate, the carved recipes, the girl with
// the boxes and the gifts.

// A locked door: a member with the lock-picking ability opens it when 1d(agility) + level beats
// `difficulty`. True when it opened; the player was told either way.
bool UnlockDoor(Game& game, int difficulty);

// A pit: every living member is hurt by `dice`d10 when a d20 falls below its luck; a levitating
// party floats over it.
void FloorTrap(Game& game, int dice);

// Where the gate sets a party down on the floor it chose.
struct GateDestination {
    std::int16_t x;
    std::int16_t y;
};
// The gate's destination on floor 1..21.
GateDestination GateDestinationOn(int floor);

// The floors the gate offers: every floor with the set of all cards in the party, else the floors
// whose card some adventurer of the roster carries.
std::vector<int> OfferedGateFloors(const Game& game);

// The teleport gate: the player picks an offered floor and the party goes there. True when it
// went.
bool CardGate(Game& game);

// A recipe carved in the wall: the ingredients of alchemy recipe `recipe`.
void RecipeHint(Game& game, int recipe);

// Whether the girl with the boxes shows up now: the party must stand on a square and face the
// way drawn at random, and then a d4 must show 3.
bool LuckyBoxShowsUp(Game& game);

// The girl offers `boxes` and the party gets what the chosen box holds.
void LuckyBox(Game& game, const LuckyBoxSet& boxes);

// The ordinary gift of one `item` to the party, named as it is given.
void GiveEventItem(Game& game, int item);

// Takes one `item` from the first member who carries it; false when nobody does.
bool TakeEventItem(Game& game, int item);

}  // namespace zem
