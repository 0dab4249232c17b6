/*
 * Exercises the party's moves through the maze: forward steps, turns, door passes, and the guard
 * that decides when the maze keys act. The recorded hooks show the order of a move. For a step,
 * BeforeStep is asked on the starting square and may block the step or start a fixed battle. The
 * party then moves or turns, poison can fell members, and OnSquare is asked on the square reached.
 * The encounter die is rolled only when that square has nothing to do. A party that can no longer
 * act is wiped out and sent to floor -1, and its members are left on the square where it fell.
 */
#include "maze/movement.h"

#include "game/session.h"
#include "tests/maze/maze_fixture.h"

namespace zem {
namespace {

class MovementTest : public testing::MazeTest {
  protected:
    // Adds two members to the fixture's party; the tests read the first member's walked count.
    void SetUp() override {
        MazeTest::SetUp();
        Member(1, "アン");
        Member(2, "ボブ");
    }
    // The current square, then the square the last move left.
    std::array<std::int16_t, 4> Position() const {
        const MazeState& maze = game.maze;
        return {maze.x, maze.y, maze.previousX, maze.previousY};
    }
};

TEST_F(MovementTest, AStepMovesOneSquareAheadAndWrapsRoundTheFloor) {
    struct Case {
        std::int16_t x;
        std::int16_t y;
        std::int16_t facing;
        std::int16_t toX;
        std::int16_t toY;
    };
    // Four cases cross an edge of the 20-square floor, with x or y going from 0 to 19 or from 19
    // to 0. North lowers y and east raises x.
    const Case cases[] = {
        {7, 5, kNorth, 7, 4}, {7, 0, kNorth, 7, 19}, {0, 7, kWest, 19, 7},
        {19, 7, kEast, 0, 7}, {7, 19, kSouth, 7, 0}, {3, 4, kEast, 4, 4},
    };
    for (const Case& c : cases) {
        Stand(3, c.x, c.y, c.facing);
        events.calls.clear();

        const StepOutcome outcome = MoveParty(game, events, MoveKind::kForward);

        EXPECT_EQ(Position(), (std::array{c.toX, c.toY, c.x, c.y})) << c.x << "," << c.y;
        EXPECT_EQ(game.maze.facing, c.facing);
        EXPECT_EQ(outcome.result, StepResult::kNothing);
        // A forward step shows an upright ▲ in the plain font name.
        ASSERT_TRUE(outcome.mark.has_value());
        EXPECT_EQ(outcome.mark->caption, "▲");
        EXPECT_EQ(outcome.mark->font, "ＭＳ　明朝");
        const std::string facing = std::to_string(c.facing);
        // BeforeStep sees the starting square and OnSquare sees the new one, both with the
        // unchanged facing.
        EXPECT_EQ(events.calls,
                  (std::vector<std::string>{"BeforeStep 3 (" + std::to_string(c.x) + "," +
                                                std::to_string(c.y) + ") facing " + facing,
                                            "OnSquare 3 (" + std::to_string(c.toX) + "," +
                                                std::to_string(c.toY) + ") facing " + facing}));
    }
    // Six steps, each counted once on member 1.
    EXPECT_EQ(game.roster()[1].walked, 6);
    EXPECT_EQ(game.maze.stepsSinceEncounter, 6);  // each step rolled for monsters
}

TEST_F(MovementTest, TurnsChangeTheFacingShowTheirMarkAndAskTheSquare) {
    struct Case {
        MoveKind kind;
        std::int16_t facing;
        std::int16_t facingAfter;
        std::string_view caption;
        std::string_view font;
    };
    // Turning right or left uses the '@'-prefixed form of the font name, while turning around uses
    // the plain name. Right and around show ▼, left shows ▲.
    const Case cases[] = {
        {MoveKind::kTurnRight, kNorth, kEast, "▼", "@ＭＳ　明朝"},
        {MoveKind::kTurnRight, kWest, kNorth, "▼", "@ＭＳ　明朝"},
        {MoveKind::kTurnAround, kEast, kWest, "▼", "ＭＳ　明朝"},
        {MoveKind::kTurnAround, kSouth, kNorth, "▼", "ＭＳ　明朝"},
        {MoveKind::kTurnLeft, kNorth, kWest, "▲", "@ＭＳ　明朝"},
        {MoveKind::kTurnLeft, kSouth, kEast, "▲", "@ＭＳ　明朝"},
    };
    for (const Case& c : cases) {
        Stand(3, 8, 9, c.facing);
        events.calls.clear();
        game.maze.stepsSinceEncounter = 0;

        const StepOutcome outcome = MoveParty(game, events, c.kind);

        EXPECT_EQ(game.maze.facing, c.facingAfter) << c.caption << c.facing;
        // A turn leaves both the square and the previous square at (8, 9).
        EXPECT_EQ(Position(), (std::array<std::int16_t, 4>{8, 9, 8, 9}));
        ASSERT_TRUE(outcome.mark.has_value());
        EXPECT_EQ(outcome.mark->caption, c.caption);
        EXPECT_EQ(outcome.mark->font, c.font);
        // A turn asks only the square it stands on, with the new facing. BeforeStep is not called,
        // yet the encounter count still rises by one.
        EXPECT_EQ(events.calls, std::vector<std::string>{"OnSquare 3 (8,9) facing " +
                                                         std::to_string(c.facingAfter)});
        EXPECT_EQ(game.maze.stepsSinceEncounter, 1);
    }
    EXPECT_EQ(game.roster()[1].walked, 0);  // turning is not walking
}

TEST_F(MovementTest, TheArrowKeyBumpsIntoDoorsWhileSpaceOrEnterPassesThem) {
    struct Case {
        std::string what;
        std::int16_t walls;
        std::int16_t doors;
        bool arrowPasses;
        bool spacePasses;
    };
    // The bits lie on the starting square's sides, and facing east only the east bit matters. A
    // door, whether visible or hidden (a door bit without a wall bit), stops the arrow key but
    // lets WalkThroughDoor pass; a wall stops both.
    const Case cases[] = {
        {"open", 0, 0, true, true},
        {"wall", MazePlanes::kEast, 0, false, false},
        {"door", MazePlanes::kEast, MazePlanes::kEast, false, true},
        {"hidden door", 0, MazePlanes::kEast, false, true},
        {"walls and doors on the other sides", 13, 13, true, true},
    };
    using Key = StepOutcome (*)(Game&, SquareEvents&);
    for (const Case& c : cases) {
        for (const auto& [key, passes] : {std::pair<Key, bool>{WalkForward, c.arrowPasses},
                                          std::pair<Key, bool>{WalkThroughDoor, c.spacePasses}}) {
            // Each key starts from (10, 10) facing east, so a pass takes x to 11.
            Stand(3, 10, 10, kEast);
            SetSquare(10, 10, c.walls, c.doors);
            events.calls.clear();
            const std::size_t noticesBefore = ui.Calls().size();
            game.maze.stepsSinceEncounter = 0;

            const StepOutcome outcome = key(game, events);

            const std::string what = c.what + (key == WalkForward ? " (arrow)" : " (space)");
            EXPECT_EQ(outcome.result, passes ? StepResult::kNothing : StepResult::kBump) << what;
            EXPECT_EQ(game.maze.x, passes ? 11 : 10) << what;
            EXPECT_EQ(outcome.mark.has_value(), passes) << what;
            EXPECT_EQ(events.calls.size(), passes ? 2u : 0u) << what;
            EXPECT_EQ(game.maze.stepsSinceEncounter, passes ? 1 : 0) << what;
            // A bump adds exactly one notice; nothing is moved, asked or rolled.
            EXPECT_EQ(ui.Calls().size(), noticesBefore + (passes ? 0 : 1)) << what;
            if (!passes) {
                EXPECT_EQ(ui.Calls().back(), "NOTICE |いてっ！") << what;
            }
        }
    }
    // Six passes in all: two open, one door, one hidden door and two with the east side clear.
    EXPECT_EQ(game.roster()[1].walked, 6);  // bumping is not walking
}

TEST_F(MovementTest, ABlockedStepStaysButRollsForMonsters) {
    struct Case {
        int face;
        StepResult result;
    };
    // With the count at zero, face 49 meets monsters and face 50 does not.
    const Case cases[] = {{49, StepResult::kEncounter}, {50, StepResult::kNothing}};
    for (const Case& c : cases) {
        events.calls.clear();
        // BeforeStep blocks the step without starting a fixed battle.
        events.beforeStep = {.fixedBattle = 0, .blocked = true};
        game.maze.stepsSinceEncounter = 0;
        // A recognisable scene, which an encounter must replace with kBattle.
        game.battle.battleMusicScene = 13;
        NextEncounterRoll(2, 50, c.face);

        const StepOutcome outcome = WalkForward(game, events);

        EXPECT_EQ(outcome.result, c.result) << c.face;
        EXPECT_EQ(Position(), (std::array<std::int16_t, 4>{5, 5, 5, 5}));
        EXPECT_FALSE(outcome.mark.has_value());
        EXPECT_TRUE(outcome.effects.hpLabels.empty());
        EXPECT_EQ(events.calls, std::vector<std::string>{"BeforeStep 3 (5,5) facing 0"});
        // An encounter resets the count to 0; otherwise the roll adds one.
        EXPECT_EQ(game.maze.stepsSinceEncounter, c.result == StepResult::kEncounter ? 0 : 1);
        EXPECT_EQ(game.battle.battleMusicScene,
                  c.result == StepResult::kEncounter ? MusicScene::kBattle : 13);
    }
    EXPECT_EQ(game.roster()[1].walked, 0);
}

TEST_F(MovementTest, ABattleBeforeTheStepIsFoughtWhereThePartyStands) {
    // A non-zero fixedBattle from BeforeStep is fought before any move. The code is returned and
    // stored as the pending event, the square is not asked, and no die is rolled.
    events.beforeStep = {.fixedBattle = 958, .blocked = false};

    const StepOutcome outcome = WalkForward(game, events);

    EXPECT_EQ(outcome.result, StepResult::kFixedBattle);
    EXPECT_EQ(outcome.fixedBattle, 958);
    EXPECT_EQ(game.battle.pendingEventCode, 958);
    EXPECT_EQ(Position(), (std::array<std::int16_t, 4>{5, 5, 5, 5}));
    EXPECT_EQ(events.calls, std::vector<std::string>{"BeforeStep 3 (5,5) facing 0"});
    EXPECT_EQ(game.maze.stepsSinceEncounter, 0);
}

TEST_F(MovementTest, TheSquaresAnswerDecidesWhatFollows) {
    struct Case {
        std::string what;
        int answer;
        int face;
        StepResult result;
        std::int32_t steps;
    };
    // Positive answers are fixed-battle codes. With three steps already counted, the same scripted
    // roll splits at 55 and 56 here, not at 49 and 50 as with a count of zero. A quiet roll takes
    // the count to 4.
    const Case cases[] = {
        {"a fixed battle", 12, 1, StepResult::kFixedBattle, 3},
        {"the event took over", kSquareEventTookOver, 1, StepResult::kEventTookOver, 3},
        {"monsters", kNoSquareEvent, 55, StepResult::kEncounter, 0},
        {"no monsters", kNoSquareEvent, 56, StepResult::kNothing, 4},
    };
    for (const Case& c : cases) {
        events.onSquare = c.answer;
        game.maze.stepsSinceEncounter = 3;
        game.battle.pendingEventCode = 0;
        game.battle.battleMusicScene = 13;
        NextEncounterRoll(2, 50, c.face);

        // Turning around skips BeforeStep, so only the square's answer and the roll decide the
        // result.
        const StepOutcome outcome = MoveParty(game, events, MoveKind::kTurnAround);

        EXPECT_EQ(outcome.result, c.result) << c.what;
        EXPECT_EQ(CheckInvariants(game), "") << c.what;
        EXPECT_EQ(outcome.fixedBattle, c.answer > 0 ? c.answer : 0) << c.what;
        EXPECT_EQ(game.battle.pendingEventCode, c.answer > 0 ? c.answer : 0) << c.what;
        EXPECT_EQ(game.battle.battleMusicScene,
                  c.result == StepResult::kEncounter ? MusicScene::kBattle : 13)
            << c.what;
        EXPECT_EQ(game.maze.stepsSinceEncounter, c.steps) << c.what;
        // Only the roll draws: an event's answer leaves the scripted die unused.
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), c.steps == 3 ? 1u : 0u) << c.what;
        // Reseeds the generator so an unused scripted draw cannot feed the next case.
        game.random = Random(1);
    }
}

