/*
 * Tries the harm, character and party trap families in turn; the first that claims the effect
 * number handles it, otherwise a placeholder message shows.
 */
#include "maze/trap_effects.h"

#include "maze/trap_kit.h"

namespace zem {

TrapAftermath FireTrap(Game& game, int effect, int openerPosition) {
    TrapAftermath aftermath = TrapAftermath::kNone;
    if (!trap::FireHarmTrap(game, effect, openerPosition) &&
        !trap::FireCharacterTrap(game, effect) && !trap::FirePartyTrap(game, effect, aftermath))
        trap::Say(game, "かいはつちゅー");
    return aftermath;
}

}  // namespace zem
