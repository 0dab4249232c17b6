/*
 * Inflicts effects and elemental harm, writing each outcome as its own line of a shared message
 * through AppendLine. Unlike the InflictEffect of inflicted_effects.cpp, this one takes effect,
 * chance and luck check as arguments and reports nothing about bad data; an effect with no
 * condition simply does nothing. ElementalDamage scales the damage by the target's multipliers,
 * rolls resistance, lets reflection override the roll, and then harms, reflects onto the source,
 * heals or resists; a hit that lands can carry a certain follow-up effect through InflictEffect.
 */
#include "battle/inflictions.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/harm.h"
#include "core/abilities.h"
#include "core/character_rules.h"

namespace zem {
namespace {

constexpr int kDeathEffect = Resist::kCritical;
constexpr int kCertain = 100;

// Index 0 means "no second index": it resists nothing.
int ResistanceAt(const Character& c, int index) {
    // A resistance is read only for indexes 1 and up that the table holds; all others resist
    // nothing.
    return index >= 1 && c.resistances.Contains(index) ? c.resistances[index] : 0;
}

double MultiplierAt(const Character& c, int index) {
    // An index the table does not hold scales by 1.0, leaving the damage unchanged.
    return c.damageMultipliers.Contains(index) ? c.damageMultipliers[index] : 1.0;
}

std::string Resisted(const Character& target) {
    return target.name + "は\n抵抗した";
}

}  // namespace

void AppendLine(std::string& text, const std::string& line) {
    // Empty lines are dropped, and a break comes only between lines, so text that starts empty
    // never begins with '\n'.
    if (line.empty())
        return;
    if (!text.empty())
        text += '\n';
    text += line;
}

void InflictEffect(Battle& battle, std::string& text, const Fighter& source, const Fighter& target,
                   int effect, int chance, LuckCheck luck, int secondIndex) {
    Random& random = battle.game.random;
    // Out of sight and a chance of 0 or less return before the die, so no random draw is used up.
    if (Has(*target, kOutOfSight) || chance <= 0 || random.Dice(1, 100, 0) >= chance)
        return;
    // Short-circuit order sets which dice are used: the luck d50 only with LuckCheck::kYes, the
    // resistance roll only when luck failed, and protection last.
    const bool resisted =
        (luck == LuckCheck::kYes && random.Dice(1, 50, 0) < target->stats[Stat::kLuck]) ||
        ResistRoll(ResistanceAt(*target, effect), ResistanceAt(*target, secondIndex), random) !=
            Resistance::kNotResisted ||
        Has(*target, Condition::kProtectedFromConditions);
    if (resisted) {
        AppendLine(text, Resisted(*target));
        return;
    }
    // Death is tested before the condition lookup, so it works even without a condition of its
    // own.
    if (effect == kDeathEffect) {
        AppendLine(text, Slay(battle, target, source));
        return;
    }
    const std::int32_t condition = ConditionForEffect(effect);
    if (condition == 0)
        return;
    AppendLine(text, target->name + AddCondition(target->conditions, condition));
    // A monster in ashes or lost is gone from the fight for good; left standing, it could never
    // be struck down and the battle could never be won.
    if (target.IsMonster() && (condition & (Condition::kAshes | Condition::kLost)) != 0)
        AppendLine(text, KillMonster(battle, *target, source.record));
}

void ElementalDamage(Battle& battle, std::string& text, const Fighter& source,
                     const Fighter& target, const ElementalHit& hit) {
    if (Has(*target, kOutOfSight))
        return;
    // Negative amounts become 0 before scaling. Amount 20 with multipliers 1.5 and 0.5 gives 15;
    // 20 × 1.25 = 25 exactly.
    double scaled = std::max(hit.amount, 0) * MultiplierAt(*target, hit.index);
    if (hit.secondIndex != 0)
        scaled *= MultiplierAt(*target, hit.secondIndex);
    const std::int32_t amount = RoundHalfToEven(scaled);

    // The roll always draws, even when a reflection below replaces its result.
    int outcome = ResistRoll(ResistanceAt(*target, hit.index),
                             ResistanceAt(*target, hit.secondIndex), battle.game.random);
    if (hit.index == Resist::kMagic && HasAbility(*target, Ability::kReflectsMagicDamage))
        outcome = Resistance::kReflected;
    // The one-time reflection is spent whenever the target has it, even if the roll said immune or
    // noReflect later turns it into a resist.
    if (Has(*target, Condition::kReflectsMagic)) {
        target->conditions &= ~Condition::kReflectsMagic;
        outcome = Resistance::kReflected;
    }
    if (outcome == Resistance::kReflected && hit.noReflect)
        outcome = Resistance::kResisted;

    switch (outcome) {
        case Resistance::kNotResisted:
            AppendLine(text, Harm(battle, target, amount, source));
            // The follow-up always passes the chance roll, but still faces the luck check and
            // resistances.
            if (hit.followUp != 0)
                InflictEffect(battle, text, source, target, hit.followUp, kCertain,
                              LuckCheck::kYes);
            break;
        case Resistance::kReflected:
            AppendLine(text, target->name + "は攻撃を反射した！！");
            // With no source, the reflection is announced but nobody takes the harm.
            if (source)
                AppendLine(text, Harm(battle, source, amount, target));
            break;
        case Resistance::kImmune:
            AppendLine(text, target->name + "は攻撃を吸収した！");
            // Immunity turns the whole scaled amount into healing for the target.
            Heal(*target, amount, true);
            break;
        // Covers kResisted and any other outcome the roll may give.
        default:
            AppendLine(text, Resisted(*target));
            break;
    }
}

}  // namespace zem
