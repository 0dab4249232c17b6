#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/game.h"

namespace zem {

enum class Side { kParty, kMonsters };

// One fighter of a battle: a party member by its place in marching order (1..count), or a monster
// by its group (1..4) and slot (1..9).
struct Combatant {
    Side side = Side::kParty;
    int group = 0;
    int index = 0;

    static Combatant Member(int position) { return {Side::kParty, 0, position}; }
    static Combatant Monster(int group, int slot) { return {Side::kMonsters, group, slot}; }
    friend bool operator==(const Combatant&, const Combatant&) = default;
};

// The record behind `who`; nullptr when it names no party member and no monster slot.
Character* Find(Game& game, Combatant who);

// Where `character` fights; nullopt for a record that is neither a party member nor a monster of
// the battle.
std::optional<Combatant> Locate(const Game& game, const Character& character);

// True for a monster of the battle, false for a party member.
bool IsMonster(const Game& game, const Character& character);

// Out of the fight for good: dead, ashes or lost.
inline constexpr std::int32_t kOutOfFight = Condition::kDead | Condition::kAshes | Condition::kLost;
bool IsOutOfFight(const Character& character);

// Cannot be picked as a target: out of the fight, or hiding.
bool IsUnreachable(const Character& character);

// Free to act: none of the conditions that keep a fighter from acting.
bool CanAct(const Character& character);

// The monsters of group 1..4 that are not dead, lowest slot first; none for another group.
std::vector<Combatant> LivingMonsters(const Game& game, int group);

// True while some monster of groups 1..4 is not dead.
bool MonstersRemain(const Game& game);

// Every party member in marching order.
std::vector<Combatant> PartyMembers(const Game& game);

// A random party member who is neither out of the fight nor hiding: up to 51 draws over the whole
// party; nullopt when none of them finds one.
std::optional<Combatant> RandomAbleMember(Game& game);

}  // namespace zem
