/*
 * Carries out one status window command for the character in state.rosterSlot. Most commands pass
 * that slot to an item, spell or skill routine. Next and previous only change which party member
 * the window shows, and leave saves the game and marks the window closed.
 */
#include "items/status_commands.h"

#include "game/selection.h"
#include "game/session.h"
#include "items/camp_spells.h"
#include "items/equipment.h"
#include "items/item_commands.h"

namespace zem {
namespace {

// The party member `step` places on from the shown one in marching order, wrapping around at
// either end. A character outside the party stays shown.
int NeighbourInParty(const Party& party, int rosterSlot, int step) {
    const std::span<const std::int16_t> members = party.Members();
    const int position = party.PositionOf(rosterSlot);
    // PositionOf answers 0 for a character outside the party, so that character stays shown.
    if (position == 0)
        return rosterSlot;
    const int count = static_cast<int>(members.size());
    // Adding count keeps the sum from going negative for a step of -1. With three members,
    // stepping back from position 1 gives (0 - 1 + 3) % 3 = 2, the third member. Stepping forward
    // from position 3 gives (2 + 1 + 3) % 3 = 0, the first member.
    return members[static_cast<std::size_t>((position - 1 + step + count) % count)];
}

void ChooseSkills(Game& game, int rosterSlot) {
    Character* character = FindRosterCharacter(game, rosterSlot);
    // A slot with no character does nothing and saves nothing.
    if (character == nullptr)
        return;
    game.ui.ChooseSkills(*character);
    // The chosen skills are saved at once, before the window shows the character again.
    SaveGame(game);
}

void ReadSpellBook(Game& game, int rosterSlot) {
    const Character* character = FindRosterCharacter(game, rosterSlot);
    if (character != nullptr)
        game.ui.Notice("呪文書", SpellBookText(game, *character));
}

}  // namespace

void RunStatusCommand(Game& game, StatusWindowState& state, StatusCommand command) {
    switch (command) {
        case StatusCommand::kCastSpell:
            return CastTypedSpell(game, state.rosterSlot);
        case StatusCommand::kEquip:
            return EquipItems(game, state.rosterSlot);
        case StatusCommand::kGive:
            return GiveItem(game, state.rosterSlot);
        case StatusCommand::kUse:
            return UseItem(game, state.rosterSlot);
        case StatusCommand::kGatherGold:
            return GatherGold(game, state.rosterSlot);
        case StatusCommand::kDrop:
            return DropItem(game, state.rosterSlot);
        case StatusCommand::kIdentify:
            return IdentifyItem(game, state.rosterSlot);
        case StatusCommand::kAppraise:
            return AppraiseItem(game, state.rosterSlot);
        case StatusCommand::kAlchemy:
            return RunAlchemy(game, state.rosterSlot);
        case StatusCommand::kSkills:
            return ChooseSkills(game, state.rosterSlot);
        case StatusCommand::kNext:
            state.rosterSlot = NeighbourInParty(game.party, state.rosterSlot, 1);
            return;
        case StatusCommand::kPrevious:
            state.rosterSlot = NeighbourInParty(game.party, state.rosterSlot, -1);
            return;
        case StatusCommand::kReadSpellBook:
            return ReadSpellBook(game, state.rosterSlot);
        case StatusCommand::kLeave:
            SaveGame(game);
            state.closed = true;
            return;
    }
}

}  // namespace zem
