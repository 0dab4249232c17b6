/*
 * Copies the current floor's wall and door bits from the stored planes into the maze state's
 * grids, then rebuilds that floor's encounter list, chooses the top-floor or ordinary corridor
 * music and recomputes the encounter parameters.
 */
#include "maze/floor.h"

#include "game/encounter_rate.h"

namespace zem {
void LoadFloor(Game& game) {
    MazeState& maze = game.maze;
    const MazePlanes& planes = game.database.maze;
    const int floor = maze.currentFloor;
    for (int x = 0; x < MazePlanes::kSide; ++x) {
        for (int y = 0; y < MazePlanes::kSide; ++y) {
            maze.floorWalls[x][y] = planes.Wall(floor, x, y);
            maze.floorDoors[x][y] = planes.Door(floor, x, y);
        }
    }
    maze.encounters = BuildFloorEncounterList(game.database, floor);
    maze.mazeMusicScene = floor == kTopFloor ? MusicScene::kMazeTopFloor : MusicScene::kMaze;
    ComputeEncounterParameters(game);
}

}  // namespace zem
