/*
 * Keeps the battle's monster list as one flag per group in listedGroups, with slot 0 of each group
 * as its template and slots 1 and up as its monsters. ListGroup sets a flag and, on the way, gives
 * every slot the shown name and lets sleep, confusion and charm wear off on the living ones.
 * RefreshMonsterList clears all flags and lists again only groups with a living monster.
 * MonsterListIsEmpty and MonsterListLines read only the flags, so a group stays listed until the
 * next refresh or ListGroup call.
 */
#include "battle/monster_list.h"

#include "battle/fighters.h"
#include "core/full_width.h"
#include "core/text_layout.h"

namespace zem {
namespace {

constexpr std::size_t kNameWidth = 17;
// The three conditions that keep a living monster out of the ActiveMonsters count.
constexpr std::int32_t kHeldStill = Condition::kAsleep | Condition::kParalysed | Condition::kStoned;

const std::string& ShownName(const Character& groupTemplate) {
    // A nonzero identified field on the template picks the real name; otherwise the group shows
    // altName.
    return groupTemplate.identified != 0 ? groupTemplate.name : groupTemplate.altName;
}

// A condition that wears off with a chance of one in `sides`.
void WearOff(Game& game, Character& monster, std::int32_t condition, int sides) {
    // The die is rolled only when the condition is set, so monsters without it draw no random
    // number; with sides 4 only a roll of 1 out of 1..4 clears it.
    if (Has(monster, condition) && game.random.Dice(1, sides, 0) == 1)
        monster.conditions &= ~condition;
}

}  // namespace

void ListGroup(Game& game, int group) {
    MonsterGroup& monsters = game.battle.monsterGroups[group];
    const std::string name = ShownName(monsters[0]);
    for (int slot = 1; slot < kMonsterGroupSlots; ++slot) {
        Character& monster = monsters[slot];
        // The name is written before the dead check, so dead slots carry the shown name too.
        monster.name = name;
        if (IsDead(monster))
            continue;
        // Each condition gets its own roll, so a monster may shed several in one listing.
        WearOff(game, monster, Condition::kAsleep, 2);
        WearOff(game, monster, Condition::kConfused, 2);
        WearOff(game, monster, Condition::kCharmed, 4);
    }
    game.battle.listedGroups[group] = true;
}

void RefreshMonsterList(Game& game) {
    // Clearing first is what drops groups whose monsters have all died.
    game.battle.listedGroups.fill(false);
    for (int group = 1; group < kMonsterGroups; ++group) {
        if (LivingMonsters(game.battle, group) > 0)
            ListGroup(game, group);
    }
}

bool MonsterListIsEmpty(const Game& game) {
    for (int group = 1; group < kMonsterGroups; ++group) {
        if (game.battle.listedGroups[group])
            return false;
    }
    return true;
}

int LivingMonsters(const BattleState& battle, int group) {
    int living = 0;
    for (int slot = 1; slot < kMonsterGroupSlots; ++slot) {
        if (!IsDead(battle.monsterGroups[group][slot]))
            ++living;
    }
    return living;
}

int ActiveMonsters(const BattleState& battle, int group) {
    int active = 0;
    for (int slot = 1; slot < kMonsterGroupSlots; ++slot) {
        const Character& monster = battle.monsterGroups[group][slot];
        if (!IsDead(monster) && !Has(monster, kHeldStill))
            ++active;
    }
    return active;
}

std::vector<MonsterListLine> MonsterListLines(const Game& game) {
    std::vector<MonsterListLine> lines;
    for (int group = 1; group < kMonsterGroups; ++group) {
        if (!game.battle.listedGroups[group])
            continue;
        // For group 2 with 3 living monsters this is a blank, "2", the name padded to 17 and "
        // (3)", converted to full width afterwards.
        const std::string text =
            " " + std::to_string(group) +
            AlignLeft(ShownName(game.battle.monsterGroups[group][0]), kNameWidth) + " (" +
            std::to_string(LivingMonsters(game.battle, group)) + ")";
        lines.push_back({group, ToFullWidth(text)});
    }
    return lines;
}

}  // namespace zem
