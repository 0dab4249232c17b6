/*
 * Tests the slot helpers on a bare Roster and Party without a Game. TakeItem removes one of an
 * item from a character, FindFreeItemSlot searches party members in order and records the one
 * chosen, and IsItemMissing looks either at the party or at the whole roster. SetUp places members
 * 4 and 9 at party indices 1 and 2, and also sets up roster slot 20, which is outside the party.
 */
#include <gtest/gtest.h>

#include "items/item_slots.h"

namespace zem {
namespace {

class ItemSlotsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        party.count = 2;
        // Index 0 is unused, so the members are read from index 1 up to count.
        party.members = {0, 4, 9, 0, 0, 0, 0};
        for (const int slot : {4, 9, 20})
            roster[slot].slot = slot;
    }
    Roster roster;
    Party party;
};

// The initializer sets indices 0 to 4, which puts item 7 at slots 2 and 4. The stack at slot 2
// empties after three takes, and slot 4, with count 0, empties after one.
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
    // Emptying a slot also clears its flags.
    EXPECT_EQ(c.itemFlags[4], 0);
    EXPECT_FALSE(TakeItem(c, 7));
    EXPECT_FALSE(TakeItem(c, 0));
}

// Member 4 is full and member 9 has slot 6 free, so the result is 6 and the selected member
// becomes roster slot 9. When nobody has room, the result is -1 and selected is left untouched.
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

// The last argument chooses the scope: false searches only party members and true searches the
// whole roster. Slot 12 is searched.
TEST_F(ItemSlotsTest, IsItemMissingLooksAtThePartyOrTheWholeRoster) {
    roster[20].items[1] = 33;
    EXPECT_TRUE(IsItemMissing(roster, party, 33, false));
    EXPECT_FALSE(IsItemMissing(roster, party, 33, true));
    roster[9].items[12] = 33;
    EXPECT_FALSE(IsItemMissing(roster, party, 33, false));
    EXPECT_TRUE(IsItemMissing(roster, party, 34, true));
}

}  // namespace
}  // namespace zem
