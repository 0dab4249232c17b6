#include "battle/running_away.h"

#include <optional>

#include "core/abilities.h"
#include "core/class_bits.h"
#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

// The first member tries to run from a level-3 monster that only strikes, one step east of
// the square the party came from.
class RunningAwayTest : public testing::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        runner = &Member("一");
        Meet();
    }
    // The monster comes, the party about to give its commands.
    void Meet() {
        Character& slime = Monster(1, 1, "スライム");
        for (int entry = 1; entry <= 20; ++entry)
            slime.actionTable[entry] = 1;
        game.battle.monsterGroups[1][0] = game.battle.monsterGroups[1][1];
        game.battle.listedGroups[1] = true;
        game.mainMode = MainMode::kCommandInput;
        game.battle.currentInputMember = 1;
        game.maze.previousX = 4;
        game.maze.previousY = 7;
        game.maze.x = 5;
        game.maze.y = 7;
    }
    void MonsterLevel(std::int32_t level) {
        game.battle.monsterGroups[1][0].level = level;
        game.battle.monsterGroups[1][1].level = level;
    }

    Character* runner = nullptr;
};

// The escape roll is a die of the runner's agility plus one, raised by 1 for a ninja and 2 for a
// thief, and it must beat 4; ability 8 always escapes without a roll. Level 37 bars the way.
TEST_F(RunningAwayTest, TheRollDecidesAndTheStrongestMonstersBarTheWay) {
    struct Row {
        const char* what;
        std::int32_t classBit;
        bool sureEscape;
        std::int32_t monsterLevel;
        std::optional<int> face;  // the agility die, when one is rolled
        bool escapes;
    };
    const Row rows[] = {
        {"a roll of 4 stays", 1, false, 3, 3, false},
        {"a roll of 5 gets away", 1, false, 3, 4, true},
        {"a thief's 2 + 2 stays", ClassBit::kThief, false, 3, 1, false},
        {"a thief's 3 + 2 gets away", ClassBit::kThief, false, 3, 2, true},
        {"a ninja's 3 + 1 stays", ClassBit::kNinja, false, 3, 2, false},
        {"a ninja's 4 + 1 gets away", ClassBit::kNinja, false, 3, 3, true},
        {"ability 8 always gets away", 1, true, 3, std::nullopt, true},
        {"level 36 lets a good roll go", 1, false, 36, 9, true},
        {"level 37 holds even ability 8", 1, true, 37, std::nullopt, false},
        {"level 37 holds a good roll", 1, false, 37, 9, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Meet();
        runner->classBit = row.classBit;
        runner->abilities[Ability::kSureEscape] = row.sureEscape ? 1 : 0;
        MonsterLevel(row.monsterLevel);
        game.battle.partyFirstStrike = true;  // so that a failure draws nothing more
        if (row.face)
            game.random.Script({Random::FaceDraw(*row.face, 10)});

        const RoundResult result = TryToRun(battle);

        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
        const bool barred = row.monsterLevel >= 37;
        EXPECT_EQ(result.texts,
                  barred ? std::vector<std::string>{"逃げれない！！"} : std::vector<std::string>{});
        if (row.escapes) {
            EXPECT_EQ(result.outcome, RoundOutcome::kFled);
            EXPECT_EQ(game.maze.x, 4);
            EXPECT_EQ(game.maze.y, 7);
            EXPECT_EQ(game.mainMode, MainMode::kNoBattle);
            EXPECT_EQ(game.battle.totals, BattleTotals{});
        } else {
            EXPECT_EQ(result.outcome, RoundOutcome::kNextInput);
            EXPECT_EQ(game.maze.x, 5);
            EXPECT_EQ(game.mainMode, MainMode::kCommandInput);
        }
    }
}

// A failed flight is a round for the monsters alone; when the party struck first, it is the round
// they lose, so nobody acts in it and the next round is an ordinary one.
TEST_F(RunningAwayTest, AFailedFlightGivesTheMonstersTheirRoundUnlessTheyLostIt) {
    for (const bool partyStruckFirst : {false, true}) {
        SCOPED_TRACE(partyStruckFirst ? "the party struck first" : "an ordinary round");
        Meet();
        game.battle.partyFirstStrike = partyStruckFirst;
        game.random.Script({Random::FaceDraw(1, 10)});

        const RoundResult result = TryToRun(battle);

        EXPECT_EQ(result.outcome, RoundOutcome::kNextInput);
        EXPECT_FALSE(game.battle.partyFirstStrike);
        EXPECT_EQ(result.texts.empty(), partyStruckFirst);
    }
}

}  // namespace
}  // namespace zem
