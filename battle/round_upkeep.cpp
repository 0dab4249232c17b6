/*
 * Ends a round the battle survived. Every lingering storm over the party strikes first, element by
 * element, then each storm over each monster group; after the monster list is refreshed, every
 * party member recovers. A storm loses one round and one from its first dice figure each time it
 * blows, whether or not anyone was hit. Recovery heals by regeneration and hurts the poisoned.
 * Then, for members not down, it lets sleep, confusion and charm wear off and clears the passing
 * conditions.
 */
#include "battle/round_upkeep.h"

#include <array>
#include <string_view>

#include "battle/battle.h"
#include "battle/harm.h"
#include "battle/monster_list.h"
#include "core/abilities.h"
#include "core/character_rules.h"

namespace zem {
namespace {

// How each storm is named under the harm it does, by element.
constexpr std::array<std::string_view, kLastLingeringElement + 1> kStormNames{
    "",           "",       "",           "",         "炎の渦", "水の嵐",
    "かまいたち", "地震",   "凍える吹雪", "稲妻の嵐", "毒の霧", "マインドヴォイス",
    "光の渦",     "闇の渦", "神秘の力"};

// The conditions a round's end always lifts from a member still in the fight.
constexpr std::int32_t kPassingConditions =
    Condition::kAfraid | Condition::kFrozen | Condition::kShocked | Condition::kDamageReduction |
    Condition::kReflectsMagic | Condition::kReflectsPhysical | Condition::kProtectedFromConditions;

// Any outcome but not resisted spares the victim from the storm this round.
bool ResistsStorm(Battle& battle, const Character& victim, int element) {
    return ResistRoll(victim.resistances[element], 0, battle.game.random) !=
           Resistance::kNotResisted;
}

std::int32_t RollStorm(Battle& battle, const LingeringEffect& storm) {
    return battle.game.random.Dice(storm.dice[0], storm.dice[1], storm.dice[2]);
}

// Runs once per storm per round even when every victim resisted, so a storm with 3 rounds left
// blows this round and two more.
void Weaken(LingeringEffect& storm) {
    --storm.roundsLeft;
    --storm.dice[0];
}

void StrikeVictim(Battle& battle, const Fighter& victim, std::int32_t damage, int element) {
    // The storm's name follows the damage text on a line of its own.
    battle.Say(DealDamage(battle, victim, damage, {}) + "\n" + std::string(kStormNames[element]));
}

// A storm over the party grows worse the longer it has left to blow.
void StormOverParty(Battle& battle, int element) {
    LingeringEffect& storm = battle.game.battle.partyLingering[element];
    if (storm.roundsLeft <= 0)
        return;
    for (int position = 1; position <= static_cast<int>(battle.game.party.Members().size());
         ++position) {
        const Fighter member = PartyFighter(battle.game, position);
        if (!member || IsGone(*member) || ResistsStorm(battle, *member, element))
            continue;
        // Damage is the roll times the rounds left, so a roll of 10 with 3 rounds left does 30.
        StrikeVictim(battle, member, RollStorm(battle, storm) * storm.roundsLeft, element);
    }
    Weaken(storm);
}

void StormOverGroup(Battle& battle, int group, int element) {
    LingeringEffect& storm = battle.game.battle.monsterLingering[group][element];
    if (storm.roundsLeft < 1)
        return;
    for (int slot = 1; slot < kMonsterGroupSlots; ++slot) {
        const Fighter monster = MonsterFighter(battle.game, group, slot);
        if (IsDead(*monster) || ResistsStorm(battle, *monster, element))
            continue;
        // Monster groups take the plain roll, without the rounds-left factor.
        StrikeVictim(battle, monster, RollStorm(battle, storm), element);
    }
    Weaken(storm);
}

void WearOff(Game& game, Character& member, std::int32_t condition, int sides) {
    if (Has(member, condition) && game.random.Dice(1, sides, 0) == 1)
        member.conditions &= ~condition;
}

// Regeneration and poison touch only members not gone, and poison does 1 a round and can kill, its
// death said at once. A member down after that keeps its sleep and its other conditions.
void Recover(Battle& battle, Character& member) {
    Game& game = battle.game;
    if (!IsGone(member)) {
        if (member.regeneration > 0) {
            const int factor = HasAbility(member, Ability::kDoubleRegeneration) ? 2 : 1;
            Heal(member, member.regeneration * factor, true);
        }
        if (Has(member, Condition::kPoisoned)) {
            Damage(member, 1, true);
            if (IsDead(member))
                battle.Say(Kill(member, true));
        }
    }
    if (IsDown(member))
        return;
    // Sleep lifts with wakes-at-once, on a die of 2 showing 1, or when PartyHasAbility finds
    // wakes-party in the party.
    if (Has(member, Condition::kAsleep) &&
        (HasAbility(member, Ability::kWakesAtOnce) || game.random.Dice(1, 2, 0) == 1 ||
         PartyHasAbility(game.roster(), game.party, Ability::kWakesParty) != 0))
        member.conditions &= ~Condition::kAsleep;
    // Confusion lifts on a die of 2 showing 1, charm on a die of 4 showing 1.
    WearOff(game, member, Condition::kConfused, 2);
    WearOff(game, member, Condition::kCharmed, 4);
    member.conditions &= ~kPassingConditions;
}

}  // namespace

void EndRound(Battle& battle) {
    // Storms over the party, for every element, strike before any storm over the monsters.
    for (int element = kFirstLingeringElement; element <= kLastLingeringElement; ++element)
        StormOverParty(battle, element);
    for (int element = kFirstLingeringElement; element <= kLastLingeringElement; ++element) {
        for (int group = 1; group < kMonsterGroups; ++group)
            StormOverGroup(battle, group, element);
    }
    RefreshMonsterList(battle.game);
    for (int position = 1; position <= static_cast<int>(battle.game.party.Members().size());
         ++position) {
        if (const Fighter member = PartyFighter(battle.game, position))
            Recover(battle, *member);
    }
}

}  // namespace zem