TEST_F(MovementTest, AnEventThatSendsThePartyHomeEndsTheStep) {
    events.onSquare = kSquareEventTookOver;
    // The square's event sends the party to town, and the move reports kBackToTown. The return
    // clears the floor, the magic and the count, while both members stay in the party.
    events.onSquareAction = [](Game& game) { ReturnToTown(game); };
    game.maze.magicFlags = PartyMagic::kLevitation;

    const StepOutcome outcome = MoveParty(game, events, MoveKind::kTurnLeft);

    EXPECT_EQ(outcome.result, StepResult::kBackToTown);
    EXPECT_EQ(game.maze.currentFloor, -1);
    EXPECT_EQ(game.maze.magicFlags, 0);
    EXPECT_EQ(game.maze.stepsSinceEncounter, 0);
    EXPECT_EQ(Members(), (std::vector<int>{1, 2}));
}

TEST_F(MovementTest, APartyThatCannotActAnyMoreIsWipedOut) {
    struct Case {
        std::int32_t condition;
        bool wipedOut;
    };
    // Paralysis, carrot, stone, death, ashes and loss end a member's part; sleep, fear, frozen and
    // poison do not.
    const Case cases[] = {
        {Condition::kParalysed, true}, {Condition::kCarrot, true},  {Condition::kStoned, true},
        {Condition::kDead, true},      {Condition::kAshes, true},   {Condition::kLost, true},
        {Condition::kAsleep, false},   {Condition::kAfraid, false}, {Condition::kFrozen, false},
        {Condition::kPoisoned, false},
    };
    for (const Case& c : cases) {
        Stand(3, 5, 5, kNorth);
        // Rebuilds the roster and party for each case: member 1 dead, member 2 in the condition
        // under test.
        game.roster() = Roster{};
        game.party.Disband();
        game.party.number = kGroup;
        Member(1, "アン").conditions = Condition::kDead;
        Member(2, "ボブ").conditions = c.condition;
        // Somebody of another group on the square, who can act but does not march with the party.
        Character& stranger = testing::PutCharacter(game, 3, "カイ");
        stranger.partyId = kGroup + 1;
        stranger.floor = 3;
        // The compass flag must be cleared by a wipe-out.
        game.maze.magicFlags = PartyMagic::kCompass;
        events.calls.clear();

        const StepOutcome outcome = MoveParty(game, events, MoveKind::kTurnRight);

        EXPECT_EQ(outcome.result, c.wipedOut ? StepResult::kWipedOut : StepResult::kNothing)
            << c.condition;
        EXPECT_EQ(CheckInvariants(game), "") << c.condition;
        // A wiped-out party is never asked about its square.
        EXPECT_EQ(events.calls.empty(), c.wipedOut) << c.condition;
        if (!c.wipedOut)
            continue;
        EXPECT_EQ(ui.Calls().back(), "NOTICE |パーティーは全滅した");
        EXPECT_EQ(game.maze.currentFloor, -1);
        EXPECT_EQ(game.maze.magicFlags, 0);
        EXPECT_EQ(game.party.count, 0);
        const SaveState saved = Reload();
        // The bodies lie where the party fell; a lost member is gone.
        const Character& ann = saved.roster[1];
        EXPECT_EQ((std::array{ann.floor, ann.posX, ann.posY}),
                  (std::array<std::int16_t, 3>{3, 5, 5}));
        // A lost member's slot reads 0 after reloading; any other member keeps slot 2.
        EXPECT_EQ(saved.roster[2].slot, c.condition == Condition::kLost ? 0 : 2) << c.condition;
    }
}

