#pragma once

#include <array>

#include "battle/spell_casting.h"
#include "tests/battle/battle_fixture.h"

namespace zem::testing {

// A battle in which the party's mage (position 1, "メイジ") and priest (position 2, "プリースト")
// hold three points at every mage and priest level, against spells a test defines.
class SpellTest : public BattleTest {
  protected:
    SpellTest() {
        for (Character* caster : {&Member("メイジ"), &Member("プリースト")}) {
            for (int level = 1; level <= 9; ++level) {
                for (int school = 0; school <= 1; ++school)
                    caster->spellPoints[SpellPointIndex(school, level)] = 3;
            }
        }
    }

    Character& Mage() { return game.roster()[game.party.members[1]]; }
    Character& Priest() { return game.roster()[game.party.members[2]]; }
    Character& PartyMember(int position) { return game.roster()[game.party.members[position]]; }

    // Entry `entry` becomes a level-1 mage spell that may be cast in battle and by monsters, with
    // its own number equal to its entry.
    SpellDef& DefineSpell(int entry, const std::string& name, int effect, int targetType,
                          std::array<std::int16_t, 3> dice = {}, int element = 0) {
        SpellDef& spell = game.database.spells.Records()[static_cast<std::size_t>(entry)];
        spell.number = static_cast<std::int16_t>(entry);
        spell.name = name;
        spell.school = 0;
        spell.level = 1;
        spell.effect = static_cast<std::int16_t>(effect);
        spell.targetType = static_cast<std::int16_t>(targetType);
        spell.element = static_cast<std::int16_t>(element);
        spell.flags = SpellFlag::kInBattle | SpellFlag::kMonsters;
        spell.dice = dice;
        return spell;
    }

    // The party member at `position` casts spell `entry` at `target`, with exactly `draws`.
    SpellOutcome Cast(int position, int entry, int target, const std::vector<double>& draws = {}) {
        game.random.Script(draws);
        SpellOutcome outcome = CastPartySpell(game, position, entry, target, problems);
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u) << "draws left unused";
        return outcome;
    }

    std::int16_t MagePoints(int level) const {
        return game.roster()[game.party.members[1]].spellPoints[SpellPointIndex(0, level)];
    }

    // The draw that shows `face` on a die of `sides`.
    static double Face(int face, int sides) { return Random::FaceDraw(face, sides); }
    // Two draws that let a resistance roll through.
    static std::vector<double> NotResisted() { return {0.99, 0.99}; }
};

}  // namespace zem::testing
