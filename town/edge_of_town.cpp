#include "town/edge_of_town.h"

#include <algorithm>
#include <vector>

#include "game/party_rules.h"
#include "game/session.h"
#include "maze/floor.h"
#include "maze/landing.h"
#include "town/castle.h"

namespace zem {
namespace {

constexpr std::int16_t kArrivalNewExpedition = 2;
constexpr std::int16_t kArrivalResumed = 0;
constexpr std::int16_t kNorth = 0;
constexpr std::int16_t kSouth = 2;

std::int16_t SquareCoordinate(std::int16_t value) {
    return std::clamp<std::int16_t>(value, 0, MazePlanes::kSide - 1);
}

// Sets where the party stands; the square it came from is the same.
void PlaceParty(Game& game, std::int16_t floor, std::int16_t x, std::int16_t y,
                std::int16_t facing) {
    MazeState& maze = game.maze;
    maze.currentFloor = floor;
    maze.x = maze.previousX = x;
    maze.y = maze.previousY = y;
    maze.facing = facing;
}

// The party takes over the current group number; true when somebody in it can still act.
// Otherwise the members keep the numbers they had.
bool JoinGroupIfAnyoneCanAct(Game& game, std::int16_t group) {
    std::vector<std::int16_t> formerGroups;
    ForEachPartyMember(game, [&](Character& member) {
        formerGroups.push_back(member.partyId);
        member.partyId = group;
    });
    if (!PartyIsAnnihilated(game, group))
        return true;
    auto former = formerGroups.begin();
    ForEachPartyMember(game, [&](Character& member) { member.partyId = *former++; });
    return false;
}

// The party stands in the maze: the floor is prepared and the game saved.
void ArriveInMaze(Game& game) {
    LoadFloor(game);
    SaveGame(game);
}

}  // namespace

void GoToTrainingGrounds(Game& game) {
    ForEachPartyMember(game, [](Character& member) {
        member.floor = 0;
        member.partyId = 0;
    });
    RebuildParty(game);
    // Saved at once, so that the members are never left on disk as still in a party.
    SaveGame(game);
}

int NewPartyGroup(const Game& game) {
    if (const int group = SmallestFreePartyNumber(game, true); group != 0)
        return group;
    return SmallestFreePartyNumber(game, false);
}

bool EnterTower(Game& game) {
    if (!RequireParty(game))
        return false;
    const auto group = static_cast<std::int16_t>(NewPartyGroup(game));
    if (!JoinGroupIfAnyoneCanAct(game, group)) {
        game.ui.Notice("", "そのパーティーは全滅しています");
        return false;
    }
    game.party.number = group;
    PlaceParty(game, kEntranceFloor, 0, 0, kSouth);
    game.maze.arrivalMode = kArrivalNewExpedition;
    std::int16_t position = 0;
    ForEachPartyMember(game, [&](Character& member) {
        member.floor = kEntranceFloor;
        member.posX = 0;
        member.posY = 0;
        member.partyPosition = ++position;
        member.partyId = group;
    });
    RebuildParty(game);
    ArriveInMaze(game);
    return true;
}

bool ResumeExpedition(Game& game, int chosenSlot) {
    const bool chosenInTower = chosenSlot >= 1 && chosenSlot < kRosterSlots &&
                               game.roster()[chosenSlot].slot != 0 &&
                               game.roster()[chosenSlot].floor >= kEntranceFloor &&
                               game.roster()[chosenSlot].floor <= kTopFloor;
    if (!chosenInTower) {
        RebuildParty(game);
        return false;
    }
    ForEachPartyMember(game, [](Character& member) {
        member.floor = 0;
        member.partyId = 0;
        member.posX = 0;
        member.posY = 0;
    });

    const Character& chosen = game.roster()[chosenSlot];
    PlaceParty(game, chosen.floor, SquareCoordinate(chosen.posX), SquareCoordinate(chosen.posY),
               kNorth);
    game.party.number = chosen.partyId;
    game.maze.arrivalMode = kArrivalResumed;
    RebuildParty(game);
    ForEachPartyMember(game, [&game](Character& member) {
        member.floor = game.maze.currentFloor;
        member.partyId = game.party.number;
        member.posX = game.maze.x;
        member.posY = game.maze.y;
    });
    ArriveInMaze(game);
    // The floor may have changed since the group stopped there.
    if (CheckLanding(game)) {
        PartyWipedOut(game);
        return false;
    }
    return true;
}

}  // namespace zem
