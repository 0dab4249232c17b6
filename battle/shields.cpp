/*
 * Chooses the shield counters for a fighter's side, and raises a counter by one step up to the
 * kMaxShields cap.
 */
#include "battle/shields.h"

namespace zem {

SideShields& ShieldsOver(Game& game, const Fighter& who) {
    return who.IsMonster() ? game.battle.monsterShields : game.battle.partyShields;
}

bool AddShield(std::int16_t& shields) {
    if (shields >= kMaxShields)
        return false;
    ++shields;
    return true;
}

}  // namespace zem
