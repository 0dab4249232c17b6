#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/party_rules.h"

namespace zem {

struct Battle;

// Dead, ashes or lost: beyond harm and beyond help.
inline constexpr std::int32_t kGone = Condition::kDead | Condition::kAshes | Condition::kLost;
// Gone or hidden: nobody can single it out.
inline constexpr std::int32_t kOutOfSight = kGone | Condition::kHiding;

// One creature of the battle, a party member or a live monster, and where it stands.
struct Fighter {
    Character* record = nullptr;
    int group = 0;  // 1..4 for a monster of that group, 0 for a party member
    int place = 0;  // the monster's slot 1..9, or the member's party position 1..6

    bool IsMonster() const { return group != 0; }
    explicit operator bool() const { return record != nullptr; }
    Character& operator*() const { return *record; }
    Character* operator->() const { return record; }
    friend bool operator==(const Fighter& a, const Fighter& b) { return a.record == b.record; }
};

// The member at party position `position`; none when the position or its roster slot is not in
// the party. Inline: the round asks it for every member at every step of initiative.
inline Fighter PartyFighter(Game& game, int position) {
    if (position < 1 || position > game.party.count || position > kMaxPartySize)
        return {};
    const int slot = game.party.members[static_cast<std::size_t>(position)];
    if (slot < 1 || slot >= kRosterSlots)
        return {};
    return {&game.roster()[slot], 0, position};
}
// The monster in `slot` (1..9) of `group` (1..4); none outside the groups.
Fighter MonsterFighter(Game& game, int group, int slot);

inline bool CanAct(const Character& c) {
    return (c.conditions & kIncapacitatingConditions) == 0;
}
inline bool IsDead(const Character& c) {
    return (c.conditions & Condition::kDead) != 0;
}
inline bool IsGone(const Character& c) {
    return (c.conditions & kGone) != 0;
}
inline bool IsOutOfSight(const Character& c) {
    return (c.conditions & kOutOfSight) != 0;
}
// Paralysed, carrot, stoned, dead, ashes or lost: no help to the party until cured.
inline bool IsDown(const Character& c) {
    return (c.conditions & kOutOfActionConditions) != 0;
}
inline bool Has(const Character& c, std::int32_t condition) {
    return (c.conditions & condition) != 0;
}

// A slot of a group holds a monster (empty slots hold a dead blank).
inline bool HoldsMonster(const Character& slot) {
    return slot.slot != 0;
}

// The lowest slot 1..9 of `group` whose monster is not dead; 0 when none is left.
int FirstLivingMonster(const BattleState& battle, int group);
// Whether any monster of groups 1..4 is still alive.
bool AnyMonsterAlive(const BattleState& battle);
// The monsters of group 1..4 that are not dead, lowest slot first; none for another group.
std::vector<Fighter> LivingFighters(Game& game, int group);
// Every party member in marching order.
std::vector<Fighter> PartyFighters(Game& game);

// Draws a party member, each as likely: any member; an able one (not gone or hidden, at most 51
// draws); an able one of the front row (positions 1..3). None when the draws found nobody.
Fighter RandomPartyMember(Game& game);
Fighter RandomAbleMember(Game& game);
Fighter RandomAbleFrontMember(Game& game);

// The damage and hit bonus of strength: nothing up to 12, then 1, 2, and strength - 15 from 18.
int StrengthBonus(int strength);

// The item a member fights with: the first slot held in the main hand; for the off hand, the
// first slot held there whose item is a weapon. 0 for none (bare hands); an item number outside
// the item table is described and fought without.
int MainHandWeapon(Battle& battle, const Character& member);
int OffHandWeapon(Battle& battle, const Character& member);

// Rolls dice that come from the data: a negative count rolls nothing and a die without sides
// counts as one-sided, each described once as the dice of `whose`.
std::int32_t RollDataDice(Battle& battle, std::int64_t count, std::int64_t sides,
                          std::int64_t bonus, const std::string& whose);
template <typename Dice>
std::int32_t RollDataDice(Battle& battle, const Dice& dice, const std::string& whose) {
    return RollDataDice(battle, dice[0], dice[1], dice[2], whose);
}

// The nearest whole number, halves to the even neighbour, kept within 32 bits.
std::int32_t RoundHalfToEven(double value);

}  // namespace zem
