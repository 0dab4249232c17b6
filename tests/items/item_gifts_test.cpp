/*
 * Tests GiveItemToParty, which places an item with the first party member who has a free slot. It
 * marks that member as selected, may count the item in the save tally, and shows a notice chosen
 * by the GiftMessage. SetUp fills roster slot 3, the first member, so slot 8 is the first with
 * room.
 */
#include <gtest/gtest.h>

#include "core/item_slots.h"
#include "items/item_gifts.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

using testing::PutCharacter;
using testing::RecordingMusic;
using testing::ScriptedUi;

class ItemGiftsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ItemDef& potion = *game.database.items.Find(12);
        potion.name = "癒しの水";
        potion.altName = "水";
        potion.kind = 10;
        for (const int slot : {3, 8}) {
            PutCharacter(game, slot, "員");
            game.party.members[++game.party.count] = static_cast<std::int16_t>(slot);
        }
        // Filling the first member's slots makes the search move on to the second member.
        game.roster()[3].items.fill(1);
    }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
};

TEST_F(ItemGiftsTest, TheFirstMemberWithRoomReceivesItAndTheTallyCounts) {
    // Passing true for the first flag stores the item as unidentified, and 2 becomes the stack
    // count. The named message uses the altName 水.
    EXPECT_EQ(GiveItemToParty(game, 12, true, 2, GiftMessage::kNamed, true), Placed::kEverything);
    EXPECT_EQ(game.party.selected, 8);
    EXPECT_EQ(game.roster()[8].items[1], 12);
    EXPECT_EQ(game.roster()[8].itemCounts[1], 2);
    EXPECT_EQ(game.roster()[8].itemFlags[1], ItemFlag::kUnidentified);
    EXPECT_EQ(game.save.itemsObtained[12], 1);
    EXPECT_EQ(GiveItemToParty(game, 12, false, 1, GiftMessage::kGeneric, false),
              Placed::kEverything);
    // The second call passes false as its last flag and leaves the tally at 1.
    EXPECT_EQ(game.save.itemsObtained[12], 1);
    EXPECT_EQ(ui.Calls(),
              (std::vector<std::string>{"NOTICE |水を手に入れた", "NOTICE |アイテムを手に入れた"}));
}

// With both members full, the result is -1 whatever the message kind. The silent kind records no
// notice, and nothing is tallied.
TEST_F(ItemGiftsTest, AFullPartyIsToldUnlessSilent) {
    game.roster()[8].items.fill(1);
    EXPECT_EQ(GiveItemToParty(game, 12, false, 1, GiftMessage::kSilent, true), -1);
    EXPECT_EQ(GiveItemToParty(game, 12, false, 1, GiftMessage::kGeneric, true), -1);
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"NOTICE |アイテムがいっぱいです"}));
    EXPECT_EQ(game.save.itemsObtained[12], 0);
    // An item number outside the table returns kNothing, which is different from the -1 a full
    // party gives.
    EXPECT_EQ(GiveItemToParty(game, 5000, false, 1, GiftMessage::kGeneric, true), Placed::kNothing);
}

}  // namespace
}  // namespace zem
