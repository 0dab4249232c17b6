/*
 * Tests the selection helpers, which build a SelectionRequest for ScriptedUi and return the chosen
 * value. They pick an item slot, pick a party member with previews of their belongings, and choose
 * from plain lists. SetUp names items 5 and 6, and Member adds a roster character to the party
 * without any other setup.
 */
#include <gtest/gtest.h>

#include "game/selection.h"
#include "tests/support/recording_music.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::ScriptedUi;

class SelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Item 5 has an alternate name, which the item-slot list shows for an unidentified slot.
        ItemDef& sword = *game.database.items.Find(5);
        sword.name = "銀の剣";
        sword.altName = "剣";
        game.database.items.Find(6)->name = "薬";
    }

    Character& Member(int slot, const std::string& name) {
        Character& member = game.roster()[slot];
        member.slot = slot;
        member.name = name;
        game.party.members[++game.party.count] = static_cast<std::int16_t>(slot);
        return member;
    }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
};

TEST_F(SelectionTest, ItemSlotLinesCountFilledSlotsAndAnswerTheSlot) {
    Character& member = Member(4, "アン");
    // Slots 3 and 7 are filled. Lines are numbered 1 and 2 by counting filled slots, while each
    // line's value is the slot number itself.
    member.items[3] = 5;
    member.itemFlags[3] = ItemFlag::kUnidentified;
    member.items[7] = 6;
    ui.AnswerSelect(7);
    EXPECT_EQ(SelectItemSlot(game, 4), 7);
    ASSERT_EQ(ui.Selections().size(), 1u);
    const SelectionRequest& request = ui.Selections()[0];
    EXPECT_EQ(request.prompt, "アイテムを選んでください");
    ASSERT_EQ(request.lines.size(), 2u);
    EXPECT_EQ(request.lines[0].text, "1:剣");
    EXPECT_EQ(request.lines[0].value, 3);
    EXPECT_EQ(request.lines[1].text, "2:薬");
    EXPECT_EQ(request.lines[1].value, 7);
    EXPECT_FALSE(request.wide);
}

TEST_F(SelectionTest, ACharacterWithoutItemsIsToldSoAndNoBoxOpens) {
    Member(2, "ボブ");
    // With nothing to list, a notice is shown, no selection opens, and -1 comes back.
    EXPECT_EQ(SelectItemSlot(game, 2), -1);
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"NOTICE |アイテムを持っていません"}));
    EXPECT_EQ(SelectItemSlot(game, 99), -1);  // not a roster slot: nothing to list either
}

TEST_F(SelectionTest, BelongingsMarkersFollowTheSlotFlags) {
    const struct {
        std::int16_t flags;
        std::string_view marker;
    } cases[] = {
        {ItemFlag::kCursed | ItemFlag::kUnidentified | 1, "- "},
        {ItemFlag::kUnidentified | ItemFlag::kCannotEquip, "? "},
        {ItemFlag::kCannotEquip | 2, "# "},
        {1, "* "},
        {8, "* "},
        {0, "  "},
        {9, "  "},
    };
    // The cases show the precedence: cursed before unidentified before cannot-equip. Plain 1 and 8
    // are marked *, while 0 and 9 get blanks.
    for (const auto& c : cases)
        EXPECT_EQ(ItemSlotMarker(c.flags), c.marker) << c.flags;
}

TEST_F(SelectionTest, TheWideBoxPreviewsEachMembersBelongings) {
    Member(1, "アン").items[2] = 6;
    Character& bob = Member(3, "ボブ");
    bob.items[1] = 5;
    bob.itemFlags[1] = 1;
    // Bob fills slots 1 to 12, so the preview's last line checks the label used for slot 12, "C".
    for (int slot = 2; slot <= 12; ++slot)
        bob.items[slot] = 6;
    // The scripted answer -1 is passed straight back by SelectPartyMember.
    ui.AnswerSelect(-1);
    EXPECT_EQ(SelectPartyMember(game, 1, "誰が？"), -1);

    const SelectionRequest& request = ui.Selections()[0];
    EXPECT_TRUE(request.wide);
    ASSERT_EQ(request.lines.size(), 2u);
    EXPECT_EQ(request.lines[1].text, "ボブ");
    EXPECT_EQ(request.lines[1].value, 3);
    ASSERT_EQ(request.previews.size(), 2u);
    EXPECT_EQ(request.previews[0].caption, "アンの\n持ち物");
    EXPECT_EQ(request.previews[0].lines, (std::vector<std::string>{"1:  薬"}));
    EXPECT_EQ(request.previews[1].lines.front(), "1:* 銀の剣");
    EXPECT_EQ(request.previews[1].lines.back(), "C:  薬");
}

TEST_F(SelectionTest, ListsAndArraysAnswerTheirValuesOrPositions) {
    ui.AnswerSelect(30);
    // Index 0 and empty texts are left out, so only 一 and 三 are shown; the answer is the value 30
    // from the matching values list.
    EXPECT_EQ(SelectFromLists(game, {"unused", "一", "", "三"}, {0, 10, 20, 30}, "どれ？"), 30);
    ui.AnswerSelect(2);
    // The first element is the prompt, and the answer is the chosen text's position counting from
    // 1, so 左 gives 2.
    EXPECT_EQ(SelectFromArray(game, {"どちら？", "右", "左"}), 2);
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"SELECT どれ？|一|三 -> 30",
                                                    "SELECT どちら？|右|左 -> 2"}));
    EXPECT_EQ(ui.Selections()[0].lines[1].value, 30);
}

}  // namespace
}  // namespace zem
