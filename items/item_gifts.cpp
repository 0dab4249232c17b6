/*
 * Puts an item into the party's hands: it finds room, places the item with the requested flags and
 * quantity, then announces it and counts it as obtained when asked.
 */
#include "items/item_gifts.h"

#include "core/item_slots.h"

namespace zem {

int GiveItemToParty(Game& game, int item, bool unidentified, int quantity, int message,
                    bool countObtained) {
    const ItemDef* definition = game.database.items.Find(item);
    if (definition == nullptr || item == 0)
        return Placed::kNothing;  // a number outside the item table
    // FindFreeItemSlot also makes the owner of the free slot the selected character, and the
    // receiver below depends on that.
    if (FindFreeItemSlot(game.roster(), game.party) < 0) {
        if (message != GiftMessage::kSilent)
            game.ui.Notice("", "アイテムがいっぱいです");
        return -1;
    }
    Character& receiver = game.roster()[game.party.selected];
    const std::int16_t flags = unidentified ? ItemFlag::kUnidentified : 0;
    const int placed = AddItemToCharacter(receiver, static_cast<std::int16_t>(item),
                                          definition->kind, flags, quantity);
    if (message == GiftMessage::kGeneric) {
        game.ui.Notice("", "アイテムを手に入れた");
    } else if (message == GiftMessage::kNamed) {
        // An unidentified gift is announced by its alternative name, so the true name stays
        // hidden.
        game.ui.Notice("",
                       (unidentified ? definition->altName : definition->name) + "を手に入れた");
    }
    if (countObtained)
        ++game.save.itemsObtained[static_cast<std::size_t>(item)];
    return placed;
}

}  // namespace zem
