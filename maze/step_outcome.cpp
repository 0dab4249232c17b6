/*
 * Marks a scripted battle as pending in the battle state and records it in the outcome.
 */
#include "maze/step_outcome.h"

namespace zem {

void PendFixedBattle(Game& game, StepOutcome& outcome, int battle) {
    game.battle.pendingEventCode = static_cast<std::int16_t>(battle);
    outcome.result = StepResult::kFixedBattle;
    outcome.fixedBattle = battle;
}

}  // namespace zem
