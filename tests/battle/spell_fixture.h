#pragma once

#include "battle/spell_casting.h"
#include "tests/battle/battle_fixture.h"

namespace zem::testing {

// A battle in which the party's mage (position 1, "メイジ") and priest (position 2, "プリースト"),
// both of level 5 with 20 of 30 hit points, hold three points at every mage and priest level,
// against spells a test defines.
class SpellTest : public BattleTest {
  protected:
    SpellTest() {
        for (Character* caster : {&Member("メイジ"), &Member("プリースト")}) {
            caster->level = 5;
            caster->maxHp = 30;
            for (int level = 1; level <= 9; ++level) {
                for (int school = 0; school <= 1; ++school)
                    caster->spellPoints[SpellPointIndex(school, level)] = 3;
            }
        }
    }

    Character& Mage() { return game.roster()[game.party.members[1]]; }
    Character& Priest() { return game.roster()[game.party.members[2]]; }
    Character& PartyMember(int position) { return game.roster()[game.party.members[position]]; }

    // The party member at `position` casts spell `entry` at `target`, with exactly `draws`.
    SpellOutcome Cast(int position, int entry, int target, const std::vector<double>& draws = {}) {
        game.random.Script(draws);
        SpellOutcome outcome = CastPartySpell(battle, position, entry, target);
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u) << "draws left unused";
        return outcome;
    }

    std::int16_t MagePoints(int level) const {
        return game.roster()[game.party.members[1]].spellPoints[SpellPointIndex(0, level)];
    }

    // Two draws that let a resistance roll through.
    static std::vector<double> NotResisted() { return {0.99, 0.99}; }
};

}  // namespace zem::testing
