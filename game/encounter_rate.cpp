/*
 * Sets the maze's encounter step factor and base from the current floor, then lets party abilities
 * change the base. Only one ability applies: no-encounters wins outright, then doubling, then
 * tripling. For example, floor 21 gives {2, 100}, and a doubling party makes it {2, 200}.
 */
#include "game/encounter_rate.h"

#include "core/abilities.h"

namespace zem {
namespace {

struct Rate {
    std::int16_t factor;
    std::int16_t base;
};

Rate FloorRate(int floor) {
    switch (floor) {
        case 1:
            return {3, 50};
        case 2:
        case 16:
        case 20:
            return {2, 80};
        case 7:
        case 8:
        case 9:
            return {1, 30};
        case 13:
        case 15:
            return {4, 50};
        case 18:
            return {5, 0};
        case 21:
            return {2, 100};
        default:
            return {2, 50};
    }
}

}  // namespace

void ComputeEncounterParameters(Game& game) {
    Rate rate = FloorRate(game.maze.currentFloor);
    if (PartyHasAbility(game.roster(), game.party, Ability::kNoEncounters) != 0) {
        // Replaces the whole rate, the factor included, so the floor's own values are dropped.
        rate = {1, 0};
    } else if (PartyHasAbility(game.roster(), game.party, Ability::kDoubleEncounters) != 0) {
        rate.base = static_cast<std::int16_t>(rate.base * 2);
    } else if (PartyHasAbility(game.roster(), game.party, Ability::kTripleEncounters) != 0) {
        rate.base = static_cast<std::int16_t>(rate.base * 3);
    }
    game.maze.encounterStepFactor = rate.factor;
    game.maze.encounterBase = rate.base;
}

}  // namespace zem
