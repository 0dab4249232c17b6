// The spells that work on a whole side or on the battle itself: shields, storms, naming the
// monsters, the escape and the wish.

#include "battle/battle.h"
#include "battle/harm.h"
#include "battle/shields.h"
#include "battle/spell_routines.h"
#include "core/character_rules.h"

namespace zem::spell_routines {
namespace {

std::string CasterSideName(const SpellWork& work) {
    return ByMonster(work) ? "モンスター" : "パーティー";
}

// When AddShield returns false, "しかし効果がなかった" is shown in place of the raised text.
void RaiseShield(SpellWork& work, std::int16_t& shields, const std::string& raised) {
    Tell(work, AddShield(shields) ? raised : std::string("しかし効果がなかった"));
}

// Every party member who is still in the fight, as the wish's blessings reach them.
template <typename Blessing>
void BlessParty(SpellWork& work, std::int32_t beyondHelp, Blessing blessing) {
    // `beyondHelp` is a condition mask: a member with any of its bits set is skipped, and a mask
    // of 0 blesses every member PartyFighters returns.
    for (const Fighter& member : PartyFighters(work.battle.game)) {
        if ((member->conditions & beyondHelp) == 0)
            blessing(*member);
    }
}

template <typename Curse>
void CurseMonsters(SpellWork& work, Curse curse) {
    // Groups run from 1 to kMonsterGroups - 1. Only living fighters are visited, so monsters
    // already gone are not cursed.
    for (int group = 1; group < kMonsterGroups; ++group) {
        for (const Fighter& monster : LivingFighters(work.battle.game, group))
            curse(*monster);
    }
}

}  // namespace

void Identify(SpellWork& work) {
    // With no valid target group the spell does nothing, and the identify flag is not set either.
    if (work.targetGroup < 1 || work.targetGroup >= kMonsterGroups)
        return;
    // Every slot of the group is marked with -1, whether or not it holds a living monster.
    for (Character& slot : work.battle.game.battle.monsterGroups[work.targetGroup])
        slot.identified = -1;
    work.battle.game.maze.magicFlags |= PartyMagic::kIdentify;
}

void MagicShield(SpellWork& work) {
    RaiseShield(work, ShieldsOver(work.battle.game, work.caster).magic,
                CasterSideName(work) + "に魔法のシールドが張られた");
}

void BreathShield(SpellWork& work) {
    // The monsters' text doubles its particle; the players know it that way.
    RaiseShield(
        work, ShieldsOver(work.battle.game, work.caster).breath,
        CasterSideName(work) + (ByMonster(work) ? "にに" : "に") + "ブレスのシールドが張られた");
}

void CancelShields(SpellWork& work) {
    // A monster's cancel clears only the party's magic shields and leaves its breath shields. A
    // party member's cancel resets every monster shield.
    if (ByMonster(work)) {
        work.battle.game.battle.partyShields.magic = 0;
        Tell(work, "パーティーの魔法のシールドを打ち消した");
        return;
    }
    work.battle.game.battle.monsterShields = {};
    Tell(work, "モンスターのシールドを打ち消した");
}

void Wish(SpellWork& work) {
    // The caster loses a level before the roll, whatever the wish turns out to be.
    DrainLevels(*work.caster, 1, work.battle.game.random);
    // On a roll of 1..10, results 1 to 6 each have an effect. Results 7 to 10 do nothing and add
    // no message, so only the cast text is shown.
    switch (work.battle.game.random.Dice(1, 10, 0)) {
        case 1:
            // The full heal skips members who are gone or diseased.
            BlessParty(work, kGone | Condition::kDiseased,
                       [](Character& member) { member.hp = member.maxHp; });
            Tell(work, "パーティーは全快した");
            return;
        case 2:
            BlessParty(work, 0, RestoreSpellPoints);
            Tell(work, "パーティーの魔力が復活した");
            return;
        case 3:
            BlessParty(work, kGone,
                       [](Character& member) { member.conditions &= ~kCurableConditions; });
            Tell(work, "パーティーは治癒した");
            return;
        case 4:
            CurseMonsters(work,
                          [](Character& monster) { monster.conditions |= Condition::kSilenced; });
            Tell(work, "モンスターは沈黙した");
            return;
        case 5:
            CurseMonsters(work,
                          [](Character& monster) { monster.conditions |= Condition::kConfused; });
            Tell(work, "モンスターは混乱した");
            return;
        case 6:
            // Each kill adds its own message. Monsters with class bit 4096 or 8192 are passed over
            // silently.
            CurseMonsters(work, [&work](Character& monster) {
                // Two kinds of monster are beyond a wish.
                if (monster.classBit != 4096 && monster.classBit != 8192)
                    Tell(work, KillMonster(work.battle, monster, work.caster.record));
            });
            return;
        default:
            return;
    }
}

void Escape(SpellWork& work) {
    // This only sets a flag; FallWatch::Settle later turns it into battleOver.
    work.outcome.partyEscaped = true;
}

void Storm(SpellWork& work) {
    const int element = work.spell.element;
    // Only elements in the lingering range can form a storm. Any other element is reported and
    // nothing is stored.
    if (element < kFirstLingeringElement || element > kLastLingeringElement) {
        work.battle.problems.Report("a storm of element " + std::to_string(element) +
                                    " cannot linger; storms are of elements 4..14");
        return;
    }
    // A storm cast by a monster lingers over the party. A storm cast by a party member lingers
    // over its target group, and with no valid group it stores nothing. The element's entry is
    // replaced by the spell's dice and, again, its dice count, so a second storm of the same
    // element overwrites the first.
    LingeringEffects* side = nullptr;
    if (ByMonster(work)) {
        side = &work.battle.game.battle.partyLingering;
    } else if (work.targetGroup >= 1 && work.targetGroup < kMonsterGroups) {
        side =
            &work.battle.game.battle.monsterLingering[static_cast<std::size_t>(work.targetGroup)];
    } else {
        return;
    }
    (*side)[static_cast<std::size_t>(element)] = {work.spell.dice, work.spell.dice[0]};
}

}  // namespace zem::spell_routines
