#include <gtest/gtest.h>

#include "core/abilities.h"
#include "data/content_compiler.h"
#include "maze/event_routines.h"
#include "maze/movement.h"
#include "tests/maze/maze_fixture.h"

namespace zem::testing {
namespace {

constexpr int kCardOfFloorOne = 819;
constexpr int kCardOfFloorTwo = 820;
constexpr int kAllCards = 840;

// The game's own scripts, compiled from the content as the build compiles them.
class SquareScriptsTest : public MazeTest {
  protected:
    static void SetUpTestSuite() {
        content_ = new CompiledContent(CompileContent(ZEM_CONTENT_DIR));
        ASSERT_TRUE(content_->errors.empty()) << Describe(content_->errors.front());
    }
    static void TearDownTestSuite() {
        delete content_;
        content_ = nullptr;
    }

    void SetUp() override {
        MazeTest::SetUp();
        game.messages = content_->messages;
        game.database = content_->database;
        scripts.Use(content_->events);
    }

    // A lock picker of the party: agility and level as given.
    Character& Picker(int slot, int agility, int level) {
        Character& member = Member(slot, "シーフ");
        member.abilities[Ability::kPicksLocks] = 1;
        member.stats[Stat::kAgility] = static_cast<std::int16_t>(agility);
        member.level = level;
        return member;
    }

    std::string Text(int message) const {
        return "NOTICE |" + std::string(game.messages.Text(message));
    }

    static CompiledContent* content_;
    FloorScripts scripts;
};

CompiledContent* SquareScriptsTest::content_ = nullptr;

// Turning on the entrance square asks about the castle only once the party faces out of it; "no"
// leaves the party where it stands.
TEST_F(SquareScriptsTest, TurningOnTheEntranceUntilWestAsksAboutTheCastle) {
    Stand(1, 0, 0, kEast);
    Member(1, "アリス");
    // East to south: the entrance does not ask; the lucky box's draws miss the square.
    game.random.Script({Random::FaceDraw(5, 20), Random::FaceDraw(5, 20), Random::FaceDraw(1, 4)});
    EXPECT_EQ(MoveParty(game, scripts, MoveKind::kTurnRight).result, StepResult::kNothing);
    EXPECT_TRUE(ui.Calls().empty());

    ui.AnswerConfirm(false);
    EXPECT_EQ(MoveParty(game, scripts, MoveKind::kTurnRight).result, StepResult::kNothing);
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"CONFIRM |城へ戻りますか？ -> no"});
    EXPECT_EQ(game.maze.currentFloor, 1);
    EXPECT_EQ(game.maze.facing, kWest);

    ui.AnswerConfirm(true);
    EXPECT_EQ(MoveParty(game, scripts, MoveKind::kTurnRight).result, StepResult::kBackToTown);
}

// The locked doors of the before-step table: a lock picker whose 1d(agility) + level reaches just
// the door's number leaves it shut; one more opens it. Facing another way, there is no door.
TEST_F(SquareScriptsTest, LockedDoorsOpenOnlyToARollAboveTheirNumber) {
    struct Row {
        int floor, x, y;
        std::int16_t facing;
        int difficulty;
    };
    const Row rows[] = {
        {1, 4, 8, kNorth, 15}, {1, 11, 8, kNorth, 10},  {1, 16, 18, kSouth, 10},
        {2, 4, 16, kWest, 10}, {6, 5, 19, kEast, 5},    {8, 0, 18, kEast, 30},
        {8, 7, 18, kEast, 48}, {8, 14, 18, kEast, 150}, {9, 3, 11, kWest, 25},
        {16, 9, 5, kWest, 60}, {17, 6, 4, kNorth, 90},  {17, 6, 10, kSouth, 90},
    };
    constexpr int kAgility = 10;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.floor) + " (" + std::to_string(row.x) + "," +
                     std::to_string(row.y) + ")");
        Stand(row.floor, row.x, row.y, row.facing);
        game.party.Clear();
        game.party.number = kGroup;
        Picker(1, kAgility, row.difficulty - 5);
        for (const int face : {5, 6}) {
            ui.AnswerSelect(1);
            game.random.Script({Random::FaceDraw(face, kAgility)});
            const StepCheck check = scripts.BeforeStep(game);
            const bool opens = face == 6;
            EXPECT_EQ(check.blocked, !opens) << "face " << face;
            EXPECT_EQ(ui.Calls().back(), opens ? "NOTICE |鍵を開けた" : "NOTICE |鍵は開かなかった");
        }
        const std::int16_t turned = static_cast<std::int16_t>((row.facing + 1) % 4);
        Stand(row.floor, row.x, row.y, turned);
        const std::size_t before = ui.Calls().size();
        EXPECT_FALSE(scripts.BeforeStep(game).blocked);
        EXPECT_EQ(ui.Calls().size(), before);
    }
}

