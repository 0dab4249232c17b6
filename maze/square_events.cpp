#include "maze/square_events.h"

#include "game/session.h"
#include "maze/floor.h"

namespace zem {
namespace {

// The tower's entrance: facing out of it, the party may leave for the castle.
bool FacesTheWayOut(const MazeState& maze) {
    constexpr std::int16_t kNorth = 0;
    constexpr std::int16_t kWest = 3;
    return maze.currentFloor == kEntranceFloor && maze.x == 0 && maze.y == 0 &&
           (maze.facing == kNorth || maze.facing == kWest);
}

}  // namespace

StepCheck FloorScripts::BeforeStep(Game&) {
    return {};
}

int FloorScripts::OnSquare(Game& game) {
    const MazeState& maze = game.maze;
    for (const SquareBattle& square : squareBattles_) {
        if (square.floor == maze.currentFloor && square.x == maze.x && square.y == maze.y)
            return square.battle;
    }
    for (const SquareInhabitant& square : squareInhabitants_) {
        if (square.floor == maze.currentFloor && square.x == maze.x && square.y == maze.y) {
            game.maze.currentInhabitant = static_cast<std::int16_t>(square.inhabitant);
            game.maze.conversationWaiting = true;
            return kSquareEventTookOver;
        }
    }
    if (FacesTheWayOut(game.maze) && game.ui.Confirm("", "城へ戻りますか？")) {
        ReturnToTown(game);
        return kSquareEventTookOver;
    }
    return kNoSquareEvent;
}

int FloorScripts::AfterBattle(Game& game) {
    // Whatever the square holds, the battle that just ended is no longer pending.
    game.battle.pendingEventCode = 0;
    return 0;
}

int FloorScripts::SearchSquare(Game&) {
    return 0;
}

int FloorScripts::UseItemHere(Game&, int) {
    return 0;
}

std::optional<KeywordAnswer> FloorScripts::AnswerKeyword(int, std::string_view) const {
    return std::nullopt;
}

}  // namespace zem
