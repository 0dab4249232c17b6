#include "battle/elemental_damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/combatant.h"
#include "battle/inflicted_effects.h"
#include "battle/monster_death.h"
#include "core/abilities.h"
#include "core/character_rules.h"

namespace zem {
namespace {

bool IsResistanceIndex(int index) {
    return index >= 1 && index <= Resist::kLoss;
}

// The damage after the target's multipliers for both indexes, rounded once.
std::int32_t Scaled(const ElementalHit& hit, const Character& target) {
    double scaled =
        std::max(hit.damage, 0) * static_cast<double>(target.damageMultipliers[hit.index]);
    if (hit.secondIndex != 0)
        scaled *= target.damageMultipliers[hit.secondIndex];
    scaled = std::nearbyint(scaled);
    if (!std::isfinite(scaled))
        return 0;
    return static_cast<std::int32_t>(std::clamp<double>(scaled,
                                                        std::numeric_limits<std::int32_t>::min(),
                                                        std::numeric_limits<std::int32_t>::max()));
}

int Outcome(Game& game, const ElementalHit& hit, Character& target) {
    const std::int32_t second = hit.secondIndex != 0 ? target.resistances[hit.secondIndex] : 0;
    int result = ResistRoll(target.resistances[hit.index], second, game.random);
    if (hit.index == Resist::kMagic && HasAbility(target, Ability::kMagicMirror)) {
        result = Resistance::kReflected;
    } else if ((target.conditions & Condition::kReflectsMagic) != 0) {
        target.conditions &= ~Condition::kReflectsMagic;
        result = Resistance::kReflected;
    }
    if (hit.noReflect && result == Resistance::kReflected)
        result = Resistance::kResisted;
    return result;
}

}  // namespace

std::vector<std::string> ElementalDamage(Game& game, const std::string& sourceText,
                                         const ElementalHit& hit, Character& source,
                                         Character& target, ProblemSink& problems) {
    if (!IsResistanceIndex(hit.index)) {
        problems.Report("resistance index " + std::to_string(hit.index) +
                        " is outside 1..33; the damage is not dealt");
        return {};
    }
    ElementalHit checked = hit;
    if (checked.secondIndex != 0 && !IsResistanceIndex(checked.secondIndex)) {
        problems.Report("resistance index " + std::to_string(checked.secondIndex) +
                        " is outside 1..33; only the first resistance counts");
        checked.secondIndex = 0;
    }
    if (IsUnreachable(target))
        return {};

    const std::int32_t damage = Scaled(checked, target);
    const std::string opening = sourceText + "\n";
    switch (Outcome(game, checked, target)) {
        case Resistance::kNotResisted: {
            std::vector<std::string> messages{opening +
                                              DealDamage(game, target, damage, &source, problems)};
            if (checked.followUp != 0) {
                std::string effect = InflictEffect(
                    game, sourceText, target, {checked.followUp, 100, true, 0}, &source, problems);
                if (!effect.empty())
                    messages.push_back(std::move(effect));
            }
            return messages;
        }
        case Resistance::kReflected:
            return {opening + target.name + "は攻撃を反射した！！\n" +
                    DealDamage(game, source, damage, &target, problems)};
        case Resistance::kImmune:
            if (target.hp < target.maxHp)
                target.hp = static_cast<std::int32_t>(
                    std::min<std::int64_t>(std::int64_t{target.hp} + damage, target.maxHp));
            return {opening + target.name + "は攻撃を吸収した！"};
        default:
            return {opening + target.name + "は\n抵抗した"};
    }
}

}  // namespace zem
