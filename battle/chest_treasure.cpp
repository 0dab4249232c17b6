/*
 * Pays out a chest the party opened safely. Gold comes from the chest's trap record and goes to
 * the opener. Items are drawn from those with a level up to the chest's level and handed, one at a
 * time, to the first member with room, each with its text. Afterwards the game is back in the maze
 * and saved.
 */
#include "battle/chest_treasure.h"

#include "battle/fighters.h"
#include "core/abilities.h"
#include "core/item_slots.h"
#include "game/session.h"

namespace zem {
namespace {

constexpr int kGoldPerChestValue = 25;

// Item 0 is skipped, and items of level 0 or less are never drawn.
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
bool Hand(Game& game, int item, std::vector<std::string>& texts) {
    // Members are tried in marching order; one without a record or without an empty slot is passed
    // over.
    const ItemDef& definition = *game.database.items.Find(item);
    for (int position = 1; position <= static_cast<int>(game.party.Members().size()); ++position) {
        const Fighter member = PartyFighter(game, position);
        if (!member || FirstEmptySlot(*member) == 0)
            continue;
        AddItemToCharacter(*member, static_cast<std::int16_t>(item), definition.kind,
                           ItemFlag::kUnidentified, 1);
        texts.push_back(member->name + "は\n" + definition.altName + "を手に入れた");
        // Each item handed is counted in the save's tally for its number.
        ++game.save.itemsObtained[static_cast<std::size_t>(item)];
        return true;
    }
    return false;
}

}  // namespace

ChestTreasure TakeChestTreasure(Game& game, int openerPosition) {
    ChestTreasure treasure;
    const BattleState& battle = game.battle;
    // A chest record that is not found pays no gold; a chest value of 4 pays 100.
    if (const TrapDef* chest = game.database.traps.Find(battle.chestRecord)) {
        treasure.gold = chest->chestValue * kGoldPerChestValue;
        if (const Fighter opener = PartyFighter(game, openerPosition))
            opener->gold += static_cast<float>(treasure.gold);
    }
    const std::vector<int> candidates = ItemsUpToLevel(game.database, battle.chestLevel);
    const bool moreTreasure =
        PartyHasAbility(game.roster(), game.party, Ability::kMoreTreasure) != 0;
    // One to three draws, or one to four with the more-treasure ability; draws are with
    // replacement, so one item can come twice.
    const int draws = game.random.Dice(1, moreTreasure ? 4 : 3, 0);
    bool placed = false;
    for (int draw = 0; draw < draws && !candidates.empty(); ++draw) {
        const int item = candidates[static_cast<std::size_t>(
            game.random.Dice(1, static_cast<int>(candidates.size()), 0) - 1)];
        // Hand runs first so every draw is tried even after one has been placed.
        placed = Hand(game, item, treasure.texts) || placed;
    }
    // The full-belongings text appears only when no draw was handed over.
    if (!placed)
        treasure.texts.push_back("パーティーの持ち物はいっぱいだった");
    treasure.mazeMusic = game.maze.mazeMusicScene;
    treasure.eventMayContinue = battle.pendingEventCode != 0;
    // The mode returns to the maze before saving, so the save records it.
    game.mainMode = MainMode::kNoBattle;
    SaveGame(game);
    return treasure;
}

}  // namespace zem
