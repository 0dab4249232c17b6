#pragma once

#include "core/party.h"

namespace zem {

// Items of these kinds stack: the slot's count is their quantity, at most kMaxStack.
bool IsStackable(std::int16_t kind);
inline constexpr std::int16_t kMaxStack = 9;

// Closes gaps: each empty slot, examined once in order, pulls every later slot up by one, so two
// empty slots side by side leave one gap behind.
void CompactItems(Character& character);

// The first empty slot 1..12, or 0 when every slot holds something.
int FirstEmptySlot(const Character& character);

// Puts `item` into `slot` with `quantity`, adding `flags` to the slot's flags.
void PutItem(Character& character, int slot, std::int16_t item, std::int16_t flags,
             std::int16_t quantity);

// What AddItemToCharacter managed.
namespace Placed {
inline constexpr int kEverything = -1;
inline constexpr int kNothing = 0;
}  // namespace Placed

// Gives the character `quantity` of `item` (of kind `kind`): a single item takes the first empty
// slot; a stacking one fills slots holding the same item, or empty ones, up to nine each. Returns
// Placed::kEverything, Placed::kNothing, or the quantity left over.
int AddItemToCharacter(Character& character, std::int16_t item, std::int16_t kind,
                       std::int16_t flags, int quantity);

// Removes `count` of the item in `slot` (1..12); when none is left the slot empties. Slots outside
// 1..12 are ignored.
void RemoveItems(Character& character, int slot, int count);

// Removes one of `item` from the first slot that holds it; false when the character has none.
bool TakeItem(Character& character, int item);

// The first slot 1..12 that holds `item` (1 or more), or 0.
int FindItemSlot(const Character& character, int item);

// The first empty slot in marching order: its owner becomes the party's selected character and the
// slot is returned; -1 when every member's hands are full.
int FindFreeItemSlot(const Roster& roster, Party& party);

// True when no party member (or, with `wholeRoster`, no character at all) carries `item`.
bool IsItemMissing(const Roster& roster, const Party& party, int item, bool wholeRoster);

}  // namespace zem
