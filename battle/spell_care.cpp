// The spells that help: they work on the caster's own side.

#include "battle/spell_routines.h"
#include "battle/spell_targets.h"
#include "core/abilities.h"
#include "core/character_rules.h"
#include "core/spell_amount.h"

namespace zem::spell_routines {
namespace {

std::string NoEffect(const Character& subject) {
    return subject.name + "は\n効果がなかった";
}

std::string Recovered(const Character& subject) {
    return subject.name + "は\n回復した";
}

// Heals each ally the spell reaches, either the whole group or one ally, by the amount SpellAmount
// rolls. A subject that Nullifies is skipped without a line, and a subject with any of the
// beyondHelp conditions gets the no-effect line instead.
void HealAllies(SpellWork& work, bool wholeGroup, std::int32_t beyondHelp) {
    for (const Fighter& subject : Allies(work, wholeGroup)) {
        if (Nullifies(work, *subject))
            continue;
        if ((subject->conditions & beyondHelp) != 0) {
            Tell(work, NoEffect(*subject));
            continue;
        }
        const std::int32_t amount =
            SpellAmount(*work.caster, *subject, work.spell, 0, work.battle.game.random);
        Tell(work, Heal(*subject, amount, false));
    }
}

// Back from the dead (or ashes) with `hp` hit points; true when the vitality roll allowed it.
bool TryToRaise(SpellWork& work, Character& subject, std::int32_t hp) {
    // With a vitality of 12 the die shows 1..12 and the raising succeeds on 6..12, which is 7
    // chances in 12; a vitality of 5 or less can never succeed.
    constexpr int kRaisingRoll = 5;
    if (work.battle.game.random.Dice(1, subject.stats[Stat::kVitality], 0) <= kRaisingRoll)
        return false;
    // Both flags are cleared, so the one helper serves Raise, which takes only the dead, and
    // Revive, which also takes ashes.
    subject.conditions &= ~(Condition::kDead | Condition::kAshes);
    subject.hp = hp;
    ++subject.deaths;
    // Passing the roll takes a vitality of 6 or more, so this never takes the last point.
    --subject.stats[Stat::kVitality];
    Tell(work, subject.name + "は\n生き返った");
    return true;
}

// A failed raising leaves the body one step further gone: the dead turn to ashes, ashes are lost.
void SinkFurther(SpellWork& work, Character& subject) {
    // A failure costs a point of vitality, just as a success does.
    --subject.stats[Stat::kVitality];
    if ((subject.conditions & Condition::kAshes) != 0) {
        subject.conditions &= ~Condition::kAshes;
        subject.conditions |= Condition::kLost;
        Tell(work, subject.name + "は\n消滅した！！");
        return;
    }
    // The dead flag is cleared first; AddCondition then adds ashes and gives the text that follows
    // the name.
    subject.conditions &= ~Condition::kDead;
    Tell(work, subject.name + AddCondition(subject.conditions, Condition::kAshes));
}

struct ConditionsOfCode {
    int code;
    std::int32_t conditions;
};

// What each cure lifts.
constexpr ConditionsOfCode kCures[] = {
    {10, Condition::kParalysed},
    {43, Condition::kPoisoned},
    {60, Condition::kAfraid | Condition::kAsleep | Condition::kBlind | Condition::kConfused |
             Condition::kCharmed},
};

// Single-bit masks, 1 << 20 and 1 << 21, OR'd into the same conditions word as the Condition
// values.
constexpr std::int32_t kGuardedFromDecapitation = 1048576;
constexpr std::int32_t kGuardedFromLevelDrain = 2097152;

// What each guard adds; the last four hold for one round.
constexpr ConditionsOfCode kGuards[] = {
    {61, kGuardedFromDecapitation},     {62, kGuardedFromLevelDrain},
    {67, Condition::kDamageReduction},  {68, Condition::kReflectsMagic},
    {69, Condition::kReflectsPhysical}, {70, Condition::kProtectedFromConditions},
};

// Returns the conditions of the first row with the code, or 0 when no row matches, so an unknown
// effect lifts or adds nothing.
template <std::size_t N>
std::int32_t ConditionsFor(const ConditionsOfCode (&table)[N], int code) {
    for (const ConditionsOfCode& row : table) {
        if (row.code == code)
            return row.conditions;
    }
    return 0;
}

}  // namespace

// Sets every count back to its maximum by assigning the whole array.
void RestoreSpellPoints(Character& character) {
    character.spellPoints = character.maxSpellPoints;
}

// Works only on the dead: subjects in ashes or lost are skipped without a line, a living subject
// gets the nothing-happened line, and a success leaves 1 hit point.
void Raise(SpellWork& work) {
    for (const Fighter& subject : Allies(work, false)) {
        if (Nullifies(work, *subject) ||
            (subject->conditions & (Condition::kAshes | Condition::kLost)) != 0)
            continue;
        if ((subject->conditions & Condition::kDead) == 0) {
            Tell(work, kNothingHappened);
            continue;
        }
        if (!TryToRaise(work, *subject, 1))
            SinkFurther(work, *subject);
    }
}

// Also takes subjects in ashes and brings them back at full hit points; only lost subjects are
// skipped.
void Revive(SpellWork& work) {
    for (const Fighter& subject : Allies(work, false)) {
        if (Nullifies(work, *subject) || (subject->conditions & Condition::kLost) != 0)
            continue;
        if ((subject->conditions & (Condition::kDead | Condition::kAshes)) == 0) {
            Tell(work, kNothingHappened);
            continue;
        }
        if (!TryToRaise(work, *subject, subject->maxHp))
            SinkFurther(work, *subject);
    }
}

void ShiftAlliesArmour(SpellWork& work) {
    // A monster caster or a one-member spell goes through Allies; a party caster's group spell
    // reaches every party member.
    const bool oneMember = work.spell.targetType == SpellTarget::kOneMember;
    const std::vector<Fighter> subjects =
        ByMonster(work) || oneMember ? Allies(work, !oneMember) : PartyMembersOf(work);
    // The spell's first die is the size of the drop: dice[0] of 2 gives a change of -2, added to
    // each subject's ac.
    const int change = -work.spell.dice[0];
    for (const Fighter& subject : subjects) {
        if (Nullifies(work, *subject))
            continue;
        subject->ac += change;
        Tell(work, ArmourText(*subject, change));
    }
}

void HealOne(SpellWork& work) {
    // Fails on gone or stoned subjects and reaches one ally, while HealWounds reaches the group
    // and fails on gone or diseased subjects.
    HealAllies(work, false, kGone | Condition::kStoned);
}

void HealWounds(SpellWork& work) {
    HealAllies(work, true, kGone | Condition::kDiseased);
}

void FullHeal(SpellWork& work) {
    for (const Fighter& subject : Allies(work, true)) {
        if (Nullifies(work, *subject))
            continue;
        if ((subject->conditions & (kGone | Condition::kDiseased)) != 0) {
            Tell(work, NoEffect(*subject));
            continue;
        }
        // The curable conditions are lifted before the heal to full hit points.
        subject->conditions &= ~kCurableConditions;
        Tell(work, Heal(*subject, subject->maxHp, false));
    }
}

void FullHealAndCure(SpellWork& work) {
    // Unlike FullHeal, this reaches one ally with no Nullifies check, and a diseased subject gets
    // a line of its own.
    for (const Fighter& subject : Allies(work, false)) {
        if ((subject->conditions & kGone) != 0) {
            Tell(work, NoEffect(*subject));
        } else if ((subject->conditions & Condition::kDiseased) != 0) {
            Tell(work, subject->name + "は\n病気なので回復できない");
        } else {
            subject->conditions &= ~kCurableConditions;
            Tell(work, Heal(*subject, subject->maxHp, false));
        }
    }
}

void Cure(SpellWork& work) {
    // The spell's effect picks the row of kCures: effect 43 lifts poison only, and an effect with
    // no row lifts nothing yet still reports recovery.
    const std::int32_t lifted = ConditionsFor(kCures, work.spell.effect);
    // A caster with the party-cure ability reaches every party member, not only the allies the
    // spell targets.
    const std::vector<Fighter> subjects =
        HasAbility(*work.caster, Ability::kPartyCure) ? PartyMembersOf(work) : Allies(work, false);
    for (const Fighter& subject : subjects) {
        if (Nullifies(work, *subject))
            continue;
        if ((subject->conditions & kGone) != 0) {
            Tell(work, NoEffect(*subject));
            continue;
        }
        ClearConditions(subject->conditions, lifted);
        Tell(work, Recovered(*subject));
    }
}

// Clears stoning on each reached ally, with no check for gone subjects, and every one of them gets
// the recovered line.
void CureStoning(SpellWork& work) {
    for (const Fighter& subject : Allies(work, false)) {
        if (Nullifies(work, *subject))
            continue;
        ClearConditions(subject->conditions, Condition::kStoned);
        Tell(work, Recovered(*subject));
    }
}

void Guard(SpellWork& work) {
    // The spell's effect picks the flag that is added; an effect with no row adds 0 yet still
    // reports the subject as guarded.
    const std::int32_t guard = ConditionsFor(kGuards, work.spell.effect);
    for (const Fighter& subject : Allies(work, false)) {
        if (Nullifies(work, *subject))
            continue;
        subject->conditions |= guard;
        Tell(work, subject->name + "は\n守られた");
    }
}

void RestoreMagic(SpellWork& work) {
    // No Nullifies or condition check: every reached ally gets all its spell points back.
    for (const Fighter& subject : Allies(work, false)) {
        RestoreSpellPoints(*subject);
        Tell(work, subject->name + "の魔力が復活した");
    }
}

}  // namespace zem::spell_routines
