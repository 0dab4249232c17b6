/*
 * Carries out one party member's command for the round. TakePartyTurn calls CarryOut only for a
 * member who can act, then always moves action and spellNumber into lastAction and lastSpell for
 * repeat auto and clears the action. CarryOut turns a confused or charmed member on its friends,
 * runs fights through Fight and Strike, spells and items through Cast, chain spells through
 * ChainCast, and any other code through CarryOutSpecialAction. Only a spell or an item can end the
 * turn with anything but kGoesOn.
 */
#include "battle/party_turn.h"

#include <algorithm>
#include <utility>

#include "battle/battle.h"
#include "battle/party_commands.h"
#include "battle/physical_attack.h"
#include "battle/special_actions.h"
#include "battle/spell_casting.h"
#include "battle/spell_targets.h"
#include "core/abilities.h"

namespace zem {
namespace {

constexpr int kLevelsPerExtraAttack = 7;
constexpr int kMostExtraAttacks = 8;

// One blow of a fighting member: at the first living monster of its target group, or, when its
// mind is not its own, at a friend.
void Strike(Battle& battle, const Fighter& member, int weapon, bool atFriends) {
    // The target starts empty; with no able member or no living monster in the group, no blow is
    // struck.
    Fighter target;
    if (atFriends) {
        target = RandomAbleMember(battle.game);
    } else {
        const int group = member->targetGroup;
        target = MonsterFighter(battle.game, group, FirstLivingMonster(battle.game.battle, group));
    }
    if (target)
        PhysicalAttack(battle, member, target, weapon, battle.texts);
}

void Fight(Battle& battle, const Fighter& member, bool atFriends) {
    Character& fighter = *member;
    Strike(battle, member, MainHandWeapon(battle, fighter), atFriends);
    const int offHand = OffHandWeapon(battle, fighter);
    // Without extra attacks, the off-hand blow comes only with an off-hand weapon and while the
    // member can still act.
    if (!HasAbility(fighter, Ability::kExtraAttacks)) {
        if (offHand != 0 && CanAct(fighter))
            Strike(battle, member, offHand, atFriends);
        return;
    }
    // attacks = level / 7, capped at 8: level 20 gives 2, so one extra swing is tried; below level
    // 14 the loop does not run. Each extra swing needs a 1..agility roll above 10.
    const int attacks = std::min(fighter.level / kLevelsPerExtraAttack, kMostExtraAttacks);
    for (int attack = 2; attack <= attacks; ++attack) {
        if (CanAct(fighter) && battle.game.random.Dice(1, fighter.stats[Stat::kAgility], 0) > 10)
            Strike(battle, member, MainHandWeapon(battle, fighter), atFriends);
    }
    // With extra attacks, the off-hand blow follows whether or not an off-hand weapon is held,
    // passing its value as the weapon.
    if (CanAct(fighter))
        Strike(battle, member, offHand, atFriends);
}

// The member's spell, or the item it uses, at the target of its command; the round hears what
// happened and stops when the battle ended inside it.
TurnEnd Cast(Battle& battle, const Fighter& member) {
    const Character& actor = *member;
    // An item command uses usedItem; every other command casts spellNumber.
    SpellOutcome outcome =
        actor.action == ActionCode::kItem
            ? UseItemSpell(battle, member.place, actor.usedItem, actor.targetGroup)
            : CastPartySpell(battle, member.place, actor.spellNumber, actor.targetGroup);
    battle.Say(std::move(outcome.texts));
    // An escape is checked before the end of the battle, so it wins when both are reported.
    if (outcome.partyEscaped)
        return TurnEnd::kPartyLeft;
    return outcome.battleOver ? TurnEnd::kMonstersGone : TurnEnd::kGoesOn;
}

// Whether a chain-cast spell still finds a target for its second casting; a spell on all groups
// turns to the first group with a living monster.
bool FindsNextTarget(Battle& battle, Character& caster) {
    // An unknown spell or spell number 0 gives no second casting.
    const SpellDef* spell = battle.game.database.spells.Find(caster.spellNumber);
    if (spell == nullptr || caster.spellNumber == 0)
        return false;
    switch (spell->targetType) {
        case SpellTarget::kAllMonsters:
            for (int group = 1; group < kMonsterGroups; ++group) {
                if (FirstLivingMonster(battle.game.battle, group) != 0) {
                    // This rewrites the member's target group, so the second casting and a later
                    // repeat auto aim there.
                    caster.targetGroup = static_cast<std::int16_t>(group);
                    return true;
                }
            }
            return false;
        case SpellTarget::kOneMember:
        case SpellTarget::kWholeParty:
            return true;
        case SpellTarget::kOneMonster:
        case SpellTarget::kMonsterGroup:
            return FirstLivingMonster(battle.game.battle, caster.targetGroup) != 0;
        default:
            return false;
    }
}

TurnEnd ChainCast(Battle& battle, const Fighter& caster) {
    const TurnEnd first = Cast(battle, caster);
    // The second casting happens only when the first left the battle going on.
    if (first != TurnEnd::kGoesOn || !FindsNextTarget(battle, *caster))
        return first;
    battle.Say(caster->name + "は連続詠唱した");
    return Cast(battle, caster);
}

TurnEnd CarryOut(Battle& battle, const Fighter& member) {
    Character& actor = *member;
    if (Has(actor, Condition::kConfused | Condition::kCharmed)) {
        // The action is overwritten with kFight, so lastAction records a fight rather than the
        // command that was given.
        actor.action = ActionCode::kFight;
        Fight(battle, member, true);
        return TurnEnd::kGoesOn;
    }
    switch (actor.action) {
        case ActionCode::kNone:
        case ActionCode::kDefend:
            return TurnEnd::kGoesOn;
        case ActionCode::kFight:
            Fight(battle, member, false);
            return TurnEnd::kGoesOn;
        case ActionCode::kSpell:
        case ActionCode::kItem:
            return Cast(battle, member);
        case ActionCode::kChainSpell:
            return ChainCast(battle, member);
        case ActionCode::kSteal:
            CarryOutSpecialAction(battle, member.place);
            // After stealing, a member with the ability also strikes its target group with its
            // main-hand weapon.
            if (HasAbility(actor, Ability::kAttacksAfterStealing))
                Strike(battle, member, MainHandWeapon(battle, actor), false);
            return TurnEnd::kGoesOn;
        default:
            CarryOutSpecialAction(battle, member.place);
            return TurnEnd::kGoesOn;
    }
}

}  // namespace

TurnEnd TakePartyTurn(Battle& battle, int position) {
    const Fighter member = PartyFighter(battle.game, position);
    if (!member)
        return TurnEnd::kGoesOn;
    // A member who cannot act skips CarryOut but still has its initiative and command cleared
    // below.
    const TurnEnd end = CanAct(*member) ? CarryOut(battle, member) : TurnEnd::kGoesOn;
    Character& actor = *member;
    actor.initiative = 0;
    // This is recorded even when nothing was carried out, so repeat auto replays the command that
    // was given.
    actor.lastAction = actor.action;
    actor.lastSpell = actor.spellNumber;
    actor.action = ActionCode::kNone;
    return end;
}

}  // namespace zem
