/*
 * Checks the item-slot helpers on a character's fixed array of thirteen items, with parallel
 * itemFlags and itemCounts arrays: TakeItem, FindFreeItemSlot, IsItemMissing, CompactItems,
 * FirstEmptySlot and AddItemToCharacter. A count of 0 marks a single item, and counts above that
 * are stack sizes. Flags and counts move with their item and are cleared when a slot empties.
 */
#include <gtest/gtest.h>

#include "core/item_slots.h"

namespace zem {
namespace {

// Two counted members sit in roster slots 4 and 9. Roster slot 20 has its slot field set too but
// stays outside the party, so searches limited to the party must miss it.
class ItemSlotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        party.count = 2;
        party.members = {0, 4, 9, 0, 0, 0, 0};
        for (const int slot : {4, 9, 20})
            roster[slot].slot = slot;
    }
    Roster roster;
    Party party;
};

// Slot 2 is a stack of three, so it takes three calls to empty it (3 to 2, 2 to 1, 1 to empty)
// before slot 4 is touched. Taking item 0, or an item nobody holds, returns false.
TEST_F(ItemSlotsTest, TakeItemRemovesOneFromTheFirstSlotHoldingIt) {
    Character& c = roster[4];
    c.items = {0, 0, 7, 0, 7};
    c.itemCounts[2] = 3;
    c.itemFlags[4] = 0x21;
    EXPECT_TRUE(TakeItem(c, 7));
    EXPECT_EQ(c.itemCounts[2], 2);
    EXPECT_TRUE(TakeItem(c, 7));
    EXPECT_TRUE(TakeItem(c, 7));
    EXPECT_EQ(c.items[2], 0);  // the last of a stack empties the slot
    EXPECT_EQ(c.items[4], 7);
    EXPECT_TRUE(TakeItem(c, 7));  // a single item: quantity 0 less one
    EXPECT_EQ(c.items[4], 0);
    EXPECT_EQ(c.itemFlags[4], 0);
    EXPECT_FALSE(TakeItem(c, 7));
    EXPECT_FALSE(TakeItem(c, 0));
}

// The first member, slot 4, is full, so the search moves on to slot 9 and reports its free index
// 6. On success, party.selected becomes that member's roster slot. When nobody has room, the
// result is -1 and selected stays as it was.
TEST_F(ItemSlotsTest, FindFreeItemSlotPicksTheFirstMemberWithRoom) {
    roster[4].items.fill(5);
    roster[9].items.fill(5);
    roster[9].items[6] = 0;
    EXPECT_EQ(FindFreeItemSlot(roster, party), 6);
    EXPECT_EQ(party.selected, 9);
    roster[9].items[6] = 5;
    party.selected = 0;
    EXPECT_EQ(FindFreeItemSlot(roster, party), -1);
    EXPECT_EQ(party.selected, 0);
}

// With false, only the counted members are searched, so item 33 held by roster slot 20 counts as
// missing. With true, the whole roster is searched. An item held nowhere is missing either way.
TEST_F(ItemSlotsTest, IsItemMissingLooksAtThePartyOrTheWholeRoster) {
    roster[20].items[1] = 33;
    EXPECT_TRUE(IsItemMissing(roster, party, 33, false));
    EXPECT_FALSE(IsItemMissing(roster, party, 33, true));
    roster[9].items[12] = 33;
    EXPECT_FALSE(IsItemMissing(roster, party, 33, false));
    EXPECT_TRUE(IsItemMissing(roster, party, 34, true));
}

// After one pass, the item from slot 4 lands in slot 3 with its flags and count, while the gap at
// slot 2 remains. FirstEmptySlot reports 2, passing over slot 0 even though it holds 0.
TEST(ItemSlots, CompactingExaminesEachSlotOnce) {
    Character c;
    c.items = {0, 1, 0, 0, 2};
    c.itemFlags[4] = 0x21;
    c.itemCounts[4] = 3;
    CompactItems(c);
    EXPECT_EQ(c.items, (std::array<std::int16_t, 13>{0, 1, 0, 2}));
    EXPECT_EQ(c.itemFlags[3], 0x21);
    EXPECT_EQ(c.itemCounts[3], 3);
    EXPECT_EQ(c.itemFlags[4], 0);
    EXPECT_EQ(FirstEmptySlot(c), 2);
}

// Stacks stop at nine: 7 held plus 5 added fills slot 1 to 9 and starts a new stack of 3 in slot
// 2.
TEST(ItemSlots, AddingStacksUpToNinePerSlot) {
    const struct {
        const char* what;
        std::int16_t heldInSlot1;
        int adding;
        int result;
        std::int16_t slot1;
        std::int16_t slot2;
    } cases[] = {
        {"fills slot 1 and spills into slot 2", 7, 5, Placed::kEverything, 9, 3},
        {"fits in slot 1", 3, 6, Placed::kEverything, 9, 0},
        {"a new stack in the first empty slot", 0, 4, Placed::kEverything, 4, 0},
    };
    for (const auto& c : cases) {
        Character character;
        if (c.heldInSlot1 != 0)
            PutItem(character, 1, 50, 0, c.heldInSlot1);
        EXPECT_EQ(AddItemToCharacter(character, 50, 10, 0, c.adding), c.result) << c.what;
        EXPECT_EQ(character.itemCounts[1], c.slot1) << c.what;
        EXPECT_EQ(character.itemCounts[2], c.slot2) << c.what;
    }

    // Every slot holds item 60 except slot 12, which has seven of item 50. Adding five fits two
    // and returns the three left over. After that, neither more of item 50 nor a new item 61 has
    // anywhere to go.
    Character full;
    full.items.fill(60);
    full.itemCounts[12] = 7;
    full.items[12] = 50;
    EXPECT_EQ(AddItemToCharacter(full, 50, 8, 0, 5), 3);  // two fit, three are left over
    EXPECT_EQ(full.itemCounts[12], 9);
    EXPECT_EQ(AddItemToCharacter(full, 50, 8, 0, 5), Placed::kNothing);
    EXPECT_EQ(AddItemToCharacter(full, 61, 1, 0, 1), Placed::kNothing);
}

// The slots are compacted before the single item is placed: item 5 moves from slot 2 to slot 1,
// and item 7 takes slot 2 with its flags and count 0.
TEST(ItemSlots, ASingleItemTakesTheFirstGapAfterCompacting) {
    Character c;
    c.items = {0, 0, 5};
    EXPECT_EQ(AddItemToCharacter(c, 7, 1, 0x20, 1), Placed::kEverything);
    EXPECT_EQ(c.items[1], 5);
    EXPECT_EQ(c.items[2], 7);
    EXPECT_EQ(c.itemFlags[2], 0x20);
    EXPECT_EQ(c.itemCounts[2], 0);
}

}  // namespace
}  // namespace zem
