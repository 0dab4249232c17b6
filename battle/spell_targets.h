#pragma once

#include <vector>

#include "battle/fighters.h"

namespace zem {

// What a spell's target type aims at.
namespace SpellTarget {
inline constexpr int kOneMonster = 1;
inline constexpr int kMonsterGroup = 2;
inline constexpr int kAllMonsters = 3;
inline constexpr int kOneMember = 4;
inline constexpr int kWholeParty = 5;
}  // namespace SpellTarget

// The victims of a party member's spell. `target` is the monster group 1..4 for the monster
// types, the party position for one member: the first living monster of the group, every living
// monster of it, every living monster of groups 1..4, the member, or every member. Other target
// types aim at nobody. A target that names no group or member is described and aims at nobody.
std::vector<Fighter> PartySpellVictims(Battle& battle, int targetType, int target);

// The victims of a monster's spell: one random member who is neither out of the fight nor hiding
// for the one-monster type, every member for the others.
std::vector<Fighter> MonsterSpellVictims(Game& game, int targetType);

}  // namespace zem
