/*
 * Backs the U and F commands: each asks the square's events and turns the fixed battle they
 * return, if any, into a pending battle in the outcome.
 */
#include "maze/square_commands.h"

#include "game/selection.h"

namespace zem {
namespace {

constexpr int kWideBox = 1;

StepOutcome BattleOrNothing(Game& game, int battle) {
    StepOutcome outcome;
    if (battle > 0)
        PendFixedBattle(game, outcome, battle);
    return outcome;
}

}  // namespace

StepOutcome UseItemOnSquare(Game& game, SquareEvents& events) {
    const int slot = SelectPartyMember(game, kWideBox, "キャラクターを選んでください");
    const Character* user = FindRosterCharacter(game, slot);
    if (user == nullptr)
        return {};
    const int itemSlot = SelectItemSlot(game, slot);
    // An item slot outside 1..kItemSlots, as when the choice is cancelled, ends here before the
    // items array is read.
    if (itemSlot < 1 || itemSlot > kItemSlots)
        return {};
    return BattleOrNothing(game, events.UseItemHere(game, user->items[itemSlot]));
}

StepOutcome SearchTheSquare(Game& game, SquareEvents& events) {
    return BattleOrNothing(game, events.SearchSquare(game));
}

}  // namespace zem
