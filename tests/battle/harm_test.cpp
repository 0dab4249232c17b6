/*
 * Tests harm.h. KillMonster and CountMonsterDeath record a monster's death into the battle totals,
 * the save's kill tally and the killer's marks. DealDamage subtracts hit points and kills a
 * monster that reaches 0. Restore heals up to the maximum. A monster already dead is not counted
 * again, whichever call reaches it.
 */
#include "battle/harm.h"

#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

class HarmTest : public testing::BattleTest {};

TEST_F(HarmTest, AKilledMonsterAddsItsWorthToTheTotalsAndCountsTheKillTwice) {
    Character& killer = Member("アリス");
    killer.marks = 4;
    Character& monster = Monster(2, 3, "スライム");
    monster.conditions = Condition::kAsleep | Condition::kPoisoned;
    monster.experience = 100.5f;
    monster.gold = 51.5f;
    // As the later assertions read them, the totals are experience, gold, levels and kills.
    game.battle.totals = {1000, 200, 6, 2};

    // Experience 100.5 adds 100 and gold 51.5 adds 52, both rounded to even. The slime's level
    // adds 3 to the levels. The earlier sleep and poison are replaced by dead, not added to.
    const std::string message = KillMonster(battle, monster, &killer);

    EXPECT_EQ(message, "スライムは\n死んだ・・・");
    // A half rounds to the even number.
    EXPECT_EQ(game.battle.totals, (BattleTotals{1100, 252, 9, 3}));
    EXPECT_EQ(monster.conditions, Condition::kDead);
    EXPECT_EQ(monster.hp, 0);
    EXPECT_EQ(game.save.monsterKills[7], 1);
    EXPECT_EQ(killer.marks, 5);
    EXPECT_TRUE(problems.problems.empty());
}

TEST_F(HarmTest, AMonsterDiesOnceHoweverOftenItIsKilledOrStruck) {
    Character& killer = Member("アリス");
    Character& monster = Monster(1, 1, "スライム");
    const Fighter slime = MonsterFighter(game, 1, 1);

    // The first 10 damage kills the slime and reports it. Later kill, slay or damage calls on the
    // dead monster return nothing and add nothing, so the totals hold a single death: experience
    // 100, gold 50, level 3.
    EXPECT_EQ(DealDamage(battle, slime, 10, At(1)),
              "スライムは\n10のダメージをうけた\nスライムは\n死んだ・・・");
    EXPECT_EQ(KillMonster(battle, monster, &killer), "");
    EXPECT_EQ(Slay(battle, slime, At(1)), "");
    DealDamage(battle, slime, 5, At(1));

    EXPECT_EQ(game.battle.totals, (BattleTotals{100, 50, 3, 1}));
    EXPECT_EQ(game.save.monsterKills[7], 1);
    EXPECT_EQ(killer.marks, 1);
}

TEST_F(HarmTest, AMonsterKilledByNobodyStillCountsForTheTotals) {
    Character& bystander = Member("アリス");
    Monster(1, 1, "スライム").hp = 3;

    // An empty attacker still counts the death in the totals and the tally, but no one gets a
    // mark.
    DealDamage(battle, MonsterFighter(game, 1, 1), 3, {});

    EXPECT_EQ(game.battle.totals, (BattleTotals{100, 50, 3, 1}));
    EXPECT_EQ(bystander.marks, 0);
    EXPECT_EQ(game.save.monsterKills[7], 1);
}

// Numbers past kMonsterTallySize and 0 are each reported and skip the tally. kDoubleMonsterNumber
// skips it without a report. The kill total and the dead condition are set in every case.
TEST_F(HarmTest, AMonsterNumberOutsideTheTallyIsDescribedAndOnlyTheTallyIsSkipped) {
    const struct {
        std::int32_t number;
        std::size_t described;
    } cases[] = {{kMonsterTallySize + 1, 1}, {0, 1}, {kDoubleMonsterNumber, 0}};
    for (const auto& c : cases) {
        problems.problems.clear();
        game.battle.totals = {};
        Character& monster = Monster(1, 1, "スライム");
        monster.slot = c.number;

        CountMonsterDeath(battle, monster, nullptr);

        EXPECT_EQ(game.battle.totals.killed, 1) << c.number;
        EXPECT_EQ(monster.conditions, Condition::kDead) << c.number;
        EXPECT_EQ(problems.problems.size(), c.described) << c.number;
    }
    // After all three cases the tally is still all zeros.
    EXPECT_EQ(game.save.monsterKills, decltype(game.save.monsterKills){});
}

// Experience 3e9 and gold -3e9 do not fit a 32-bit total, so the sums clamp to the int32 maximum
// and minimum instead of wrapping.
TEST_F(HarmTest, TotalsStayWithinTheirRangeWhateverAMonsterIsWorth) {
    Character& monster = Monster(1, 1, "黄金竜");
    monster.experience = 3e9f;
    monster.gold = -3e9f;
    game.battle.totals.experience = 5;

    CountMonsterDeath(battle, monster, nullptr);

    EXPECT_EQ(game.battle.totals.experience, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(game.battle.totals.gold, std::numeric_limits<std::int32_t>::min());
}

// With a maximum of 20: 10 + 11 stops at 20, a negative amount changes nothing, 25 above the
// maximum is kept, and the int32 maximum amount clamps without overflow.
TEST_F(HarmTest, RestoringHitPointsStopsAtTheMaximumAndNeverLowersThem) {
    const struct {
        std::int32_t hp;
        std::int32_t amount;
        std::int32_t after;
    } cases[] = {{10, 5, 15}, {10, 10, 20}, {10, 11, 20},
                 {25, 5, 25}, {10, -5, 10}, {10, std::numeric_limits<std::int32_t>::max(), 20}};
    Character& member = Member("アリス");
    for (const auto& c : cases) {
        member.hp = c.hp;

        Restore(member, c.amount);

        EXPECT_EQ(member.hp, c.after) << c.hp << " + " << c.amount;
    }
    member.hp = 20;
}

}  // namespace
}  // namespace zem