TEST_F(MovementTest, PoisonThatFellsTheLastMemberStandingWipesThePartyOut) {
    // Member 1 is dead and member 2 is poisoned with 1 HP. The step moves to (5, 4), the poison
    // kills the last member, and the wipe-out follows before OnSquare is asked. The body is saved
    // at y 4.
    game.roster()[1].conditions = Condition::kDead;
    game.roster()[2].conditions = Condition::kPoisoned;
    game.roster()[2].hp = 1;

    const StepOutcome outcome = MoveParty(game, events, MoveKind::kForward);

    EXPECT_EQ(outcome.result, StepResult::kWipedOut);
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"NOTICE |ボブは\n死んだ・・・",
                                                    "NOTICE |パーティーは全滅した"}));
    EXPECT_EQ(events.calls, std::vector<std::string>{"BeforeStep 3 (5,5) facing 0"});
    EXPECT_EQ(Reload().roster[2].posY, 4);
}

TEST_F(MovementTest, ThePartyFallingToTheSquaresEventIsWipedOut) {
    // Whether the square answers that its event took over or that there is none, a party the event
    // turned to stone is wiped out.
    for (const int answer : {kSquareEventTookOver, kNoSquareEvent}) {
        Stand(3, 5, 5, kNorth);
        game.party.number = kGroup;
        // Rejoins both members healthy on floor 3, undoing the previous case's stoning.
        for (const int slot : {1, 2}) {
            game.roster()[slot].conditions = 0;
            game.roster()[slot].floor = 3;
            game.party.Join(slot);
        }
        events.onSquare = answer;
        events.onSquareAction = [](Game& game) {
            for (const int slot : {1, 2})
                game.roster()[slot].conditions = Condition::kStoned;
        };

        EXPECT_EQ(MoveParty(game, events, MoveKind::kTurnLeft).result, StepResult::kWipedOut)
            << answer;
        EXPECT_EQ(CheckInvariants(game), "") << answer;
        EXPECT_EQ(game.maze.currentFloor, -1) << answer;
    }
}

