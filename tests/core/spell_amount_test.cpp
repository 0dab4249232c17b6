/*
 * Checks SpellAmount and ExtraSpellDice. The spell's dice total is reduced by shields and scaled
 * by the caster's class, level and abilities. An element mastery doubles it only on the matching
 * element. A target with ability 20 and high wisdom softens the result.
 */
#include <gtest/gtest.h>

#include "core/abilities.h"
#include "core/spell_amount.h"

namespace zem {
namespace {

// One row of the table below. The abilities listed are switched on for the caster or the target,
// element is the spell's element, and amount is the expected result.
struct Case {
    const char* what;
    std::int32_t classBit;
    std::int32_t level;
    std::vector<int> casterAbilities;
    std::vector<int> targetAbilities;
    std::int16_t targetWisdom;
    std::int16_t element;
    int shields;
    int roll;  // what the spell's dice show in total
    std::int32_t amount;
};

// The multipliers these rows imply: archmage (80) gives 2 at level 1, 7 at 180 and 11 at 300, and
// stops at 15; it also outranks mastery 22. Wizard mastery gives 5 above 150 and 1 at 60, while
// sage, valkyrie and other classes get 2. A target with wisdom 50 halves the roll to an even
// number, so 5 and 3 both become 2, and wisdom 100 takes it to 0.
TEST(SpellAmount, DiceShieldsAndAbilities) {
    const Case cases[] = {
        {"the roll itself", 1, 5, {}, {}, 10, 0, 0, 17, 17},
        {"one shield, rounded down", 1, 5, {}, {}, 10, 0, 1, 17, 13},
        {"three shields", 1, 5, {}, {}, 10, 0, 3, 17, 6},
        {"archmage at level 1 doubles", 2, 1, {80}, {}, 10, 0, 0, 10, 20},
        {"archmage at level 300", 2, 300, {80}, {}, 10, 0, 0, 10, 110},
        {"archmage at level 450 is capped at 15", 2, 450, {80}, {}, 10, 0, 0, 10, 150},
        {"archmage wins over mastery", 2, 180, {80, 22}, {}, 10, 0, 0, 10, 70},
        {"wizard mastery above 150", 2, 151, {22}, {}, 10, 0, 0, 10, 50},
        {"wizard mastery at 60", 2, 60, {22}, {}, 10, 0, 0, 10, 10},
        {"sage mastery at 61", 16, 61, {22}, {}, 10, 0, 0, 10, 20},
        {"valkyrie mastery at 61", 128, 61, {22}, {}, 10, 0, 0, 10, 20},
        {"any other class doubles", 1, 1, {22}, {}, 10, 0, 0, 10, 20},
        {"fire mastery on a fire spell", 1, 1, {74}, {}, 10, 4, 0, 10, 20},
        {"fire mastery on a cold spell", 1, 1, {74}, {}, 10, 8, 0, 10, 10},
        {"cold and wind mastery", 1, 1, {75, 76}, {}, 10, 8, 0, 10, 20},
        {"a wise target softens it, halves to even", 1, 1, {}, {20}, 50, 0, 0, 5, 2},
        {"odd half rounds up to even", 1, 1, {}, {20}, 50, 0, 0, 3, 2},
        {"a target of wisdom 100 takes nothing", 1, 1, {}, {20}, 100, 0, 0, 40, 0},
    };
    for (const Case& c : cases) {
        Character caster;
        caster.classBit = c.classBit;
        caster.level = c.level;
        // Caster abilities are marked with -1 and still take effect in these rows.
        for (const int ability : c.casterAbilities)
            caster.abilities[ability] = -1;
        Character target;
        for (const int ability : c.targetAbilities)
            target.abilities[ability] = 1;
        target.stats[Stat::kWisdom] = c.targetWisdom;
        SpellDef spell;
        // The spell rolls 1d100 with no bonus, and the scripted draw makes that one die show
        // exactly c.roll.
        spell.dice = {1, 100, 0};
        spell.element = c.element;
        Random random(1);
        random.Script({Random::FaceDraw(c.roll, 100)});
        EXPECT_EQ(SpellAmount(caster, target, spell, c.shields, random), c.amount) << c.what;
    }
}

// Extra dice by class and level: a class-2 caster gets 3 at level 9 and none at 3, while class 1
// gets 2 at level 6 and none at 5.
TEST(SpellAmount, ExtraDiceByClassAndLevel) {
    const struct {
        std::int32_t classBit;
        std::int32_t level;
        int dice;
    } cases[] = {
        {2, 9, 3},    {2, 3, 0},     {4, 11, 5},    {4, 4, 1},      {16, 16, 3}, {16, 8, 0},
        {512, 19, 2}, {2048, 41, 5}, {2048, 17, 1}, {32768, 11, 2}, {1, 6, 2},   {1, 5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtraSpellDice(c.classBit, c.level), c.dice) << c.classBit << " " << c.level;
    }

    // With ability 70 the extra dice are rolled: a level-9 wizard rolls 1 + 3 dice.
    Character caster;
    caster.classBit = 2;
    caster.level = 9;
    caster.abilities[Ability::kExtraDice] = 1;
    SpellDef spell;
    spell.dice = {1, 6, 2};
    Random random(1);
    random.Script({Random::FaceDraw(1, 6), Random::FaceDraw(2, 6), Random::FaceDraw(3, 6),
                   Random::FaceDraw(4, 6)});
    EXPECT_EQ(SpellAmount(caster, Character{}, spell, 0, random), 1 + 2 + 3 + 4 + 2);
    // All four scripted draws are used: one for the spell's own die and three extra ones, with
    // none left unread.
    EXPECT_EQ(random.ScriptedDrawsLeft(), 0u);
}

}  // namespace
}  // namespace zem
