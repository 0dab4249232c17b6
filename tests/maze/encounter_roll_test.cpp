/*
 * Checks the maze's encounter roll: with the steps counter, the floor's step factor and the base
 * set, one scripted draw out of 1400 decides whether monsters come, and the counter then resets or
 * grows. The first test checks single rolls from a table. The second walks several steps in a row
 * to show the chance climbing and then dropping back.
 */
#include "maze/encounter_roll.h"

#include "tests/maze/maze_fixture.h"

namespace zem {
namespace {

using EncounterRollTest = testing::MazeTest;

TEST_F(EncounterRollTest, MonstersComeWhenTheDieFallsBelowStepsTimesFactorPlusBase) {
    struct Case {
        std::int32_t steps;
        std::int16_t factor;
        std::int16_t base;
        int face;
        bool encounter;
    };
    const Case cases[] = {
        {0, 2, 50, 49, true},     {0, 2, 50, 50, false},  // 49 in 1400 on the first step
        {1, 2, 50, 51, true},     {1, 2, 50, 52, false},  //
        {4, 5, 0, 19, true},      {4, 5, 0, 20, false},   //
        {0, 1, 0, 1, false},                              // no base: the first step is always safe
        {700, 2, 50, 1400, true},                         // long enough, and monsters always come
    };
    for (const Case& c : cases) {
        game.maze.stepsSinceEncounter = c.steps;
        NextEncounterRoll(c.factor, c.base, c.face);

        EXPECT_EQ(RollEncounter(game), c.encounter) << c.steps << " steps, face " << c.face;

        // An encounter clears the counter and a quiet step adds one, so 1 step with face 52 leaves
        // 2.
        EXPECT_EQ(game.maze.stepsSinceEncounter, c.encounter ? 0 : c.steps + 1) << c.face;
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
    }
}

TEST_F(EncounterRollTest, TheChanceGrowsByTheFactorEachStepAndFallsBackAfterAnEncounter) {
    struct Roll {
        int face;
        bool encounter;
    };
    // The highest face that meets monsters is 49, 51, 53, 55 on successive steps, then 49 again.
    const Roll rolls[] = {
        {50, false}, {52, false}, {54, false}, {55, true}, {49, true}, {50, false}, {51, true},
    };
    game.maze.stepsSinceEncounter = 0;
    game.maze.encounterStepFactor = 2;
    game.maze.encounterBase = 50;
    int step = 0;
    for (const Roll& roll : rolls) {
        // Each roll takes exactly one scripted draw, so one face is queued before every call.
        game.random.Script({Random::FaceDraw(roll.face, 1400)});
        EXPECT_EQ(RollEncounter(game), roll.encounter) << "step " << step << ", face " << roll.face;
        ++step;
    }
    EXPECT_EQ(game.maze.stepsSinceEncounter, 0);
}

}  // namespace
}  // namespace zem
