#include <array>

#include "battle/battle_setup.h"
#include "battle/special_attack_routines.h"
#include "data/content_entry_kinds.h"

// Monsters that bring more monsters: a friend into the caller's own group, or a whole group of
// another kind into the first group left empty.

namespace zem::special_attacks {
namespace {

constexpr int kArmageddonSummons = 6;
constexpr std::array kWomen{538, 474, 484, 462, 442};

// The first group 1..4 without a living monster; 0 when every group still fights.
int FreeGroup(const BattleState& battle) {
    for (int group = 1; group < kMonsterGroups; ++group) {
        if (FirstLivingMonster(battle, group) == 0)
            return group;
    }
    return 0;
}

// A group of monster `number` fills the first free group; with none free nobody comes.
void Bring(Attack& attack, int number) {
    Battle& battle = attack.battle;
    const int group = FreeGroup(battle.game.battle);
    const Character* monster = battle.game.database.monsters.Find(number);
    if (group == 0 || number < 1) {
        battle.Say(attack.sourceText);
        return;
    }
    if (monster == nullptr) {
        battle.problems.Report(attack.monster->name + " summons monster " + std::to_string(number) +
                               ", outside the monster table; nothing comes");
        battle.Say(attack.sourceText);
        return;
    }
    const int count = FillGroup(battle, *monster, group);
    if (count == 0) {
        battle.Say(attack.sourceText);
        return;
    }
    battle.Say(attack.sourceText + "\n" + battle.game.battle.monsterGroups[group][1].name + "が" +
               std::to_string(count) + "体あらわれた");
}

// The summon list of code 90..95 holds a monster for each roll of a d6.
void SummonFromList(Attack& attack, int code) {
    const int roll = attack.random().Dice(1, Summons::kPerCode, 0);
    Bring(attack,
          attack.game().database.battleLookup.ValueOr0(Summons::Row(code, roll), Summons::kColumn));
}

}  // namespace

// Half the time the first dead slot of the caller's group takes a fresh copy of the group's kind.
void CallForHelp(Attack& attack) {
    Battle& battle = attack.battle;
    const std::string opening = attack.monster->name + "は\n助けを呼んだ\n";
    MonsterGroup& group = battle.game.battle.monsterGroups[attack.monster.group];
    const bool heard = attack.random().Dice(1, 2, 0) == 1;
    for (int slot = 1; heard && slot < kMonsterGroupSlots; ++slot) {
        if (!IsDead(group[slot]))
            continue;
        Character& friendly = group[slot];
        friendly = group[0];
        friendly.name = attack.monster->name;
        friendly.conditions = 0;
        battle.Say(opening + "仲間が１体あらわれた");
        return;
    }
    battle.Say(opening + "しかし助けは来なかった・・・");
}

// Armageddon's blows open the way for one of the six summon lists, drawn by a d6.
void Armageddon(Attack& attack) {
    ArmageddonBlows(attack);
    const int code = Summons::kFirstCode - 1 + attack.random().Dice(1, kArmageddonSummons, 0);
    attack.sourceText = attack.monster->name + "は召喚した";
    SummonFromList(attack, code);
}

void Summon(Attack& attack) {
    SummonFromList(attack, attack.code);
}

void CallTheWomen(Attack& attack) {
    const int roll = attack.random().Dice(1, static_cast<int>(kWomen.size()), 0);
    Bring(attack, kWomen[static_cast<std::size_t>(roll - 1)]);
}

}  // namespace zem::special_attacks
