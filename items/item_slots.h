#pragma once

#include "core/character.h"

namespace zem {

// Removes `count` of the item in `slot` (1..12); when none is left the slot empties. Slots outside
// 1..12 are ignored.
void RemoveItems(Character& character, int slot, int count);

// Removes one of `item` from the first slot that holds it; false when the character has none.
bool TakeItem(Character& character, int item);

// The first slot 1..12 that holds `item` (1 or more), or 0.
int FindItemSlot(const Character& character, int item);

}  // namespace zem
