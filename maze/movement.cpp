/*
 * Turns the move keys into a StepOutcome. The two walk keys test the facing side's wall and door
 * bits and either bump or call MoveParty, which asks the before-step event, steps or turns,
 * applies step effects and then settles one result. The facing indexes both the side-bit table and
 * the offset table, and a turn adds its MoveKind value to it.
 */
#include "maze/movement.h"

#include <array>

#include "game/party_rules.h"
#include "game/session.h"
#include "maze/encounter_roll.h"
#include "maze/floor.h"
#include "maze/status_line.h"

namespace zem {
namespace {

struct Offset {
    int dx;
    int dy;
};

// By facing: north, east, south, west.
constexpr std::array<std::int16_t, 4> kSideBits{MazePlanes::kNorth, MazePlanes::kEast,
                                                MazePlanes::kSouth, MazePlanes::kWest};
constexpr std::array<Offset, 4> kStepOffsets{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

constexpr std::string_view kUpright = "ＭＳ　明朝";
constexpr std::string_view kOnItsSide = "@ＭＳ　明朝";

// By MoveKind.
constexpr std::array<MovementMark, 4> kMovementMarks{{
    {"▲", kUpright},
    {"▼", kOnItsSide},
    {"▼", kUpright},
    {"▲", kOnItsSide},
}};

// A facing outside 0..3 counts as the one it is equal to modulo 4.
std::size_t FacingIndex(int facing) {
    // Keeping the low two bits maps a facing of 5 to 1 (east) and, in two's complement, -1 to 3
    // (west).
    return static_cast<std::size_t>(facing & 3);
}

std::int16_t SideAhead(const MazeState& maze, const FloorGrid& grid) {
    return grid[maze.x][maze.y] & kSideBits[FacingIndex(maze.facing)];
}

void StepAhead(MazeState& maze) {
    const Offset offset = kStepOffsets[FacingIndex(maze.facing)];
    // The square being left becomes the previous one; Wrap keeps the new coordinates on the floor,
    // so a step off one edge comes in on the opposite one.
    maze.previousX = maze.x;
    maze.previousY = maze.y;
    maze.x = MazePlanes::Wrap(maze.x + offset.dx);
    maze.y = MazePlanes::Wrap(maze.y + offset.dy);
}

StepOutcome Bump(Game& game) {
    game.ui.Notice("", "いてっ！");
    StepOutcome bump;
    bump.result = StepResult::kBump;
    return bump;
}

// The party's fall is told and the game returns to town; false while somebody can still act.
bool WipedOut(Game& game) {
    if (!PartyIsAnnihilated(game, game.party.number))
        return false;
    PartyWipedOut(game);
    return true;
}

// The encounter roll after a step or turn, or after a blocked step.
StepResult RollForMonsters(Game& game) {
    if (RollEncounter(game) && game.mainMode == MainMode::kNoBattle) {
        game.battle.pendingEventCode = 0;
        game.battle.battleMusicScene = MusicScene::kBattle;
        return StepResult::kEncounter;
    }
    return StepResult::kNothing;
}

// The square's event and what follows it, once the party stands on its square.
void FollowArrival(Game& game, SquareEvents& events, StepOutcome& outcome) {
    const int event = events.OnSquare(game);
    // Order matters: a fixed battle wins; then a floor below the entrance after the event sends
    // the party back to town; only then are a took-over event and the encounter roll considered.
    if (event > 0) {
        PendFixedBattle(game, outcome, event);
    } else if (game.maze.currentFloor < kEntranceFloor) {
        outcome.result = StepResult::kBackToTown;
    } else if (event < 0) {
        outcome.result = WipedOut(game) ? StepResult::kWipedOut : StepResult::kEventTookOver;
    } else if (RollForMonsters(game) == StepResult::kEncounter) {
        outcome.result = StepResult::kEncounter;
    } else if (WipedOut(game)) {
        outcome.result = StepResult::kWipedOut;
    }
}

}  // namespace

bool MazeKeysAct(const Game& game) {
    // A current floor of -1 counts as town; any other floor, even 0, lets the keys act when no
    // battle holds the input.
    return game.maze.currentFloor != -1 && game.mainMode == MainMode::kNoBattle;
}

StepOutcome MoveParty(Game& game, SquareEvents& events, MoveKind kind) {
    MazeState& maze = game.maze;
    StepOutcome outcome;
    bool blocked = false;
    if (kind == MoveKind::kForward) {
        const StepCheck check = events.BeforeStep(game);
        // A battle from the before-step event replaces the step: the party does not move, and no
        // wipe-out check or encounter roll follows.
        if (check.fixedBattle > 0) {
            // The battle is fought where the party stands; the step waits for another key.
            PendFixedBattle(game, outcome, check.fixedBattle);
            return outcome;
        }
        blocked = check.blocked;
        if (!blocked) {
            StepAhead(maze);
            outcome.mark = kMovementMarks[static_cast<std::size_t>(kind)];
            outcome.effects = ApplyStepEffects(game);
        }
    } else {
        // A turn adds 1, 2 or 3 to the facing; facing west (3) and turning right gives 4, which
        // masks to 0, north.
        maze.facing = static_cast<std::int16_t>(FacingIndex(maze.facing + static_cast<int>(kind)));
        outcome.mark = kMovementMarks[static_cast<std::size_t>(kind)];
    }
    if (maze.magicFlags & PartyMagic::kCompass)
        outcome.statusLine = BuildMazeStatusLine(game);

    // The wipe-out check comes first because step effects may have felled the last member; a
    // blocked step skips the square's event but still rolls.
    if (WipedOut(game))
        outcome.result = StepResult::kWipedOut;
    else if (blocked)
        outcome.result = RollForMonsters(game);
    else
        FollowArrival(game, events, outcome);
    return outcome;
}

StepOutcome WalkForward(Game& game, SquareEvents& events) {
    const MazeState& maze = game.maze;
    if (SideAhead(maze, maze.floorWalls) || SideAhead(maze, maze.floorDoors))
        return Bump(game);
    return MoveParty(game, events, MoveKind::kForward);
}

StepOutcome WalkThroughDoor(Game& game, SquareEvents& events) {
    const MazeState& maze = game.maze;
    // Only a wall with no door on that side blocks; a door bit, with or without the wall bit, lets
    // the step through.
    if (!SideAhead(maze, maze.floorDoors) && SideAhead(maze, maze.floorWalls))
        return Bump(game);
    return MoveParty(game, events, MoveKind::kForward);
}

}  // namespace zem
