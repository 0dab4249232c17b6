/*
 * Tests the monster list. RefreshMonsterList renames each group's monsters from the template in
 * slot 0, adding a "?" when that template is unidentified. It lets sleep, confusion and charm wear
 * off by die and removes a group whose monsters are all dead. LivingMonsters and ActiveMonsters
 * count a group's living and able monsters.
 */
#include "battle/monster_list.h"

#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

class MonsterListTest : public testing::BattleTest {
  protected:
    // Group 2 gets three rats in slots 1 to 3 from MonsterKind 1, and slot 0 keeps the group's
    // template.
    void SetUp() override {
        BattleTest::SetUp();
        MonsterKind(1, "ネズミ");
        for (int slot = 1; slot <= 3; ++slot)
            Place(2, slot, 1);
    }
    Character& Rat(int slot) { return game.battle.monsterGroups[2][slot]; }
};

TEST_F(MonsterListTest, ARefreshShowsTheTemplatesNameOrItsUnidentifiedName) {
    game.battle.monsterGroups[2][0].identified = 0;

    RefreshMonsterList(game);

    EXPECT_EQ(Rat(1).name, "ネズミ?");
    EXPECT_EQ(Rat(3).name, "ネズミ?");
    EXPECT_EQ(game.battle.monsterGroups[2][0].name, "ネズミ");
}

// Sleep and confusion end on face 1 of 2, charm on face 1 of 4, and any other face keeps the
// condition. Paralysis rolls no die and stays.
TEST_F(MonsterListTest, ARefreshLetsSleepConfusionAndCharmWearOff) {
    const struct {
        const char* what;
        std::int32_t before;
        std::vector<double> draws;
        std::int32_t after;
    } cases[] = {
        {"asleep, a 1 of 2", Condition::kAsleep, {Face(1, 2)}, 0},
        {"asleep, a 2 of 2", Condition::kAsleep, {Face(2, 2)}, Condition::kAsleep},
        {"confused, a 1 of 2", Condition::kConfused, {Face(1, 2)}, 0},
        {"charmed, a 1 of 4", Condition::kCharmed, {Face(1, 4)}, 0},
        {"charmed, a 2 of 4", Condition::kCharmed, {Face(2, 4)}, Condition::kCharmed},
        {"paralysed stays", Condition::kParalysed, {}, Condition::kParalysed},
    };
    for (const auto& c : cases) {
        Rat(1).conditions = c.before;
        game.random.Script(c.draws);

        RefreshMonsterList(game);

        EXPECT_EQ(Rat(1).conditions, c.after) << c.what;
    }
}

TEST_F(MonsterListTest, AGroupLeavesTheListWhenItsLastMonsterFalls) {
    for (int slot = 1; slot <= 3; ++slot)
        Rat(slot).conditions = Condition::kDead;

    RefreshMonsterList(game);

    EXPECT_TRUE(MonsterListIsEmpty(game));
    EXPECT_TRUE(MonsterListLines(game).empty());
}

// A sleeping rat counts as living but not active, and a confused one as both. A stoned rat is
// living but not active, and a dead one is neither.
TEST_F(MonsterListTest, OnlyMonstersNeitherAsleepParalysedNorStonedAreActive) {
    Rat(1).conditions = Condition::kAsleep;
    Rat(2).conditions = Condition::kConfused;

    EXPECT_EQ(LivingMonsters(game.battle, 2), 3);
    EXPECT_EQ(ActiveMonsters(game.battle, 2), 2);

    Rat(2).conditions = Condition::kStoned;
    Rat(3).conditions = Condition::kDead;

    EXPECT_EQ(LivingMonsters(game.battle, 2), 2);
    EXPECT_EQ(ActiveMonsters(game.battle, 2), 0);
}

}  // namespace
}  // namespace zem