TEST_F(MovementTest, TheCompassRefreshesTheStatusLineAfterAMove) {
    for (const std::int32_t magic : {0, PartyMagic::kCompass}) {
        game.maze.magicFlags = magic;
        Stand(3, 5, 5, kNorth);

        const StepOutcome outcome = MoveParty(game, events, MoveKind::kTurnRight);

        // A move returns a status line only with the compass; after turning right from north, the
        // line ends in the east mark.
        EXPECT_EQ(outcome.statusLine.has_value(), magic != 0);
        if (outcome.statusLine) {
            EXPECT_TRUE(outcome.statusLine->ends_with("\n≪Ｅ≫")) << *outcome.statusLine;
        }
    }
}

TEST_F(MovementTest, TheMazeKeysActOnlyOutOfTownAndOutsideBattle) {
    struct Case {
        std::int16_t floor;
        std::int16_t mainMode;
        bool act;
    };
    // Floors 3 and 21 out of battle act; the town floor -1 and every battle or chest mode do not.
    const Case cases[] = {
        {3, MainMode::kNoBattle, true},   {21, MainMode::kNoBattle, true},
        {-1, MainMode::kNoBattle, false}, {3, MainMode::kCommandInput, false},
        {3, MainMode::kRound, false},     {3, MainMode::kChest, false},
    };
    for (const Case& c : cases) {
        game.maze.currentFloor = c.floor;
        game.mainMode = c.mainMode;
        EXPECT_EQ(MazeKeysAct(game), c.act) << c.floor << " " << c.mainMode;
    }
    // Puts the game back in a maze state where the keys act.
    game.maze.currentFloor = 3;
    game.mainMode = MainMode::kNoBattle;
}

}  // namespace
}  // namespace zem
