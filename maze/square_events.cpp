/*
 * Implements SquareEvents over compiled scripts. Every handler goes through RunFirstMatch, which
 * performs the first entry matching the party's square, facing, handler and item, telling the
 * watcher first. OnSquare checks the test battles before any script, and AnswerKeyword only reads
 * the inhabitants' answers.
 */
#include "maze/square_events.h"

#include <algorithm>

#include "maze/floor.h"

namespace zem {
namespace {

constexpr int kNothingFoundMessage = 302;

}  // namespace

EventScripts WayHomeScripts() {
    EventAction home{ActionKind::kReturnToTown, {}, "", {}, {}};
    EventAction ask{ActionKind::kConfirm, {}, "城へ戻りますか？", {home}, {}};
    // Matches floor 1, square (0, 0), facing bits 0 and 3 (north and west), and asks before
    // returning to town.
    EventEntry entry{EventHandler::kOnSquare,
                     kEntranceFloor,
                     {{0, 0}},
                     FacingBit(0) | FacingBit(3),
                     0,
                     {},
                     {ask}};
    return {{entry}, {}, {}};
}

// Entries are tried in their stored order, so an earlier entry hides any later one for the same
// place and handler.
std::optional<EntryRun> FloorScripts::RunFirstMatch(Game& game, EventHandler handler, int item) {
    const auto entry =
        std::find_if(scripts_.entries.begin(), scripts_.entries.end(),
                     [&](const EventEntry& e) { return EntryMatches(game, e, handler, item); });
    if (entry == scripts_.entries.end())
        return std::nullopt;
    const MazeState& maze = game.maze;
    // The watcher gets the place before the entry runs, so an entry that moves the party still
    // reports where it fired.
    if (watcher_)
        watcher_({maze.currentFloor, maze.x, maze.y, maze.facing, handler});
    return PerformEntry(game, *entry, scripts_, working_);
}

StepCheck FloorScripts::BeforeStep(Game& game) {
    const auto run = RunFirstMatch(game, EventHandler::kBeforeStep);
    if (!run)
        return {};
    return {run->battle, run->blocked};
}

int FloorScripts::OnSquare(Game& game) {
    const MazeState& maze = game.maze;
    for (const SquareBattle& square : squareBattles_) {
        // A test battle applies whatever the facing, and the first one listed for the square is
        // used.
        if (square.floor == maze.currentFloor && square.x == maze.x && square.y == maze.y)
            return square.battle;
    }
    const auto run = RunFirstMatch(game, EventHandler::kOnSquare);
    if (!run)
        return kNoSquareEvent;
    if (run->battle > 0)
        return run->battle;
    // A run that started no battle and did not take over falls back to kNoSquareEvent, so the
    // encounter roll still follows.
    return run->tookOver ? kSquareEventTookOver : kNoSquareEvent;
}

int FloorScripts::AfterBattle(Game& game) {
    // Whatever the square holds, the battle that just ended is no longer pending.
    game.battle.pendingEventCode = 0;
    const auto run = RunFirstMatch(game, EventHandler::kAfterBattle);
    return run ? run->battle : 0;
}

int FloorScripts::SearchSquare(Game& game) {
    const auto run = RunFirstMatch(game, EventHandler::kSearch);
    // The message is shown only when no entry matched; an entry that ran but started no battle
    // stays silent here.
    if (!run && game.options.findNothingMessage)
        game.ui.Notice("", game.messages.Text(kNothingFoundMessage));
    return run ? run->battle : 0;
}

int FloorScripts::UseItemHere(Game& game, int item) {
    const auto run = RunFirstMatch(game, EventHandler::kUseItem, item);
    return run ? run->battle : 0;
}

std::optional<KeywordAnswer> FloorScripts::AnswerKeyword(int inhabitant,
                                                         std::string_view keyword) const {
    for (const InhabitantAnswer& answer : scripts_.answers) {
        if (answer.inhabitant == inhabitant &&
            std::find(answer.keywords.begin(), answer.keywords.end(), keyword) !=
                answer.keywords.end())
            return KeywordAnswer{answer.messages, answer.battle};
    }
    return std::nullopt;
}

}  // namespace zem
