/*
 * Turns the battle's two ways of naming a fighter into records and back. A Combatant position
 * resolves through the party's marching order or the monster groups, and Locate finds a record by
 * its address. On these rest the condition tests, the living-monster queries and the random pick
 * of an able member. Slot 0 of each group, the template, is never treated as a fighter.
 */
#include "battle/combatant.h"

#include "game/party_rules.h"

namespace zem {
namespace {

constexpr int kFirstGroup = 1;
constexpr int kFirstMonsterSlot = 1;
// Draws are made with replacement, so a party with few able members can still come back with none.
constexpr int kRandomMemberDraws = 51;

bool IsMonsterGroup(int group) {
    return group >= kFirstGroup && group < kMonsterGroups;
}

bool IsMonsterSlot(int slot) {
    return slot >= kFirstMonsterSlot && slot < kMonsterGroupSlots;
}

}  // namespace

Character* Find(Game& game, Combatant who) {
    if (who.side == Side::kMonsters) {
        // Group 0 and slot 0 give nullptr; slot 0 holds a group's template, not a fighter.
        if (!IsMonsterGroup(who.group) || !IsMonsterSlot(who.index))
            return nullptr;
        return &game.battle.monsterGroups[who.group][who.index];
    }
    const std::span<const std::int16_t> members = game.party.Members();
    if (who.index < 1 || who.index > static_cast<int>(members.size()))
        return nullptr;
    // The position picks a roster slot, which is checked against the roster size before its record
    // is returned.
    const int slot = members[static_cast<std::size_t>(who.index - 1)];
    return slot >= 1 && slot < kRosterSlots ? &game.roster()[slot] : nullptr;
}

std::optional<Combatant> Locate(const Game& game, const Character& character) {
    for (int group = kFirstGroup; group < kMonsterGroups; ++group) {
        for (int slot = kFirstMonsterSlot; slot < kMonsterGroupSlots; ++slot) {
            // Matching is by address: only the records inside the game's monster groups and roster
            // are found, never a copy with the same contents.
            if (&game.battle.monsterGroups[group][slot] == &character)
                return Combatant::Monster(group, slot);
        }
    }
    const std::span<const std::int16_t> members = game.party.Members();
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i] >= 1 && members[i] < kRosterSlots &&
            &game.roster()[members[i]] == &character)
            return Combatant::Member(static_cast<int>(i) + 1);
    }
    return std::nullopt;
}

bool IsMonster(const Game& game, const Character& character) {
    const std::optional<Combatant> where = Locate(game, character);
    // A record that is in no slot also gives false.
    return where.has_value() && where->side == Side::kMonsters;
}

bool IsOutOfFight(const Character& character) {
    return (character.conditions & kOutOfFight) != 0;
}

bool IsUnreachable(const Character& character) {
    // Adds hiding to the out-of-fight conditions when choosing targets.
    return (character.conditions & (kOutOfFight | Condition::kHiding)) != 0;
}

bool CanAct(const Character& character) {
    return (character.conditions & kIncapacitatingConditions) == 0;
}

std::vector<Combatant> LivingMonsters(const Game& game, int group) {
    std::vector<Combatant> living;
    if (!IsMonsterGroup(group))
        return living;
    for (int slot = kFirstMonsterSlot; slot < kMonsterGroupSlots; ++slot) {
        // Slot 0 is skipped; a slot counts as living while its dead flag is clear.
        if ((game.battle.monsterGroups[group][slot].conditions & Condition::kDead) == 0)
            living.push_back(Combatant::Monster(group, slot));
    }
    return living;
}

bool MonstersRemain(const Game& game) {
    for (int group = kFirstGroup; group < kMonsterGroups; ++group) {
        if (!LivingMonsters(game, group).empty())
            return true;
    }
    return false;
}

std::vector<Combatant> PartyMembers(const Game& game) {
    std::vector<Combatant> members;
    for (int position = 1; position <= static_cast<int>(game.party.Members().size()); ++position)
        members.push_back(Combatant::Member(position));
    return members;
}

std::optional<Combatant> RandomAbleMember(Game& game) {
    const int count = static_cast<int>(game.party.Members().size());
    // An empty party returns nullopt without rolling.
    if (count == 0)
        return std::nullopt;
    for (int draw = 0; draw < kRandomMemberDraws; ++draw) {
        // Each draw picks a position from 1 to the party's size.
        const Combatant member = Combatant::Member(game.random.Dice(1, count, 0));
        const Character* character = Find(game, member);
        if (character != nullptr && !IsUnreachable(*character))
            return member;
    }
    return std::nullopt;
}

}  // namespace zem