// Without the lock-picking ability nobody opens a door, however quick or seasoned; a member too
// far gone to try is told so.
TEST_F(SquareScriptsTest, AMemberWithoutTheAbilityNeverOpens) {
    Stand(8, 14, 18, kEast);
    Character& member = Member(1, "ファイター");
    member.stats[Stat::kAgility] = 18;
    member.level = 999;
    const struct {
        std::int32_t conditions;
        std::string told;
    } cases[] = {{0, "NOTICE |鍵は開かなかった"},
                 {Condition::kAsleep, Text(1003)},
                 {Condition::kDead, Text(1003)},
                 {Condition::kPoisoned, "NOTICE |鍵は開かなかった"}};
    for (const auto& c : cases) {
        member.conditions = c.conditions;
        ui.AnswerSelect(1);
        EXPECT_TRUE(scripts.BeforeStep(game).blocked);
        EXPECT_EQ(ui.Calls().back(), c.told);
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
    }
    // Nobody chosen: the door stays shut without a word more.
    ui.AnswerSelect(-1);
    EXPECT_TRUE(scripts.BeforeStep(game).blocked);
    EXPECT_EQ(ui.Calls().back().rfind("SELECT", 0), 0u);
}

// East of floor 1's (8, 13) the door stays sealed while nobody in the whole roster carries the
// first card; a card left in town with a character outside the party opens it.
TEST_F(SquareScriptsTest, TheSealedDoorWaitsForTheFirstCardAnywhereInTheRoster) {
    Stand(1, 8, 13, kEast);
    Member(1, "アリス");
    Character& waiting = PutCharacter(game, 7, "留守番");
    for (const bool carried : {false, true}) {
        waiting.items[1] = carried ? kCardOfFloorOne : 0;
        const std::size_t before = ui.Calls().size();
        EXPECT_EQ(scripts.BeforeStep(game).blocked, !carried);
        if (carried) {
            EXPECT_EQ(ui.Calls().size(), before);
        } else {
            EXPECT_EQ(ui.Calls().back(), Text(20110));
        }
    }
}

// A pit hurts each living member whose luck beats a d20, by nd10; a levitating party floats.
TEST_F(SquareScriptsTest, PitsHurtByLuckAndNeverALevitatingParty) {
    Character& member = Member(1, "アリス");
    member.stats[Stat::kLuck] = 10;
    member.hp = member.maxHp = 50;
    for (const int face : {9, 10}) {
        const bool hurt = face < 10;
        const std::size_t before = ui.Calls().size();
        game.random.Script({Random::FaceDraw(face, 20)});
        if (hurt)
            game.random.Script({Random::FaceDraw(4, 10), Random::FaceDraw(3, 10)});
        FloorTrap(game, 2);
        EXPECT_EQ(ui.Calls()[before], "NOTICE |トラップだ！");
        EXPECT_EQ(member.hp, hurt ? 43 : 50) << "face " << face;
        if (!hurt) {
            EXPECT_EQ(ui.Calls().back(), "NOTICE |アリスは\n効果がなかった");
        }
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
        member.hp = 50;
    }
    game.maze.magicFlags = PartyMagic::kLevitation;
    const std::size_t before = ui.Calls().size();
    FloorTrap(game, 9);
    EXPECT_EQ(ui.Calls().size(), before + 1);
    EXPECT_EQ(ui.Calls().back(), "NOTICE |トラップの上に浮かんでいる");
    EXPECT_EQ(member.hp, 50);
}

// The gate offers the floors whose card somebody in the roster owns, every floor to a party with
// the set of all cards, and nothing without a card; it takes the party to the chosen floor.
TEST_F(SquareScriptsTest, TheGateOffersTheFloorsOfTheCardsHeld) {
    Stand(1, 11, 13, kEast);
    Character& member = Member(1, "アリス");
    EXPECT_TRUE(OfferedGateFloors(game).empty());
    member.items[1] = kCardOfFloorTwo;
    EXPECT_EQ(OfferedGateFloors(game), std::vector<int>{2});
    member.items[1] = 0;
    PutCharacter(game, 9, "留守番").items[3] = kCardOfFloorOne;
    EXPECT_EQ(OfferedGateFloors(game), std::vector<int>{1});
    member.items[2] = kAllCards;
    EXPECT_EQ(OfferedGateFloors(game).size(), 21u);

    member.items[2] = 0;
    member.items[1] = kCardOfFloorTwo;
    ui.AnswerSelect(2);
    EXPECT_EQ(scripts.OnSquare(game), kSquareEventTookOver);
    EXPECT_EQ(ui.Calls().front(), Text(20104));
    EXPECT_EQ(ui.Calls().back(), "SELECT 選んでください|" + std::string(game.messages.Text(8001)) +
                                     "|" + std::string(game.messages.Text(8002)) + " -> 2");
    const GateDestination to = GateDestinationOn(2);
    EXPECT_EQ(game.maze.currentFloor, 2);
    EXPECT_EQ(game.maze.x, to.x);
    EXPECT_EQ(game.maze.y, to.y);
}

TEST_F(SquareScriptsTest, WithoutACardTheGateSaysSo) {
    Stand(1, 11, 13, kEast);
    Member(1, "アリス");
    EXPECT_EQ(scripts.OnSquare(game), kNoSquareEvent);
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{Text(20104), "NOTICE |カードを持っていない"}));
    EXPECT_EQ(game.maze.currentFloor, 1);
}

