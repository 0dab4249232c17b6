/*
 * Tests square-script entries against the party's floor, square, facing and story flags, and
 * performs their actions in order. PerformEntry hands an entry's action list to an EntryPerformer,
 * which holds the game, the scripts and the lucky-box working state and records the outcome in its
 * public EntryRun. Each action returns whether the entry continues, so a kept lock, a wrong
 * password, a block, a trip to town, a landing that wipes the party or a gate that leaves the maze
 * stops the remaining actions. Yes/no branches run through the same list performer.
 */
#include "maze/event_interpreter.h"

#include <algorithm>

#include "core/item_slots.h"
#include "game/session.h"
#include "maze/event_routines.h"
#include "maze/landing.h"

namespace zem {
namespace {

// Gives a pointer into gameState, or null for a flag outside it, so set and clear actions with a
// bad number do nothing.
std::int32_t* StoryFlag(Game& game, int flag) {
    auto& words = game.save.gameState;
    return flag >= 0 && flag < static_cast<int>(words.size())
               ? &words[static_cast<std::size_t>(flag)]
               : nullptr;
}

// An out-of-range flag reads as clear, so a kFlagClear condition holds for it.
bool FlagSet(const Game& game, int flag) {
    const auto& words = game.save.gameState;
    return flag >= 0 && flag < static_cast<int>(words.size()) &&
           words[static_cast<std::size_t>(flag)] != 0;
}

bool Holds(const Game& game, const EventCondition& condition) {
    switch (condition.kind) {
        case ConditionKind::kFlagSet:
            return FlagSet(game, condition.value);
        case ConditionKind::kFlagClear:
            return !FlagSet(game, condition.value);
        // kPartyCarries and kPartyLacks are exact opposites; kRosterLacks differs from kPartyLacks
        // only in passing true as the last argument.
        case ConditionKind::kPartyCarries:
            return !IsItemMissing(game.roster(), game.party, condition.value, false);
        case ConditionKind::kPartyLacks:
            return IsItemMissing(game.roster(), game.party, condition.value, false);
        case ConditionKind::kRosterLacks:
            return IsItemMissing(game.roster(), game.party, condition.value, true);
    }
    // Reached only for a kind outside the enumerators; such a condition fails, and so does its
    // entry.
    return false;
}

class EntryPerformer {
  public:
    EntryPerformer(Game& game, const EventScripts& scripts, ScriptWorkingState& working)
        : game_(game), scripts_(scripts), working_(working) {}

    // False when the entry ends here.
    bool Perform(const std::vector<EventAction>& actions) {
        for (const EventAction& action : actions) {
            if (!Perform(action))
                return false;
        }
        return true;
    }

    // Public so PerformEntry can read the outcome once the actions have run.
    EntryRun run;

  private:
    void Notice(std::string_view text) { game_.ui.Notice("", text); }

