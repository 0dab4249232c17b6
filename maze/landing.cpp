/*
 * Places the party on a floor and square and judges where it landed. Teleport rewrites the maze
 * position and each member's stored location, loading the floor only when it differs from the
 * current one. CheckLanding then tests solid rock before the off-maze case; either way the party
 * is emptied and the game saved.
 */
#include "maze/landing.h"

#include "core/character_rules.h"
#include "game/party_rules.h"
#include "game/session.h"
#include "maze/floor.h"

namespace zem {
namespace {

// A square whose wall value is this and which has no door bits counts as solid rock.
constexpr std::int16_t kSolidRockWalls = 15;

bool InSolidRock(const MazeState& maze) {
    return maze.floorDoors[maze.x][maze.y] == 0 &&
           maze.floorWalls[maze.x][maze.y] == kSolidRockWalls;
}

void EraseParty(Game& game) {
    // Members are reset to empty characters, not marked dead, before the party is disbanded and
    // saved.
    ForEachPartyMember(game, [](Character& member) { member = Character{}; });
    game.party.Disband();
    SaveGame(game);
    game.ui.Notice("", "石の中にいる\n");
}

void KillPartyOffTheMaze(Game& game) {
    ForEachPartyMember(game, [](Character& member) {
        AddCondition(member.conditions, Condition::kDead);
        // The location is zeroed so the saved member no longer points at a square of the maze, and
        // AC goes back to its base value.
        member.floor = 0;
        member.posX = 0;
        member.posY = 0;
        member.ac = member.baseAC;
    });
    game.party.Disband();
    SaveGame(game);
    game.ui.Notice("", game.maze.currentFloor >= 0
                           ? "パーティーは帝都のレンガの中に実体化し\n全員死亡してしまった\n\n"
                             "こんかいはムリがないよね！"
                           : "パーティは地中に実体化し\n当然のごとく、全員死亡してしまった！！\n\n"
                             "パンデモニウムに行くとでも思ったかい？");
}

}  // namespace

bool Teleport(Game& game, std::int16_t floor, std::int16_t x, std::int16_t y) {
    if (floor > kTopFloor)
        return false;
    MazeState& maze = game.maze;
    if (floor != maze.currentFloor) {
        maze.currentFloor = floor;
        LoadFloor(game);
    }
    maze.x = maze.previousX = MazePlanes::Wrap(x);
    maze.y = maze.previousY = MazePlanes::Wrap(y);
    ForEachPartyMember(game, [&maze](Character& member) {
        member.floor = maze.currentFloor;
        member.posX = maze.x;
        member.posY = maze.y;
    });
    return true;
}

bool CheckLanding(Game& game) {
    // Rock is tested first, so a party in rock is erased even when its floor is also off the maze.
    if (InSolidRock(game.maze)) {
        EraseParty(game);
        return true;
    }
    if (game.maze.currentFloor <= 0) {
        KillPartyOffTheMaze(game);
        return true;
    }
    return false;
}

}  // namespace zem
