/*
 * Checks CommandHelp, which turns a member into a caption and text lines. The lines are a
 * class-and-level header, three attributes, the spell points left per level for two spell kinds,
 * and one "E:" line per equipped item. SetUp gives member 1 three items. Slot 1 carries equip flag
 * 1, slot 2 carries flag 2 plus the unidentified bit, and slot 3 carries no flag, so each slot
 * tests a different way an item can be shown.
 */
#include "battle/command_help.h"

#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

class CommandHelpTest : public testing::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        Character& member = Member("アリス");
        member.alignment = 1;
        member.classBit = 1;
        member.level = 5;
        // The expected text shows only entries 0, 4 and 5 of this array, as STR:14, DEX:17 and
        // LUK:6.
        member.stats = {14, 9, 8, 12, 17, 6};
        ItemDef& sword = *game.database.items.Find(60);
        sword.name = "ロングソード";
        sword.altName = "剣";
        ItemDef& shield = *game.database.items.Find(61);
        shield.name = "ラージシールド";
        shield.altName = "盾";
        ItemDef& potion = *game.database.items.Find(62);
        potion.name = "ポーション";
        potion.altName = "薬";
        Put(1, 60, 1);
        // Because of the unidentified bit, the panel is expected to show the alternate name 盾
        // rather than ラージシールド.
        Put(2, 61, 2 | ItemFlag::kUnidentified);
        // Flag 0 means the potion must produce no "E:" line at all.
        Put(3, 62, 0);  // carried, not equipped
    }
    void Put(int slot, int item, std::int16_t flags) {
        At(1)->items[slot] = static_cast<std::int16_t>(item);
        At(1)->itemFlags[slot] = flags;
    }
};

TEST_F(CommandHelpTest, ShowsClassLevelAttributesSpellPointsLeftAndEquipmentAsSeen) {
    Character& member = *At(1);
    for (int level = 1; level <= 9; ++level) {
        member.spellPoints[SpellPointIndex(0, level)] = static_cast<std::int16_t>(level);
        member.spellPoints[SpellPointIndex(1, level)] = static_cast<std::int16_t>(10 - level);
        // Every maximum is 9, yet the expected lines read 1..9 and 9..1. The panel therefore shows
        // the current points of index 0 as W and of index 1 as C, not the maximums.
        member.maxSpellPoints[SpellPointIndex(0, level)] = 9;
    }

    const HelpPanel help = CommandHelp(game, member);

    EXPECT_EQ(help.caption, "アリス");
    EXPECT_EQ(help.lines, (std::vector<std::string>{"Ｌ－Ｆｉｇ LV:5", "STR:14 DEX:17 LUK:6",
                                                    "W:1/2/3/4/5/6/7/8/9", "C:9/8/7/6/5/4/3/2/1",
                                                    "E:ロングソード", "E:盾"}));
}

TEST_F(CommandHelpTest, AnItemMissingFromTheTableShowsNoName) {
    // Item 30000 has no entry in the item table, so its name comes out empty but the "E:" line is
    // still produced.
    Put(1, 30000, 1);

    const HelpPanel help = CommandHelp(game, *At(1));

    // Index 4 is the first equipment line, after the header, the attributes and the two
    // spell-point lines.
    EXPECT_EQ(help.lines[4], "E:");
}

}  // namespace
}  // namespace zem
