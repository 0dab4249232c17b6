/*
 * Manages item slots 1..kItemSlots as parallel arrays of item, flags and count, where item 0 marks
 * an empty slot. Adding an item first compacts gaps. It then fills the first empty slot or, for
 * stacking kinds, matching and empty slots in order. Removal empties a slot once its count falls
 * to zero or below. The party-level searches walk members in marching order and skip entries
 * outside roster slots 1..50.
 */
#include "core/item_slots.h"

namespace zem {

bool IsStackable(std::int16_t kind) {
    return kind == 8 || kind == 10;
}

void CompactItems(Character& character) {
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        if (character.items[slot] != 0)
            continue;
        for (int later = slot; later < kItemSlots; ++later) {
            character.items[later] = character.items[later + 1];
            character.itemFlags[later] = character.itemFlags[later + 1];
            character.itemCounts[later] = character.itemCounts[later + 1];
        }
        character.items[kItemSlots] = 0;
        character.itemFlags[kItemSlots] = 0;
        character.itemCounts[kItemSlots] = 0;
    }
}

int FirstEmptySlot(const Character& character) {
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        if (character.items[slot] == 0)
            return slot;
    }
    return 0;
}

void PutItem(Character& character, int slot, std::int16_t item, std::int16_t flags,
             std::int16_t quantity) {
    if (slot < 1 || slot > kItemSlots)
        return;
    character.items[slot] = item;
    // Flags are ORed in, so stacking onto the same item keeps the flags already there. Emptied
    // slots have flags 0, so a fresh slot gets exactly `flags`.
    character.itemFlags[slot] = static_cast<std::int16_t>(character.itemFlags[slot] | flags);
    character.itemCounts[slot] = quantity;
}

int AddItemToCharacter(Character& character, std::int16_t item, std::int16_t kind,
                       std::int16_t flags, int quantity) {
    CompactItems(character);
    if (!IsStackable(kind)) {
        const int slot = FirstEmptySlot(character);
        if (slot == 0)
            return Placed::kNothing;
        // A single item's count is stored as 0; `quantity` is not used on this path.
        PutItem(character, slot, item, flags, 0);
        return Placed::kEverything;
    }
    int remainder = quantity;
    // Example: adding 5 when slot 2 holds 7 fills slot 2 to 9 and leaves 3. The next matching or
    // empty slot then takes those 3.
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        if (character.items[slot] != item && character.items[slot] != 0)
            continue;
        const int held = character.items[slot] == item ? character.itemCounts[slot] : 0;
        if (held >= kMaxStack)
            continue;  // full already (or over-full in damaged data): leave it
        if (held + remainder <= kMaxStack) {
            PutItem(character, slot, item, flags, static_cast<std::int16_t>(held + remainder));
            return Placed::kEverything;
        }
        PutItem(character, slot, item, flags, kMaxStack);
        remainder -= kMaxStack - held;
    }
    // Because kEverything is -1 and kNothing is 0, a partial placement returns a positive
    // leftover.
    return remainder == quantity ? Placed::kNothing : remainder;
}

void RemoveItems(Character& character, int slot, int count) {
    if (slot < 1 || slot > kItemSlots)
        return;
    character.itemCounts[slot] = static_cast<std::int16_t>(character.itemCounts[slot] - count);
    if (character.itemCounts[slot] <= 0) {
        character.items[slot] = 0;
        character.itemFlags[slot] = 0;
        character.itemCounts[slot] = 0;
    }
}

int FindItemSlot(const Character& character, int item) {
    // Rejecting 0 keeps empty slots from matching.
    if (item <= 0)
        return 0;
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        if (character.items[slot] == item)
            return slot;
    }
    return 0;
}

bool TakeItem(Character& character, int item) {
    const int slot = FindItemSlot(character, item);
    if (slot == 0)
        return false;
    RemoveItems(character, slot, 1);
    return true;
}

int FindFreeItemSlot(const Roster& roster, Party& party) {
    for (const int member : party.Members()) {
        if (member < 1 || member >= kRosterSlots)
            continue;
        for (int slot = 1; slot <= kItemSlots; ++slot) {
            if (roster[member].items[slot] == 0) {
                // The selection is set as a side effect, so callers read party.selected as the
                // owner of the returned slot.
                party.selected = static_cast<std::int16_t>(member);
                return slot;
            }
        }
    }
    return -1;
}

bool IsItemMissing(const Roster& roster, const Party& party, int item, bool wholeRoster) {
    if (wholeRoster) {
        // Starts at 1, so the template in slot 0 is never searched.
        for (int slot = 1; slot < kRosterSlots; ++slot) {
            if (FindItemSlot(roster[slot], item) != 0)
                return false;
        }
        return true;
    }
    for (const int member : party.Members()) {
        if (member >= 1 && member < kRosterSlots && FindItemSlot(roster[member], item) != 0)
            return false;
    }
    return true;
}

}  // namespace zem