// The devil's doors let the right word through and block every other.
TEST_F(SquareScriptsTest, PasswordDoorsPassTheRightWordOnly) {
    Stand(17, 2, 7, kEast);
    Member(1, "アリス");
    for (const std::string typed : {"白雲", "青嵐", ""}) {
        ui.AnswerInput(typed);
        const bool right = typed == "白雲";
        EXPECT_EQ(scripts.BeforeStep(game).blocked, !right) << typed;
        EXPECT_EQ(ui.Calls().back(), Text(right ? 21718 : 21717));
    }
}

// The girl comes only to the square and facing drawn at random, and then on a 3 of a d4.
TEST_F(SquareScriptsTest, TheLuckyBoxNeedsTheDrawnSquareFacingAndAThree) {
    Stand(1, 6, 9, kSouth);
    const struct {
        int x, y, facing, d4;
        bool shows;
    } cases[] = {
        {7, 10, 3, 3, true},  {7, 10, 3, 2, false}, {7, 10, 3, 4, false},
        {6, 10, 3, 3, false}, {8, 10, 3, 3, false}, {7, 9, 3, 3, false},
        {7, 11, 3, 3, false}, {7, 10, 2, 3, false}, {7, 10, 4, 3, false},
    };
    for (const auto& c : cases) {
        std::vector<double> draws = {Random::FaceDraw(c.x, 20), Random::FaceDraw(c.y, 20),
                                     Random::FaceDraw(c.facing, 4)};
        const bool placed = c.x == 7 && c.y == 10 && c.facing == 3;
        if (placed)
            draws.push_back(Random::FaceDraw(c.d4, 4));
        game.random.Script(draws);
        EXPECT_EQ(LuckyBoxShowsUp(game), c.shows) << c.x << " " << c.y << " " << c.facing;
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
    }
}

// Once the girl has come she does not come again while the program runs; until she comes, an
// ordinary square lets the encounter roll follow.
TEST_F(SquareScriptsTest, TheLuckyBoxComesOncePerRun) {
    Stand(1, 6, 9, kSouth);
    Member(1, "アリス");
    const std::vector<double> lucky = {Random::FaceDraw(7, 20), Random::FaceDraw(10, 20),
                                       Random::FaceDraw(3, 4), Random::FaceDraw(3, 4)};
    game.random.Script({Random::FaceDraw(1, 20), Random::FaceDraw(1, 20), Random::FaceDraw(1, 4)});
    EXPECT_EQ(scripts.OnSquare(game), kNoSquareEvent);
    EXPECT_TRUE(ui.Calls().empty());

    game.random.Script(lucky);
    ui.AnswerSelect(1);
    EXPECT_EQ(scripts.OnSquare(game), kSquareEventTookOver);
    EXPECT_EQ(ui.Calls().front(), Text(800));
    EXPECT_EQ(ui.Calls()[4], Text(804));

    const std::size_t before = ui.Calls().size();
    EXPECT_EQ(scripts.OnSquare(game), kNoSquareEvent);
    EXPECT_EQ(ui.Calls().size(), before);
}

// The guardian of the first card fights a party without the card, and leaves the card behind.
TEST_F(SquareScriptsTest, TheFirstGuardianFightsForTheCardAndLeavesIt) {
    Stand(1, 19, 7, kEast);
    Character& member = Member(1, "アリス");
    EXPECT_EQ(scripts.OnSquare(game), 958);
    EXPECT_EQ(game.battle.battleMusicScene, 13);
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{Text(20105), Text(20106)}));

    game.battle.pendingEventCode = 958;
    EXPECT_EQ(scripts.AfterBattle(game), 0);
    EXPECT_EQ(game.battle.pendingEventCode, 0);
    EXPECT_EQ(member.items[1], kCardOfFloorOne);

    const std::size_t before = ui.Calls().size();
    EXPECT_EQ(scripts.AfterBattle(game), 0);
    EXPECT_EQ(ui.Calls().size(), before);
    EXPECT_EQ(member.items[2], 0);
    game.random.Script({Random::FaceDraw(1, 20), Random::FaceDraw(1, 20), Random::FaceDraw(1, 4)});
    EXPECT_EQ(scripts.OnSquare(game), kNoSquareEvent);
}

// Searching where nothing is hidden says so only when the player asked for it.
TEST_F(SquareScriptsTest, SearchingFindsNothingQuietlyUnlessAsked) {
    Stand(1, 6, 9, kSouth);
    for (const bool asked : {false, true}) {
        game.options.findNothingMessage = asked;
        const std::size_t before = ui.Calls().size();
        EXPECT_EQ(scripts.SearchSquare(game), 0);
        EXPECT_EQ(ui.Calls().size(), before + (asked ? 1 : 0));
    }
    EXPECT_EQ(ui.Calls().back(), Text(302));
}

}  // namespace
}  // namespace zem::testing
