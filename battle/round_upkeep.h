#pragma once

namespace zem {

struct Battle;

// The end of a round, before the wipe-out and victory checks: the storms lingering over the party
// and over each monster group strike and weaken, the monster list is rebuilt (the monsters
// shaking off sleep, confusion and charm), and every member regenerates, suffers its poison and
// recovers from the conditions that pass with the round.
void EndRound(Battle& battle);

}  // namespace zem
