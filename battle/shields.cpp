#include "battle/shields.h"

namespace zem {

SideShields& ShieldsOf(Game& game, Side side) {
    return side == Side::kParty ? game.battle.partyShields : game.battle.monsterShields;
}

bool AddShield(std::int16_t& shields) {
    if (shields >= kMaxShields)
        return false;
    ++shields;
    return true;
}

}  // namespace zem
