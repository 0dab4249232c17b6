/*
 * Rolls a spell's amount and then scales it. Extra dice come from ExtraSpellDice when the caster
 * has kExtraDice. Each shield cuts the roll by a fifth, the caster's abilities multiply it, and
 * the target's kMindWard shrinks it by wisdom percent. The work is done in 64-bit integers and
 * clamped to Int32 only at the end.
 */
#include "core/spell_amount.h"

#include <algorithm>
#include <array>

#include "core/abilities.h"

namespace zem {
namespace {

// Level thresholds above which a class gets 5, 3, 2 and 1 extra dice.
struct ExtraDiceSteps {
    std::int32_t classBit;
    std::array<std::int32_t, 4>
        above;  // levels: k = 5 above [0], 3 above [1], 2 above [2], 1 above [3]
};

constexpr std::array<ExtraDiceSteps, 6> kExtraDiceSteps{{
    {2, {10, 7, 5, 3}},
    {4, {10, 7, 5, 3}},
    {16, {20, 15, 12, 8}},
    {512, {32, 27, 18, 12}},
    {2048, {40, 32, 25, 16}},
    {32768, {15, 12, 10, 5}},
}};
// Paired by index with `above`: the first threshold the level exceeds picks the count. For
// example, class 16 at level 13 passes only 12 and gets 2.
constexpr std::array<int, 4> kExtraDiceCounts{5, 3, 2, 1};

std::int64_t FloorDivide(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    // C++ division truncates toward zero, so this steps down one more when an inexact quotient is
    // negative: -7 / 5 gives -2, not -1.
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1
                                                                                  : quotient;
}

// numerator / 100 to the nearest whole number, halves to the even one.
std::int64_t RoundHundredthsToEven(std::int64_t numerator) {
    const std::int64_t floor = FloorDivide(numerator, 100);
    const std::int64_t remainder = numerator - floor * 100;
    // The floored remainder is always 0..99, so negatives work too. 2550 gives 26 (25.5 with an
    // odd floor), and 250 gives 2.
    if (remainder > 50 || (remainder == 50 && floor % 2 != 0))
        return floor + 1;
    return floor;
}

int MasteryMultiplier(std::int32_t classBit, std::int32_t level) {
    switch (classBit) {
        case 2:
            return level > 150 ? 5 : level > 110 ? 4 : level > 80 ? 3 : level > 60 ? 2 : 1;
        case 16:
            return level > 100 ? 3 : level > 60 ? 2 : 1;
        case 128:
            return level > 60 ? 2 : 1;
        default:
            return 2;
    }
}

}  // namespace

int ExtraSpellDice(std::int32_t classBit, std::int32_t level) {
    const auto steps =
        std::find_if(kExtraDiceSteps.begin(), kExtraDiceSteps.end(),
                     [classBit](const ExtraDiceSteps& s) { return s.classBit == classBit; });
    if (steps == kExtraDiceSteps.end())
        return level > 5 ? 2 : 0;
    for (std::size_t i = 0; i < steps->above.size(); ++i) {
        if (level > steps->above[i])
            return kExtraDiceCounts[i];
    }
    return 0;
}

std::int32_t SpellAmount(const Character& caster, const Character& target, const SpellDef& spell,
                         int shields, Random& random) {
    const int extra =
        HasAbility(caster, Ability::kExtraDice) ? ExtraSpellDice(caster.classBit, caster.level) : 0;
    const std::int64_t roll = random.Dice(spell.dice[0] + extra, spell.dice[1], spell.dice[2]);
    // (1 - 0.2 x shields) x roll, rounded down, in whole numbers so no fraction is lost.
    std::int64_t amount = FloorDivide((5 - shields) * roll, 5);

    if (HasAbility(caster, Ability::kArchmage)) {
        // Level 210 multiplies by 8, and the cap of 15 is reached at level 420. Archmage replaces
        // kSpellMastery rather than adding to it.
        amount *= std::min<std::int64_t>((caster.level - 150) / 30 + 6, 15);
    } else if (HasAbility(caster, Ability::kSpellMastery)) {
        amount *= MasteryMultiplier(caster.classBit, caster.level);
    }
    // The element doublings apply on top of either multiplier.
    if (HasAbility(caster, Ability::kFireMastery) && spell.element == 4)
        amount *= 2;
    if (HasAbility(caster, Ability::kColdMastery) && spell.element == 8)
        amount *= 2;
    if (HasAbility(caster, Ability::kWindMastery) && spell.element == 6)
        amount *= 2;

    if (HasAbility(target, Ability::kMindWard))
        amount = RoundHundredthsToEven(amount * (100 - target.stats[Stat::kWisdom]));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, INT32_MIN, INT32_MAX));
}

}  // namespace zem
