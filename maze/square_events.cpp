#include "maze/square_events.h"

namespace zem {

StepCheck FloorScripts::BeforeStep(Game&) {
    return {};
}

int FloorScripts::OnSquare(Game&) {
    return kNoSquareEvent;
}

int FloorScripts::AfterBattle(Game& game) {
    // Whatever the square holds, the battle that just ended is no longer pending.
    game.battle.pendingEventCode = 0;
    return 0;
}

int FloorScripts::SearchSquare(Game&) {
    return 0;
}

int FloorScripts::UseItemHere(Game&, int) {
    return 0;
}

}  // namespace zem
