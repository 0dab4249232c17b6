/*
 * Tries one affliction from data on a target and returns the message. The steps run in a fixed
 * order: a chance of 0 or less returns before anything is checked; an effect with no condition is
 * reported and dropped; a bad second resistance index is reported and cleared on a copy; a target
 * out of sight, or a failed percentage roll, ends it quietly; then Resists and Befall decide the
 * outcome.
 */
#include "battle/inflicted_effects.h"

#include "battle/battle.h"
#include "battle/harm.h"
#include "core/character_rules.h"

namespace zem {
namespace {

constexpr int kLuckDie = 50;

// Resist::kLoss is the last resistance index, so anything outside 1..kLoss is rejected.
bool IsResistanceIndex(int index) {
    return index >= 1 && index <= Resist::kLoss;
}

// The luck die is rolled only when luckCheck is set, and a d50 below the target's luck resists:
// luck 18 against a roll of 17 resists. Status protection is tested last, after the resistance
// roll has already used its draw.
bool Resists(Game& game, const Character& target, const Affliction& affliction) {
    if (affliction.luckCheck && game.random.Dice(1, kLuckDie, 0) < target.stats[Stat::kLuck])
        return true;
    // A second index of 0 means no further resistance, passed to ResistRoll as 0.
    const std::int32_t second =
        affliction.secondIndex != 0 ? target.resistances[affliction.secondIndex] : 0;
    if (ResistRoll(target.resistances[affliction.effect], second, game.random) !=
        Resistance::kNotResisted)
        return true;
    return Has(target, Condition::kProtectedFromConditions);
}

std::string Befall(Battle& battle, const Fighter& target, int effect, const Fighter& source) {
    // Death adds no condition; the victim dies through Slay, with the monster-death rule for a
    // monster.
    if (effect == Resist::kCritical)
        return Slay(battle, target, source);
    const std::int32_t condition = ConditionForEffect(effect);
    std::string message = target->name + AddCondition(target->conditions, condition);
    // A monster in ashes or lost is gone from the fight for good; left standing, it could never
    // be struck down and the battle could never be won.
    if (target.IsMonster() && (condition & (Condition::kAshes | Condition::kLost)) != 0)
        message += "\n" + KillMonster(battle, *target, source.record);
    return message;
}

}  // namespace

std::string InflictEffect(Battle& battle, const std::string& sourceText, const Fighter& source,
                          const Fighter& target, const Affliction& affliction) {
    // Most blows carry no chance of most effects: they cost nothing.
    if (affliction.chance <= 0)
        return {};
    if (ConditionForEffect(affliction.effect) == 0) {
        battle.problems.Report("effect " + std::to_string(affliction.effect) +
                               " inflicts nothing; effects are 15..27 and 29, 31, 32, 33");
        return {};
    }
    Affliction checked = affliction;
    if (checked.secondIndex != 0 && !IsResistanceIndex(checked.secondIndex)) {
        battle.problems.Report("resistance index " + std::to_string(checked.secondIndex) +
                               " is outside 1..33; only the effect's own resistance counts");
        checked.secondIndex = 0;
    }
    // Tested before Resists, so a hidden or gone target uses no resistance draws.
    if (IsOutOfSight(*target) || battle.game.random.Dice(1, 100, 0) >= checked.chance)
        return {};
    // The source text comes first either way, and a resisted effect still produces a message.
    if (Resists(battle.game, *target, checked))
        return sourceText + "\n" + target->name + "は\n抵抗した";
    return sourceText + "\n" + Befall(battle, target, checked.effect, source);
}

}  // namespace zem
