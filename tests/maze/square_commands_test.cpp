#include "maze/square_commands.h"

#include "tests/maze/maze_fixture.h"

namespace zem {
namespace {

class SquareCommandsTest : public testing::MazeTest {
  protected:
    void SetUp() override {
        MazeTest::SetUp();
        Stand(2, 3, 4, kWest);
        Member(1, "アン");
        Character& bob = Member(2, "ボブ");
        bob.items[2] = 7;
        bob.items[5] = 819;
        game.database.items.Find(7)->name = "剣";
        game.database.items.Find(819)->name = "魔術師のカード";
    }
};

TEST_F(SquareCommandsTest, AnItemUsedOnTheSquareMayStartAFixedBattle) {
    for (const int answer : {0, 958}) {
        events.calls.clear();
        events.useItemHere = answer;
        game.battle.pendingEventCode = 0;
        ui.AnswerSelect(2);
        ui.AnswerSelect(5);

        const StepOutcome outcome = UseItemOnSquare(game, events);

        EXPECT_EQ(events.calls, std::vector<std::string>{"UseItemHere 819 2 (3,4) facing 3"});
        EXPECT_EQ(outcome.result, answer ? StepResult::kFixedBattle : StepResult::kNothing);
        EXPECT_EQ(outcome.fixedBattle, answer);
        EXPECT_EQ(game.battle.pendingEventCode, answer);
    }
    ASSERT_EQ(ui.Selections().size(), 4u);
    EXPECT_EQ(ui.Selections()[0].prompt, "キャラクターを選んでください");
    EXPECT_TRUE(ui.Selections()[0].wide);
    EXPECT_EQ(ui.Calls()[1], "SELECT アイテムを選んでください|1:剣|2:魔術師のカード -> 5");
}

TEST_F(SquareCommandsTest, BackingOutOfEitherChoiceUsesNothing) {
    ui.AnswerSelect(-1);
    EXPECT_EQ(UseItemOnSquare(game, events).result, StepResult::kNothing);

    ui.AnswerSelect(2);
    ui.AnswerSelect(-1);
    EXPECT_EQ(UseItemOnSquare(game, events).result, StepResult::kNothing);

    // A member without items is told so and chooses nothing.
    ui.AnswerSelect(1);
    EXPECT_EQ(UseItemOnSquare(game, events).result, StepResult::kNothing);
    EXPECT_EQ(ui.Calls().back(), "NOTICE |アイテムを持っていません");

    EXPECT_TRUE(events.calls.empty());
}

TEST_F(SquareCommandsTest, SearchingTheSquareMayStartAFixedBattle) {
    for (const int answer : {0, 12}) {
        events.calls.clear();
        events.searchSquare = answer;

        const StepOutcome outcome = SearchTheSquare(game, events);

        EXPECT_EQ(events.calls, std::vector<std::string>{"SearchSquare 2 (3,4) facing 3"});
        EXPECT_EQ(outcome.result, answer ? StepResult::kFixedBattle : StepResult::kNothing);
        EXPECT_EQ(outcome.fixedBattle, answer);
    }
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(SquareCommandsTest, NoFloorHasScriptsYet) {
    FloorScripts scripts;
    game.battle.pendingEventCode = 958;
    ui.AnswerSelect(2);
    ui.AnswerSelect(5);

    EXPECT_EQ(UseItemOnSquare(game, scripts).result, StepResult::kNothing);
    EXPECT_EQ(SearchTheSquare(game, scripts).result, StepResult::kNothing);
    const StepCheck check = scripts.BeforeStep(game);
    EXPECT_EQ(check.fixedBattle, 0);
    EXPECT_FALSE(check.blocked);
    EXPECT_EQ(scripts.OnSquare(game), kNoSquareEvent);
    // The battle that brought the party back to the square is over.
    EXPECT_EQ(scripts.AfterBattle(game), 0);
    EXPECT_EQ(game.battle.pendingEventCode, 0);
}

}  // namespace
}  // namespace zem
