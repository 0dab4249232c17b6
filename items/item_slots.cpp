/*
 * Works on a character's item slots, each holding an item number, its flags and its count, and
 * searches the party's slots. These functions look only at slots 1..kItemSlots, and item 0 marks
 * an empty slot.
 */
#include "items/item_slots.h"

namespace zem {

void RemoveItems(Character& character, int slot, int count) {
    if (slot < 1 || slot > kItemSlots)
        return;
    // The count may go below zero: removing 5 of 3 gives -2. Any result of zero or less clears the
    // item, the flags and the count together.
    character.itemCounts[slot] = static_cast<std::int16_t>(character.itemCounts[slot] - count);
    if (character.itemCounts[slot] <= 0) {
        character.items[slot] = 0;
        character.itemFlags[slot] = 0;
        character.itemCounts[slot] = 0;
    }
}

int FindItemSlot(const Character& character, int item) {
    // Empty slots hold item 0, so a search for 0 or less would find an empty slot; it answers 0
    // instead.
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
    for (int position = 1; position <= party.count && position <= kMaxPartySize; ++position) {
        const int member = party.members[position];
        // Members outside the roster range are skipped rather than read.
        if (member < 1 || member >= kRosterSlots)
            continue;
        for (int slot = 1; slot <= kItemSlots; ++slot) {
            if (roster[member].items[slot] == 0) {
                party.selected = static_cast<std::int16_t>(member);
                return slot;
            }
        }
    }
    return -1;
}

bool IsItemMissing(const Roster& roster, const Party& party, int item, bool wholeRoster) {
    if (wholeRoster) {
        // Roster slot 0 is left out of this search.
        for (int slot = 1; slot < kRosterSlots; ++slot) {
            if (FindItemSlot(roster[slot], item) != 0)
                return false;
        }
        return true;
    }
    for (int position = 1; position <= party.count && position <= kMaxPartySize; ++position) {
        const int member = party.members[position];
        if (member >= 1 && member < kRosterSlots && FindItemSlot(roster[member], item) != 0)
            return false;
    }
    return true;
}

}  // namespace zem
