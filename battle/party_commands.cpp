/*
 * Builds auto-battle commands and writes them onto members with GiveCommand; CommandOf reads the
 * same four fields back. NormalAuto picks fight or defend from the member's conditions and reach;
 * RepeatAuto replays lastAction and lastSpell, which the party turn records after each turn, and
 * falls back to NormalAuto for fighting, doing nothing or any code it does not list. Only members
 * that exist and can act receive a command.
 */
#include "battle/party_commands.h"

#include "battle/fighters.h"
#include "battle/weapon_reach.h"

namespace zem {
namespace {

PartyCommand NormalAuto(const Game& game, const Character& member, int position) {
    // The fight targets FirstListedGroup, which is 0 when the list is empty.
    const PartyCommand fight{ActionCode::kFight, static_cast<std::int16_t>(FirstListedGroup(game))};
    const PartyCommand defend{ActionCode::kDefend};
    // Hiding is checked before fly, so a hidden member that is also a fly still fights.
    if (Has(member, Condition::kHiding))
        return fight;
    if (Has(member, Condition::kFly))
        return defend;
    if (!ReachesFromPosition(game, member, position))
        return defend;
    return fight;
}

PartyCommand RepeatAuto(const Game& game, const Character& member, int position) {
    const PartyCommand defend{ActionCode::kDefend};
    if (Has(member, Condition::kFly))
        return defend;
    switch (member.lastAction) {
        case ActionCode::kSpell:
        case ActionCode::kChainSpell:
            // The spell is repeated at the last target group with lastSpell; the item field stays
            // 0.
            return {member.lastAction, member.targetGroup, member.lastSpell};
        case ActionCode::kItem:
        case ActionCode::kDefend:
        case ActionCode::kSteal:
        case ActionCode::kSearch:
        case ActionCode::kSeeThrough:
            return defend;
        case ActionCode::kHide:
            return {ActionCode::kHide};
        case ActionCode::kDispel:
        case ActionCode::kBreath:
        case ActionCode::kThrowCoins:
            return {member.lastAction, member.targetGroup};
        default:
            return NormalAuto(game, member, position);
    }
}

template <typename Rule>
void GiveEveryAbleMember(Game& game, Rule rule) {
    // Positions run 1..party size.
    for (int position = 1; position <= static_cast<int>(game.party.Members().size()); ++position) {
        const Fighter member = PartyFighter(game, position);
        if (member && CanAct(*member))
            GiveCommand(*member, rule(game, *member, position));
    }
}

}  // namespace

void GiveCommand(Character& member, const PartyCommand& command) {
    member.action = command.action;
    member.targetGroup = command.target;
    member.spellNumber = command.spell;
    member.usedItem = command.item;
}

PartyCommand CommandOf(const Character& member) {
    return {member.action, member.targetGroup, member.spellNumber, member.usedItem};
}

int FirstListedGroup(const Game& game) {
    for (int group = 1; group < kMonsterGroups; ++group) {
        if (game.battle.listedGroups[group])
            return group;
    }
    return 0;
}

void GiveNormalAutoCommands(Game& game) {
    GiveEveryAbleMember(game, NormalAuto);
}

void GiveRepeatAutoCommands(Game& game) {
    GiveEveryAbleMember(game, RepeatAuto);
}

}  // namespace zem
