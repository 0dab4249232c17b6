/*
 * Checks the two square commands, UseItemOnSquare and SearchTheSquare, against a recording events
 * object, and the square handlers of a FloorScripts, by queuing ui answers and comparing the
 * recorded ui and events calls. The fixture stands the party on floor 2 at (3,4) facing west, with
 * member 1 carrying nothing and member 2 carrying items 7 and 819. Using an item asks for a
 * character and then an item, and passes item, floor, position and facing to the events. A nonzero
 * reply becomes a fixed battle and is also kept in game.battle.pendingEventCode.
 */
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
        // Slots 2 and 5 hold items with the slots between empty. The item answer names the slot,
        // so 5 reaches item 819 even though the prompt numbers its two entries 1 and 2.
        bob.items[2] = 7;
        bob.items[5] = 819;
        // Names are set so the item prompt has text to list.
        game.database.items.Find(7)->name = "剣";
        game.database.items.Find(819)->name = "魔術師のカード";
    }
};

TEST_F(SquareCommandsTest, AnItemUsedOnTheSquareMayStartAFixedBattle) {
    // 0 stands for a square that ignores the item. 958 stands for one that starts a fixed battle,
    // which must come back as kFixedBattle, in fixedBattle and in pendingEventCode.
    for (const int answer : {0, 958}) {
        events.calls.clear();
        events.useItemHere = answer;
        // Each pass starts from 0, so with answer 0 the command must leave or write 0.
        game.battle.pendingEventCode = 0;
        // Character 2 first, then item answer 5: each UseItemOnSquare consumes two selections.
        ui.AnswerSelect(2);
        ui.AnswerSelect(5);

        const StepOutcome outcome = UseItemOnSquare(game, events);

        // West reaches the events as facing 3. Floor 2 and (3,4) come from the fixture's Stand.
        EXPECT_EQ(events.calls, std::vector<std::string>{"UseItemHere 819 2 (3,4) facing 3"});
        EXPECT_EQ(outcome.result, answer ? StepResult::kFixedBattle : StepResult::kNothing);
        EXPECT_EQ(outcome.fixedBattle, answer);
        EXPECT_EQ(game.battle.pendingEventCode, answer);
    }
    // Two passes of two selections each.
    ASSERT_EQ(ui.Selections().size(), 4u);
    EXPECT_EQ(ui.Selections()[0].prompt, "キャラクターを選んでください");
    EXPECT_TRUE(ui.Selections()[0].wide);
    // The second call of the first pass is the item prompt. It lists only occupied slots and
    // records the answer 5.
    EXPECT_EQ(ui.Calls()[1], "SELECT アイテムを選んでください|1:剣|2:魔術師のカード -> 5");
}

TEST_F(SquareCommandsTest, BackingOutOfEitherChoiceUsesNothing) {
    // Backing out at the character prompt ends before any item prompt.
    ui.AnswerSelect(-1);
    EXPECT_EQ(UseItemOnSquare(game, events).result, StepResult::kNothing);

    // Character 2 is chosen, then the item prompt is backed out.
    ui.AnswerSelect(2);
    ui.AnswerSelect(-1);
    EXPECT_EQ(UseItemOnSquare(game, events).result, StepResult::kNothing);

    // A member without items is told so and chooses nothing.
    ui.AnswerSelect(1);
    EXPECT_EQ(UseItemOnSquare(game, events).result, StepResult::kNothing);
    EXPECT_EQ(ui.Calls().back(), "NOTICE |アイテムを持っていません");

    // None of the three attempts reached the events.
    EXPECT_TRUE(events.calls.empty());
}

TEST_F(SquareCommandsTest, SearchingTheSquareMayStartAFixedBattle) {
    // 0 means nothing was found. 12 must come back as the fixed battle.
    for (const int answer : {0, 12}) {
        events.calls.clear();
        events.searchSquare = answer;

        const StepOutcome outcome = SearchTheSquare(game, events);

        // Searching passes floor, position and facing but no item.
        EXPECT_EQ(events.calls, std::vector<std::string>{"SearchSquare 2 (3,4) facing 3"});
        EXPECT_EQ(outcome.result, answer ? StepResult::kFixedBattle : StepResult::kNothing);
        EXPECT_EQ(outcome.fixedBattle, answer);
    }
    // Searching asks the player nothing.
    EXPECT_TRUE(ui.Calls().empty());
}

