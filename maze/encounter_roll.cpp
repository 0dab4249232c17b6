/*
 * Decides on each step whether monsters appear, comparing a d1400 with a chance that grows with
 * the steps walked since the last meeting.
 */
#include "maze/encounter_roll.h"

namespace zem {
namespace {

constexpr int kEncounterDie = 1400;

}  // namespace

bool RollEncounter(Game& game) {
    MazeState& maze = game.maze;
    const std::int64_t chance =
        std::int64_t{maze.stepsSinceEncounter} * maze.encounterStepFactor + maze.encounterBase;
    if (game.random.Dice(1, kEncounterDie, 0) < chance) {
        maze.stepsSinceEncounter = 0;
        return true;
    }
    ++maze.stepsSinceEncounter;
    return false;
}

}  // namespace zem
