// The spells that harm: they work on the victims the spell is aimed at.

#include "battle/battle.h"
#include "battle/elemental_damage.h"
#include "battle/harm.h"
#include "battle/inflicted_effects.h"
#include "battle/shields.h"
#include "battle/spell_routines.h"
#include "core/character_rules.h"
#include "core/spell_amount.h"

namespace zem::spell_routines {
namespace {

// The victim's side's magic shields weaken the spell.
std::int32_t Amount(SpellWork& work, const Fighter& victim) {
    // The shields passed in are those of the victim's side, so the party's magic shields weaken a
    // monster's spell aimed at a member.
    return SpellAmount(*work.caster, *victim, work.spell,
                       ShieldsOver(work.battle.game, victim).magic, work.battle.game.random);
}

// The victim's magic resistance and its resistance to the spell's element.
int ResistSpell(SpellWork& work, const Character& victim) {
    // The element is safe to use as an index because CheckedSpell keeps it within 0..33.
    return ResistRoll(victim.resistances[Resist::kMagic], victim.resistances[work.spell.element],
                      work.battle.game.random);
}

void InflictOnVictims(SpellWork& work, int chance) {
    const Affliction affliction{work.spell.effect, chance, false, Resist::kMagic};
    // The effect code decides what InflictEffect applies. A victim whose message comes back empty
    // adds no line.
    for (const Fighter& victim : Victims(work)) {
        const std::string message =
            InflictEffect(work.battle, work.castText, work.caster, victim, affliction);
        if (!message.empty())
            work.outcome.texts.push_back(message);
    }
}

// What a chaos spell does to a monster that does not resist it, by a roll of 1..10.
void Unsettle(SpellWork& work, const Fighter& monster) {
    switch (work.battle.game.random.Dice(1, 10, 0)) {
        case 1:
            // AddCondition's returned text is appended directly to the monster's name.
            Tell(work, monster->name + AddCondition(monster->conditions, Condition::kAsleep));
            return;
        case 2:
            Tell(work, monster->name + AddCondition(monster->conditions, Condition::kConfused));
            return;
        case 3:
            Tell(work, monster->name + AddCondition(monster->conditions, Condition::kBlind));
            return;
        case 4:
            Tell(work, monster->name + AddCondition(monster->conditions, Condition::kSilenced));
            return;
        case 5:
            // It runs away and leaves the battle earning nothing.
            monster->conditions = Condition::kDead;
            Tell(work, monster->name + "は逃げた・・・");
            return;
        case 6:
            // The monster is healed to its full hit points, which works against the caster.
            Tell(work, Heal(*monster, monster->maxHp, false));
            return;
        // Rolls of 7, 8 and 10 fall to the default case. Damage is strength dice of strength
        // sides: a strength of 3 gives 3d3, which is 3..9.
        case 9: {
            const std::int16_t strength = work.caster->stats[Stat::kStrength];
            const std::int32_t damage = work.battle.game.random.Dice(strength, strength, 0);
            Tell(work, DealDamage(work.battle, monster, damage, work.caster));
            return;
        }
        default:
            Tell(work, monster->name + "は\n何の変化も無い");
    }
}

}  // namespace

void DamageFoes(SpellWork& work) {
    const int element = work.spell.element;
    // Lightning adds a shock follow-up and cold adds freeze; every other element has no follow-up
    // (0).
    const int followUp = element == Resist::kLightning ? Resist::kShock
                         : element == Resist::kCold    ? Resist::kFreeze
                                                       : 0;
    for (const Fighter& victim : Victims(work)) {
        // Victims that are out of sight are skipped without any message.
        if (IsOutOfSight(*victim))
            continue;
        const ElementalHit hit{Amount(work, victim), Resist::kMagic, element, followUp, false};
        Tell(work, ElementalDamage(work.battle, work.castText, hit, work.caster, victim));
    }
}

void ShiftFoesArmour(SpellWork& work) {
    // Only the dice count is used, as the armour-class change, and its sign decides the direction.
    const int change = work.spell.dice[0];
    for (const Fighter& victim : Victims(work)) {
        if (IsGone(*victim))
            continue;
        // The element resistance passed is 0, so only magic resistance can stop the spell.
        switch (ResistRoll(victim->resistances[Resist::kMagic], 0, work.battle.game.random)) {
            case Resistance::kNotResisted:
                victim->ac += change;
                Tell(work, ArmourText(*victim, change));
                break;
            case Resistance::kReflected:
                // On a reflection the caster's armour class moves by the same amount instead of
                // the victim's.
                work.caster->ac += change;
                Tell(work, victim->name + "は\n反射した\n" + ArmourText(*work.caster, change));
                break;
            default:
                // Any other result shows that nothing happened.
                Tell(work, kNothingHappened);
        }
    }
}

void InflictCondition(SpellWork& work) {
    InflictOnVictims(work, 100);
}

void InflictLoss(SpellWork& work) {
    // A party member's loss spell uses a chance of 70 where a monster's uses 100.
    InflictOnVictims(work, ByMonster(work) ? 100 : 70);
}

void Drain(SpellWork& work) {
    for (const Fighter& victim : Victims(work)) {
        if (IsOutOfSight(*victim))
            continue;
        // Every result other than kNotResisted, reflection included, only blocks the spell here.
        if (ResistSpell(work, *victim) != Resistance::kNotResisted) {
            Tell(work, victim->name + "は\n抵抗した");
            continue;
        }
        // The caster regains the amount that was rolled, as passed to Restore, not an amount
        // measured from the victim's hit points.
        const std::int32_t amount = Amount(work, victim);
        std::string text = DealDamage(work.battle, victim, amount, work.caster);
        // An angel caster still deals the damage but gains nothing from it.
        if (IsAngel(*work.caster))
            text += "\n" + work.caster->name + "は\n吸収できなかった";
        else
            Restore(*work.caster, amount);
        Tell(work, text);
    }
}

void Exorcise(SpellWork& work) {
    // Only the undead (type 2) and the demons (type 1024) can be driven out.
    constexpr std::int32_t kExorcisable = 2 | 1024;
    // Aims at the living monsters of the target group rather than at the victims; LivingGroup
    // records them as victims.
    for (const Fighter& monster : LivingGroup(work, work.targetGroup)) {
        const bool resists = ResistSpell(work, *monster) != Resistance::kNotResisted;
        if (!resists && (monster->classBit & kExorcisable) != 0) {
            // The caster rolls 1..its level and the monster rolls 1..its level. The caster must
            // roll strictly higher, so a tie fails: a caster's 6 against a monster's 5 exorcises
            // it.
            const std::int32_t casterRoll = work.battle.game.random.Dice(1, work.caster->level, 0);
            if (work.battle.game.random.Dice(1, monster->level, 0) < casterRoll) {
                Tell(work, monster->name + "を\n退魔した\n" +
                               KillMonster(work.battle, *monster, work.caster.record));
                continue;
            }
        }
        // This message is shown when the monster resists, is neither undead nor demon, or wins the
        // roll.
        Tell(work, monster->name + "を\n退魔できなかった");
    }
}

void Chaos(SpellWork& work) {
    for (const Fighter& monster : Victims(work)) {
        if (IsGone(*monster))
            continue;
        if (ResistSpell(work, *monster) != Resistance::kNotResisted) {
            Tell(work, monster->name + "は\n呪文に抵抗した");
            continue;
        }
        Unsettle(work, monster);
    }
}

void NearDeath(SpellWork& work) {
    for (const Fighter& victim : Victims(work)) {
        if (IsGone(*victim))
            continue;
        switch (ResistSpell(work, *victim)) {
            case Resistance::kNotResisted:
                victim->hp = 1;
                Tell(work, victim->name + "は\n瀕死状態におちいった");
                break;
            case Resistance::kReflected:
                // On a reflection it is the caster who is left at 1 hit point.
                work.caster->hp = 1;
                Tell(work, victim->name + "は\n呪文を反射した");
                break;
            default:
                Tell(work, victim->name + "は\n呪文に抵抗した");
        }
    }
}

}  // namespace zem::spell_routines
