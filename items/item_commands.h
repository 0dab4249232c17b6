#pragma once

#include "game/game.h"

namespace zem {

// The status window's item commands. Each acts for the character in roster slot `rosterSlot`,
// asks the player through the Ui, and saves the game after it has changed something. Backing out
// of a question leaves everything as it was.

// "T)渡す": hands an item to a party member; handed to its own holder it moves to the end of the
// list. Cursed and equipped items stay; what the receiver has no room for stays with the giver.
void GiveItem(Game& game, int rosterSlot);

// "P)お金を集める": the whole party's gold goes to the character, rounded to a whole number.
void GatherGold(Game& game, int rosterSlot);

// "D)捨てる": throws one of an item away, unless it is cursed, equipped or may not be thrown away.
void DropItem(Game& game, int rosterSlot);

// "I)識別する": tries to identify an item; a bad failure frightens the character.
void IdentifyItem(Game& game, int rosterSlot);

// "J)鑑定": shows an identified item's entry.
void AppraiseItem(Game& game, int rosterSlot);

// "U)使う": reads the encyclopedia or the dictionary, casts an item's spell, or casts or learns
// the alchemy spell an item holds.
void UseItem(Game& game, int rosterSlot);

// "M)錬　金　術": crafting from the character's items.
void RunAlchemy(Game& game, int rosterSlot);

}  // namespace zem
