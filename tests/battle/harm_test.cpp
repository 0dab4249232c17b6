#include "battle/monster_death.h"

#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

class MonsterDeathTest : public testing::BattleTest {};

TEST_F(MonsterDeathTest, AddsTheMonstersWorthToTheTotalsAndCountsTheKillTwice) {
    Character& killer = Member("アリス");
    killer.marks = 4;
    Character& monster = Monster(2, 3, "スライム");
    monster.conditions = Condition::kAsleep | Condition::kPoisoned;
    monster.experience = 100.5f;
    monster.gold = 51.5f;
    game.battle.totals = {1000, 200, 6, 2};

    const std::string message = KillMonster(game, monster, &killer, problems);

    EXPECT_EQ(message, "スライムは\n死んだ・・・");
    EXPECT_EQ(game.battle.totals.experience, 1100);  // a half rounds to the even number
    EXPECT_EQ(game.battle.totals.gold, 252);
    EXPECT_EQ(game.battle.totals.levels, 9);
    EXPECT_EQ(game.battle.totals.killed, 3);
    EXPECT_EQ(monster.conditions, Condition::kDead);
    EXPECT_EQ(monster.hp, 0);
    EXPECT_EQ(game.save.monsterKills[7], 1);
    EXPECT_EQ(killer.marks, 5);
    EXPECT_TRUE(problems.problems.empty());
}

TEST_F(MonsterDeathTest, AMonsterKilledByNobodyStillCountsForTheTotals) {
    Character& bystander = Member("アリス");
    Character& monster = Monster(1, 1, "スライム");

    CreditMonsterDeath(game, monster, nullptr, problems);

    EXPECT_EQ(game.battle.totals.killed, 1);
    EXPECT_EQ(game.battle.totals.experience, 100);
    EXPECT_EQ(bystander.marks, 0);
    EXPECT_EQ(game.save.monsterKills[7], 1);
}

TEST_F(MonsterDeathTest, AMonsterNumberOutsideTheTallyIsDescribedAndOnlyTheTallyIsSkipped) {
    Character& monster = Monster(1, 1, "スライム");
    monster.slot = kMonsterTallySize;

    CreditMonsterDeath(game, monster, nullptr, problems);

    EXPECT_EQ(game.battle.totals.killed, 1);
    EXPECT_EQ(monster.conditions, Condition::kDead);
    EXPECT_EQ(problems.problems.size(), 1u);
}

}  // namespace
}  // namespace zem
