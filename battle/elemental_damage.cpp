/*
 * Applies one elemental hit to a target. It checks the resistance indexes, spares a target out of
 * sight, scales the damage by the target's multipliers and rolls a resistance outcome. The outcome
 * decides whether the target takes the damage, reflects it onto the source, absorbs it as healing,
 * or resists. Bad indexes go to the battle's problem sink, and each returned message begins with
 * the source text and a line break.
 */
#include "battle/elemental_damage.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/harm.h"
#include "battle/inflicted_effects.h"
#include "core/abilities.h"
#include "core/character_rules.h"

namespace zem {
namespace {

bool IsResistanceIndex(int index) {
    // Index 0 is excluded because it marks "no second index".
    return index >= 1 && index <= Resist::kLoss;
}

// The damage after the target's multipliers for both indexes, rounded once.
std::int32_t Scaled(const ElementalHit& hit, const Character& target) {
    double scaled =
        std::max(hit.damage, 0) * static_cast<double>(target.damageMultipliers[hit.index]);
    if (hit.secondIndex != 0)
        scaled *= target.damageMultipliers[hit.secondIndex];
    return RoundHalfToEven(scaled);
}

int Outcome(Game& game, const ElementalHit& hit, Character& target) {
    const std::int32_t second = hit.secondIndex != 0 ? target.resistances[hit.secondIndex] : 0;
    int result = ResistRoll(target.resistances[hit.index], second, game.random);
    // The magic-mirror ability reflects index-2 hits without being spent. The reflect-magic
    // condition reflects any index and is cleared even when the ability has already reflected.
    if (hit.index == Resist::kMagic && HasAbility(target, Ability::kMagicMirror))
        result = Resistance::kReflected;
    if (Has(target, Condition::kReflectsMagic)) {
        target.conditions &= ~Condition::kReflectsMagic;
        result = Resistance::kReflected;
    }
    // noReflect turns either kind of reflection into a plain resist, even though the condition has
    // already been spent.
    if (hit.noReflect && result == Resistance::kReflected)
        result = Resistance::kResisted;
    return result;
}

}  // namespace

std::vector<std::string> ElementalDamage(Battle& battle, const std::string& sourceText,
                                         const ElementalHit& hit, const Fighter& source,
                                         const Fighter& target) {
    // An invalid first index stops the hit and is reported before any roll.
    if (!IsResistanceIndex(hit.index)) {
        battle.problems.Report("resistance index " + std::to_string(hit.index) +
                               " is outside 1..33; the damage is not dealt");
        return {};
    }
    ElementalHit checked = hit;
    // An invalid second index is dropped on a copy, so the caller's hit stays as given.
    if (checked.secondIndex != 0 && !IsResistanceIndex(checked.secondIndex)) {
        battle.problems.Report("resistance index " + std::to_string(checked.secondIndex) +
                               " is outside 1..33; only the first resistance counts");
        checked.secondIndex = 0;
    }
    // This check comes after validation, so bad data is reported even when the target is spared.
    if (IsOutOfSight(*target))
        return {};

    // The damage is scaled once, before the roll, and reused for reflection and absorption. A
    // reflected hit therefore uses the target's multipliers, not the source's.
    const std::int32_t damage = Scaled(checked, *target);
    const std::string opening = sourceText + "\n";
    switch (Outcome(battle.game, checked, *target)) {
        case Resistance::kNotResisted: {
            std::vector<std::string> messages{opening + DealDamage(battle, target, damage, source)};
            if (checked.followUp != 0) {
                // The follow-up is inflicted at 100 with the luck-check flag set. An empty result
                // adds no message.
                std::string effect = InflictEffect(battle, sourceText, source, target,
                                                   {checked.followUp, 100, true, 0});
                if (!effect.empty())
                    messages.push_back(std::move(effect));
            }
            return messages;
        }
        case Resistance::kReflected: {
            std::string message = opening + target->name + "は攻撃を反射した！！";
            // Without a source, a reflection only produces the message.
            if (source)
                message += "\n" + DealDamage(battle, source, damage, target);
            return {message};
        }
        case Resistance::kImmune:
            // Absorption heals the target by the scaled amount.
            Restore(*target, damage);
            return {opening + target->name + "は攻撃を吸収した！"};
        default:
            // Every other outcome deals no damage.
            return {opening + target->name + "は\n抵抗した"};
    }
}

}  // namespace zem
