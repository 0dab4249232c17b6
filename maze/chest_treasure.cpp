/*
 * Draws a chest's treasure from the item table by the chest's level and hands each draw to the
 * first member with room. It also pays the opener gold from the chest record's value.
 */
#include "maze/chest_treasure.h"

#include "core/abilities.h"
#include "core/item_slots.h"
#include "items/usability.h"
#include "maze/trap_kit.h"

namespace zem {
namespace {

constexpr int kGoldPerChestValue = 25;

// Items of level 0 never come from a chest; a chest of level 3 draws among every item of level 1
// to 3.
std::vector<int> ItemsUpToLevel(const GameDatabase& database, int level) {
    std::vector<int> items;
    for (int item = 1; item < database.items.Size(); ++item) {
        const int itemLevel = database.items.Find(item)->level;
        if (itemLevel > 0 && itemLevel <= level)
            items.push_back(item);
    }
    return items;
}

// Gives `item` to the first member with an empty slot; false when every member's hands are full.
bool Hand(Game& game, int item) {
    const ItemDef& definition = *game.database.items.Find(item);
    for (int position = 1; position <= game.party.count; ++position) {
        Character* member = trap::MemberAt(game, position);
        // FirstEmptySlot answers 0 when every slot is taken, so that member is passed over.
        if (member == nullptr || FirstEmptySlot(*member) == 0)
            continue;
        // Chest items always arrive unidentified, are marked unequippable when this member cannot
        // use them, and are announced by their alternative name.
        std::int16_t flags = ItemFlag::kUnidentified;
        if (!CanUseItem(definition, *member))
            flags = static_cast<std::int16_t>(flags | ItemFlag::kCannotEquip);
        AddItemToCharacter(*member, static_cast<std::int16_t>(item), definition.kind, flags, 1);
        game.ui.Notice("", member->name + "は\n" + definition.altName + "を手に入れた");
        ++game.save.itemsObtained[static_cast<std::size_t>(item)];
        return true;
    }
    return false;
}

}  // namespace

void HandOutChestItems(Game& game) {
    const std::vector<int> candidates = ItemsUpToLevel(game.database, game.battle.chestLevel);
    const bool moreTreasure =
        PartyHasAbility(game.roster(), game.party, Ability::kMoreTreasure) != 0;
    const int draws = game.random.Dice(1, moreTreasure ? 4 : 3, 0);
    bool placed = false;
    // Each draw is independent, so the same item can come twice.
    for (int draw = 0; draw < draws && !candidates.empty(); ++draw) {
        const int item = candidates[static_cast<std::size_t>(
            game.random.Dice(1, static_cast<int>(candidates.size()), 0) - 1)];
        // Hand is called before the ||, so every draw is tried even after one has been placed.
        placed = Hand(game, item) || placed;
    }
    if (!placed)
        game.ui.Notice("", "パーティーの持ち物はいっぱいだった");
}

void PayChestGold(Game& game, int openerPosition) {
    const TrapDef* chest = game.database.traps.Find(game.battle.chestRecord);
    Character* opener = trap::MemberAt(game, openerPosition);
    if (chest != nullptr && opener != nullptr)
        opener->gold += static_cast<float>(chest->chestValue * kGoldPerChestValue);
}

}  // namespace zem
