#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace zem {

// A party panel HP label that a step set: the member's HP followed by "-" (poison) or "+"
// (regeneration), in full width.
struct HpLabel {
    int rosterSlot = 0;
    std::string text;
};

// What a forward step did to the members, for the party panel.
struct StepEffects {
    // In marching order. A death rebuilds the panel, which drops the labels set before it.
    std::vector<HpLabel> hpLabels;
    // A member died: the party was rebuilt, and the panel must show it again before the labels.
    bool partyRebuilt = false;
};

// Every member who is not dead, ashes or lost walks one more step; poison costs one HP (a member
// it kills is announced, and the others walk on); otherwise regeneration heals, with one HP more
// for a gold piece (Ability::kPaidRegeneration) and twice as much with
// Ability::kDoubleRegeneration.
StepEffects ApplyStepEffects(Game& game);

}  // namespace zem
