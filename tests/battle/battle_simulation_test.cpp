/*
 * Runs SimulateBattles over a one-monster encounter and checks the summary it returns. SetUp makes
 * monster kind 1 the only group of encounter row 12 and a strong level-30 hero. Each test then
 * tunes the rat or the hero before simulating a batch with a fixed seed. The tests expect three
 * things: the same seed gives the same totals, each battle starts from the party as given, and a
 * row with no monster is reported both in the summary's problem text and on the warnings stream.
 */
#include "battle/battle_simulation.h"

#include <sstream>

#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

// Rats of row 12 against a party a test makes strong or weak.
class BattleSimulationTest : public testing::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        Character& rat = MonsterKind(1, "ネズミ", 3);
        rat.hpDice = {1, 1, 0};
        // Row 12 gets monster kind 1 in its first group. Row 13 is never filled, which
        // ARowThatGivesNoBattleIsReported relies on.
        game.database.encounters.At(12, EncounterColumn::kFloor) = 1;
        game.database.encounters.At(12, EncounterColumn::kFirstGroup) = 1;
        hero = Member("勇者");
        hero.level = 30;
        hero.hp = hero.maxHp = 500;
    }
    SimulationSummary Simulate(int row, int count, std::uint64_t seed) {
        // The hero is passed as a one-member party, and any warnings the simulation writes land in
        // the fixture's stream for later checks.
        return SimulateBattles(game.database, {hero}, row, count, seed, warnings);
    }
    Character hero;
    std::ostringstream warnings;
};

TEST_F(BattleSimulationTest, TheSameSeedFightsTheSameBattles) {
    const SimulationSummary first = Simulate(12, 40, 7);
    const SimulationSummary second = Simulate(12, 40, 7);

    EXPECT_EQ(first.battles, 40);
    EXPECT_EQ(first.wins, second.wins);
    EXPECT_EQ(first.wiped, second.wiped);
    // The averages are compared with exact equality, which holds only if every roll of the second
    // run repeats the first one.
    EXPECT_EQ(first.averageRounds, second.averageRounds);
    EXPECT_EQ(first.averageDamageTaken, second.averageDamageTaken);
    EXPECT_EQ(first.averageExperience, second.averageExperience);
}

TEST_F(BattleSimulationTest, ARatThatNeverAttacksIsAlwaysBeatenWithoutHarm) {
    Character& rat = *game.database.monsters.Find(1);
    // With action-table entries 1 to 20 all set to 0, the test expects the rat never to deal
    // damage.
    for (int entry = 1; entry <= 20; ++entry)
        rat.actionTable[entry] = 0;

    const SimulationSummary summary = Simulate(12, 25, 3);

    EXPECT_EQ(summary.wins, 25);
    EXPECT_EQ(summary.wiped, 0);
    EXPECT_EQ(summary.averageDamageTaken, 0);
    EXPECT_GE(summary.averageRounds, 1);
    EXPECT_GT(summary.averageExperience, 0);
    EXPECT_EQ(summary.problem, "");
}

TEST_F(BattleSimulationTest, EveryBattleStartsFromThePartyAsItWas) {
    // A 1-HP, level-1, agility-1 hero faces a fast rat with a large fixed HP bonus, so every
    // battle ends with the party wiped.
    hero.hp = hero.maxHp = 1;
    hero.level = 1;
    hero.stats[Stat::kAgility] = 1;
    Character& rat = *game.database.monsters.Find(1);
    rat.hpDice = {1, 1, 999};
    rat.damageDice = {1, 1, 5};
    rat.stats[Stat::kAgility] = 50;

    const SimulationSummary summary = Simulate(12, 10, 5);

    EXPECT_EQ(summary.wiped, 10);
    // An average of exactly 1 means each of the 10 battles took the hero's full 1 HP. If the
    // wounds carried over, the later battles would take 0 and the average would fall below 1.
    EXPECT_EQ(summary.averageDamageTaken, 1);
    EXPECT_EQ(summary.averageExperience, 0);
}

TEST_F(BattleSimulationTest, ARowThatGivesNoBattleIsReported) {
    // Row 13 was never given a monster, so no battle can be built from it.
    const SimulationSummary summary = Simulate(13, 5, 1);

    EXPECT_EQ(summary.battles, 0);
    EXPECT_EQ(summary.problem, "encounter row 13 gives no battle");
    EXPECT_EQ(warnings.str(), "battle: encounter row 13 names no monster; no battle\n");
}

}  // namespace
}  // namespace zem