TEST_F(SquareCommandsTest, OrdinarySquaresHaveNoScriptsYet) {
    FloorScripts scripts;
    // Set beforehand so the AfterBattle check below can show it cleared to 0.
    game.battle.pendingEventCode = 958;
    // Queued so UseItemOnSquare gets past both prompts and reaches the scripts.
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

// A battle set to wait on a square meets every arrival there, whichever way the party faces, and
// nowhere else: not on the same square of another floor, nor on the squares beside it.
TEST_F(SquareCommandsTest, ABattleSetOnASquareMeetsEveryArrivalThere) {
    FloorScripts scripts;
    // Floor 3, square (5,6), battle 17, as the first case reads them back.
    scripts.AddSquareBattle({3, 5, 6, 17});
    const struct {
        int floor;
        int x;
        int y;
        int battle;
    } cases[] = {{3, 5, 6, 17}, {2, 5, 6, 0}, {3, 4, 6, 0}, {3, 5, 7, 0}};
    for (const auto& c : cases) {
        // Two facings show that facing plays no part in the match.
        for (const std::int16_t facing : {kNorth, kWest}) {
            Stand(c.floor, c.x, c.y, facing);
            EXPECT_EQ(scripts.OnSquare(game), c.battle)
                << c.floor << " (" << c.x << "," << c.y << ") facing " << facing;
        }
    }
}

// An inhabitant set on a square is met by every arrival there, and nowhere else: the maze opens
// its conversation next.
TEST_F(SquareCommandsTest, AnInhabitantSetOnASquareIsMetThere) {
    FloorScripts scripts;
    // Floor 3, square (5,6), inhabitant 8.
    scripts.AddSquareInhabitant({3, 5, 6, 8});
    const struct {
        int floor;
        int x;
        int y;
        int result;
        int inhabitant;
    } cases[] = {{3, 5, 6, kSquareEventTookOver, 8},
                 {2, 5, 6, kNoSquareEvent, 0},
                 {3, 4, 6, kNoSquareEvent, 0},
                 {3, 5, 7, kNoSquareEvent, 0}};
    for (const auto& c : cases) {
        Stand(c.floor, c.x, c.y, kSouth);
        // Cleared before each case, so a miss must leave them at 0 and false.
        game.maze.currentInhabitant = 0;
        game.maze.conversationWaiting = false;
        EXPECT_EQ(scripts.OnSquare(game), c.result) << c.floor << " (" << c.x << "," << c.y << ")";
        EXPECT_EQ(game.maze.currentInhabitant, c.inhabitant);
        // Meeting an inhabitant also leaves a conversation waiting.
        EXPECT_EQ(game.maze.conversationWaiting, c.inhabitant != 0);
    }
}

// Facing out of the entrance square of floor 1 asks about the castle; anywhere else nothing asks.
TEST_F(SquareCommandsTest, TheEntranceFacingOutOffersTheWayBackToTheCastle) {
    struct Case {
        int floor;
        int x;
        int y;
        std::int16_t facing;
        bool asked;
    };
    // Only floor 1's (0,0) facing north or west asks. East and south there, the neighbouring
    // squares and floor 2's (0,0) stay silent.
    const Case cases[] = {
        {1, 0, 0, kNorth, true},  {1, 0, 0, kWest, true},   {1, 0, 0, kEast, false},
        {1, 0, 0, kSouth, false}, {1, 1, 0, kNorth, false}, {1, 0, 1, kWest, false},
        {2, 0, 0, kNorth, false},
    };
    FloorScripts scripts;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " (" + std::to_string(c.x) + "," +
                     std::to_string(c.y) + ") facing " + std::to_string(c.facing));
        for (const bool yes : {false, true}) {
            Stand(c.floor, c.x, c.y, c.facing);
            for (Character* member : {&game.roster()[1], &game.roster()[2]})
                member->floor = static_cast<std::int16_t>(c.floor);
            // Levitation is set on each pass so that a return to town can be seen clearing
            // magicFlags to 0.
            game.maze.magicFlags = PartyMagic::kLevitation;
            // An answer is queued only where a question is expected.
            if (c.asked)
                ui.AnswerConfirm(yes);
            // Counting from here isolates this pass's calls.
            const std::size_t callsBefore = ui.Calls().size();

            const int answer = scripts.OnSquare(game);

            const bool backInTown = c.asked && yes;
            EXPECT_EQ(ui.Calls().size() - callsBefore, c.asked ? 1u : 0u);
            if (c.asked) {
                EXPECT_EQ(ui.Calls().back(),
                          std::string("CONFIRM |城へ戻りますか？ -> ") + (yes ? "yes" : "no"));
            }
            EXPECT_EQ(answer, backInTown ? kSquareEventTookOver : kNoSquareEvent);
            // A return to town sets currentFloor to -1. A "no" leaves the floor as it was.
            EXPECT_EQ(game.maze.currentFloor, backInTown ? -1 : c.floor);
            EXPECT_EQ(game.maze.magicFlags, backInTown ? 0 : PartyMagic::kLevitation);
            // Where nothing asks, the answer has no effect, so one pass is enough.
            if (!c.asked)
                break;
        }
    }
}

}  // namespace
}  // namespace zem
