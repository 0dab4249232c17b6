#include "battle/inflicted_effects.h"

#include "battle/combatant.h"
#include "battle/monster_death.h"
#include "core/character_rules.h"

namespace zem {
namespace {

constexpr int kLuckDie = 50;

bool IsResistanceIndex(int index) {
    return index >= 1 && index <= Resist::kLoss;
}

bool Resists(Game& game, const Character& target, const Affliction& affliction) {
    if (affliction.luckCheck && game.random.Dice(1, kLuckDie, 0) < target.stats[Stat::kLuck])
        return true;
    const std::int32_t second =
        affliction.secondIndex != 0 ? target.resistances[affliction.secondIndex] : 0;
    if (ResistRoll(target.resistances[affliction.effect], second, game.random) !=
        Resistance::kNotResisted)
        return true;
    return (target.conditions & Condition::kProtectedFromConditions) != 0;
}

std::string Befall(Game& game, Character& target, int effect, Character* source,
                   ProblemSink& problems) {
    if (effect != Resist::kCritical)
        return target.name + AddCondition(target.conditions, ConditionForEffect(effect));
    if (IsMonster(game, target))
        return KillMonster(game, target, source, problems);
    return Kill(target, true);
}

}  // namespace

std::string InflictEffect(Game& game, const std::string& sourceText, Character& target,
                          const Affliction& affliction, Character* source, ProblemSink& problems) {
    if (ConditionForEffect(affliction.effect) == 0) {
        problems.Report("effect " + std::to_string(affliction.effect) +
                        " inflicts nothing; effects are 15..27 and 29, 31, 32, 33");
        return {};
    }
    Affliction checked = affliction;
    if (checked.secondIndex != 0 && !IsResistanceIndex(checked.secondIndex)) {
        problems.Report("resistance index " + std::to_string(checked.secondIndex) +
                        " is outside 1..33; only the effect's own resistance counts");
        checked.secondIndex = 0;
    }
    if (IsUnreachable(target) || game.random.Dice(1, 100, 0) >= checked.chance)
        return {};
    if (Resists(game, target, checked))
        return sourceText + "\n" + target.name + "は\n抵抗した";
    return sourceText + "\n" + Befall(game, target, checked.effect, source, problems);
}

}  // namespace zem