    bool Perform(const EventAction& action) {
        // Actions index numbers directly (n[0] up to n[2]) as their kind needs, so the script data
        // must supply that many.
        const std::vector<int>& n = action.numbers;
        switch (action.kind) {
            case ActionKind::kMessages:
                for (const int message : n)
                    Notice(game_.messages.Text(message));
                return true;
            case ActionKind::kText:
                Notice(action.text);
                return true;
            case ActionKind::kConfirm:
                // The chosen branch's result becomes this action's result, so a branch that ends
                // the entry also ends the outer list.
                return Perform(game_.ui.Confirm("", action.text) ? action.yes : action.no);
            case ActionKind::kReturnToTown:
                run.tookOver = true;
                ReturnToTown(game_);
                return false;
            case ActionKind::kBlock:
                run.blocked = true;
                return false;
            case ActionKind::kLocked:
                // n[0] is the lock difficulty handed to UnlockDoor; the entry goes on only if the
                // door opened.
                run.blocked = !UnlockDoor(game_, n[0]);
                return !run.blocked;
            case ActionKind::kPassword:
                return Password(action);
            case ActionKind::kFloorTrap:
                FloorTrap(game_, n[0]);
                return true;
            case ActionKind::kTeleport:
                // Marked as taken over before the move; when CheckLanding returns true,
                // PartyWipedOut runs and the entry stops.
                run.tookOver = true;
                Teleport(game_, static_cast<std::int16_t>(n[0]), static_cast<std::int16_t>(n[1]),
                         static_cast<std::int16_t>(n[2]));
                if (CheckLanding(game_)) {
                    PartyWipedOut(game_);
                    return false;
                }
                return true;
            case ActionKind::kCardGate:
                // Only a gate that moved the party counts as taking over; the entry continues only
                // while the party stands on a floor above 0.
                run.tookOver = CardGate(game_);
                return game_.maze.currentFloor > 0;
            case ActionKind::kRecipeHint:
                RecipeHint(game_, n[0]);
                return true;
            case ActionKind::kLuckyBox:
                LuckyBoxChance(n[0]);
                return true;
            case ActionKind::kMeet:
                run.tookOver = true;
                // Stores the inhabitant and sets the waiting flag for MeetWaitingInhabitant to
                // pick up; the entry keeps going.
                game_.maze.currentInhabitant = static_cast<std::int16_t>(n[0]);
                game_.maze.conversationWaiting = true;
                return true;
            case ActionKind::kBattle:
                // n[0] is the fixed battle and n[1] the music scene kept on the battle state; the
                // fight itself is left to the caller through run.battle.
                run.battle = n[0];
                game_.battle.battleMusicScene = n[1];
                return true;
            case ActionKind::kSetFlag:
            case ActionKind::kClearFlag:
                if (std::int32_t* flag = StoryFlag(game_, n[0]))
                    *flag = action.kind == ActionKind::kSetFlag ? 1 : 0;
                return true;
            case ActionKind::kGiveItem:
                GiveEventItem(game_, n[0]);
                return true;
            case ActionKind::kTakeItem:
                TakeEventItem(game_, n[0]);
                return true;
        }
        return true;
    }

    bool Password(const EventAction& action) {
        const std::string typed =
            game_.ui.Input("", game_.messages.Text(action.numbers[0]), "", kNoLengthLimit);
        // An exact comparison with the script's text, without the trimming and width folding that
        // conversation keywords get; numbers[1] is the message for a right answer and numbers[2]
        // for a wrong one.
        const bool right = typed == action.text;
        Notice(game_.messages.Text(action.numbers[right ? 1 : 2]));
        run.blocked = !right;
        return right;
    }

    void LuckyBoxChance(int kind) {
        const auto boxes =
            std::find_if(scripts_.luckyBoxes.begin(), scripts_.luckyBoxes.end(),
                         [kind](const LuckyBoxSet& set) { return set.kind == kind; });
        // At most once per ScriptWorkingState: a box already used, an unknown kind or a failed
        // LuckyBoxShowsUp roll leaves the run untouched.
        if (working_.luckyBoxHappened || boxes == scripts_.luckyBoxes.end() ||
            !LuckyBoxShowsUp(game_))
            return;
        working_.luckyBoxHappened = true;
        run.tookOver = true;
        LuckyBox(game_, *boxes);
    }

    Game& game_;
    const EventScripts& scripts_;
    ScriptWorkingState& working_;
};

}  // namespace

bool EntryMatches(const Game& game, const EventEntry& entry, EventHandler handler, int item) {
    const MazeState& maze = game.maze;
    if (entry.handler != handler || entry.floor != maze.currentFloor)
        return false;
    if (handler == EventHandler::kUseItem && entry.item != item)
        return false;
    // A facing outside 0..3 matches no entry; otherwise FacingBit turns it into the bit tested
    // against the entry's mask.
    if (maze.facing < 0 || maze.facing > 3 || (entry.facings & FacingBit(maze.facing)) == 0)
        return false;
    // An entry with no squares matches anywhere on its floor, and an empty condition list always
    // holds.
    const bool onSquare =
        entry.squares.empty() ||
        std::any_of(entry.squares.begin(), entry.squares.end(),
                    [&maze](const EventSquare& s) { return s.x == maze.x && s.y == maze.y; });
    return onSquare && std::all_of(entry.conditions.begin(), entry.conditions.end(),
                                   [&game](const EventCondition& c) { return Holds(game, c); });
}

EntryRun PerformEntry(Game& game, const EventEntry& entry, const EventScripts& scripts,
                      ScriptWorkingState& working) {
    EntryPerformer performer(game, scripts, working);
    // The return value is dropped; how far the actions got shows only through the EntryRun fields.
    performer.Perform(entry.actions);
    return performer.run;
}

}  // namespace zem
