/*
 * Tests how item and monster records are turned into entries, each a title plus display lines.
 * ItemEntry and MonsterEntry read the game database and return an Entry, and ShowEntry presents
 * one as a single notice. Each test writes fields into one database record and compares the whole
 * Entry, so both the order and the presence of lines are checked. Numbers outside the tables give
 * a placeholder entry.
 */
#include <gtest/gtest.h>

#include "items/item_entries.h"
#include "tests/support/recording_music.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::ScriptedUi;

class ItemEntriesTest : public ::testing::Test {
  protected:
    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
};

// A spell number makes the ＭＰ line read あり, and hiddenPower 0 makes the ＳＰ line read なし. A range
// of 2 adds 中距離, and minimumHits 3 reads as 3回攻撃.
TEST_F(ItemEntriesTest, AnItemEntryDescribesEverythingAboutIt) {
    ItemDef& halberd = *game.database.items.Find(40);
    halberd.name = "雷のハルバード";
    halberd.altName = "槍";
    halberd.kind = 1;
    halberd.spell = 12;
    halberd.classMask = 1 | 128 | 256 | 32768;
    halberd.armourClass = 1;
    halberd.regeneration = 2;
    halberd.range = 2;
    halberd.minimumHits = 3;
    halberd.damageDice = {2, 6, 4};

    EXPECT_EQ(ItemEntry(game, 40),
              (Entry{"雷のハルバード",
                     {"武器", "ＭＰあり", "ＳＰなし", "装備：戦・・・・・ワ侍・・・・・錬", "AC 1",
                      "回復 2", "中距離", "3回攻撃", "ＳＴ 2D6+4"}}));
}

TEST_F(ItemEntriesTest, KindCaptionsNameEveryKindTheEntriesKnow) {
    const struct {
        std::int16_t kind;
        std::string_view caption;
    } cases[] = {{2, "盾"},          {7, "アクセサリ"}, {8, "アイテム"},    {9, "楽器"},
                 {10, "マテリアル"}, {11, "イベント"},  {12, "護符・宝珠"}, {0, "不明"},
                 {13, "不明"},       {128, "不明"}};
    ItemDef& item = *game.database.items.Find(3);
    for (const auto& c : cases) {
        item.kind = c.kind;
        EXPECT_EQ(ItemEntry(game, 3).lines[0], c.caption) << c.kind;
    }
}

// With no range set, the reach line is left out entirely, while a hit count of 0 still gets a
// line. A negative bonus prints with its own minus sign.
TEST_F(ItemEntriesTest, AHiddenPowerAndANegativeBonusShowAndNoReachMeansNoReachLine) {
    ItemDef& ring = *game.database.items.Find(9);
    ring.name = "怪しい指輪";
    ring.kind = 7;
    ring.hiddenPower = 9;
    ring.armourClass = -2;
    ring.damageDice = {1, 4, -1};
    EXPECT_EQ(ItemEntry(game, 9),
              (Entry{"怪しい指輪",
                     {"アクセサリ", "ＭＰなし", "ＳＰあり", "装備：・・・・・・・・・・・・・・",
                      "AC -2", "回復 0", "0回攻撃", "ＳＴ 1D4-1"}}));
}

// Of the six stats only 力, 素早さ and 運 are listed. The listed order is fixed by the entry code, not
// by the order the fields are set here. A resistance of -1 reads 反射, 150 reads 吸収, and other
// values read as a percentage.
TEST_F(ItemEntriesTest, AMonsterEntryListsFiguresEffectsAndResistancesInOrder) {
    Character& wyrm = *game.database.monsters.Find(300);
    wyrm.name = "氷の古竜";
    wyrm.groupDice = {1, 2, 0};
    wyrm.experience = 52000;
    wyrm.hpDice = {20, 10, 100};
    wyrm.damageDice = {4, 8, 2};
    wyrm.attacks = 3;
    wyrm.baseAC = -6;
    wyrm.stats = {22, 10, 10, 20, 14, 9};
    wyrm.effectChances[Resist::kCritical] = 5;
    wyrm.effectChances[Resist::kSleep] = 10;
    wyrm.effectChances[Resist::kLevelDrain] = 20;
    wyrm.effectChances[Resist::kFreeze] = 40;
    wyrm.resistances[Resist::kMagic] = 30;
    wyrm.resistances[Resist::kFire] = -1;
    wyrm.resistances[Resist::kCold] = 150;
    wyrm.resistances[Resist::kPhysical] = 100;
    wyrm.resistances[Resist::kPoisonGas] = 50;
    wyrm.resistances[Resist::kSleep] = 100;  // not an element: not listed

    EXPECT_EQ(MonsterEntry(game, 300),
              (Entry{"氷の古竜",
                     {"出現数 1Ｄ2+0", "経験値 52000", "ＨＰ 20D10+100", "ダメージ 4D8+2",
                      "攻撃回数 3", "ＡＣ -6", "力 22", "素早さ 14", "運 9", "追加攻撃：睡眠",
                      "追加攻撃：氷結", "エナジードレイン", "クリティカルヒット", "物理　無効100％",
                      "炎　反射", "冷気　吸収", "毒　無効50％", "魔法　無効30％"}}));
}

// Zero, negative and too-large numbers all give the "？" title with no lines.
TEST_F(ItemEntriesTest, NumbersOutsideTheTablesGiveAnUnknownEntry) {
    for (const int number : {0, -3, 847, 30000})
        EXPECT_EQ(ItemEntry(game, number), (Entry{"？", {}})) << number;
    for (const int number : {0, -1, 825})
        EXPECT_EQ(MonsterEntry(game, number), (Entry{"？", {}})) << number;
}

// The lines are joined with newlines after a "|" that follows the title.
TEST_F(ItemEntriesTest, AnEntryIsShownAsOneNoticeLineByLine) {
    ShowEntry(game, {"題", {"一", "二", "三"}});
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"NOTICE 題|一\n二\n三"}));
}

}  // namespace
}  // namespace zem
