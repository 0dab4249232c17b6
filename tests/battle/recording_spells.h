#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_spells.h"

namespace zem::testing {

// Spells that write down who cast what ("party 1", "monster ネズミ 0/1") and do what a test asks.
class RecordingSpells final : public BattleSpells {
  public:
    SpellOutcome CastPartySpell(Battle& battle, int position) override {
        calls.push_back("party " + std::to_string(position));
        return onPartyCast ? onPartyCast(battle, position) : SpellOutcome{.cast = true};
    }
    SpellOutcome CastMonsterSpell(Battle&, const Fighter& monster, int school, int level) override {
        calls.push_back("monster " + monster->name + " " + std::to_string(school) + "/" +
                        std::to_string(level));
        return {.cast = true};
    }

    std::vector<std::string> calls;
    std::function<SpellOutcome(Battle&, int)> onPartyCast;
};

}  // namespace zem::testing
