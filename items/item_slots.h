#pragma once

#include "core/party.h"

namespace zem {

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
