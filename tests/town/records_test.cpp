/*
 * Checks that BuildRecords turns the roster and the save's tallies into Records, a caption plus
 * full-width text lines, for the chosen RecordScreen. Roster screens rank slots from the highest
 * value to the lowest and leave the roster itself unchanged. Item and monster screens join the
 * database definitions with save.itemsObtained and save.monsterKills. Put, PutItem and PutMonster
 * write definitions and tallies straight into the fixture's game, and RankedNames pulls the names
 * back out of the ranking lines.
 */
#include "town/records.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

// Builds `count` ideographic spaces, the padding the expected lines are made of.
std::string Blanks(int count) {
    std::string blanks;
    for (int i = 0; i < count; ++i)
        blanks += "　";
    return blanks;
}

// What stands for each name of something never met, as the lists show it.
const std::string kUnknown = "？？？？？？？？？？？？？？？？？" + Blanks(1);

// game is declared after ui and music and is given both, so member order guarantees that they
// exist before it is constructed.
class RecordsTest : public ::testing::Test {
  protected:
    Character& Put(int slot, const std::string& name, std::int32_t level) {
        Character& character = testing::PutCharacter(game, slot, name);
        character.level = level;
        return character;
    }
    // altName is the name with a trailing question mark; the item list shows it as its second name
    // column.
    void PutItem(int number, const std::string& name, std::int16_t kind, std::int32_t tally) {
        ItemDef& item = *game.database.items.Find(number);
        item.number = static_cast<std::int16_t>(number);
        item.name = name;
        item.altName = name + "？";
        item.kind = kind;
        game.save.itemsObtained[number] = tally;
    }
    void PutMonster(int number, const std::string& name, const std::string& altName,
                    std::int32_t kills) {
        Character& monster = *game.database.monsters.Find(number);
        monster.slot = number;
        monster.name = name;
        monster.altName = altName;
        game.save.monsterKills[number] = kills;
    }
    // The first column of every line, as the names start there in the roster rankings.
    std::vector<std::string> RankedNames(int screen) {
        std::vector<std::string> names;
        for (const std::string& line : BuildRecords(game, screen).lines) {
            // Takes the text between the first full-width colon and the next ideographic space
            // after it.
            const std::size_t start = line.find("：") + std::string("：").size();
            names.push_back(line.substr(start, line.find("　", start) - start));
        }
        return names;
    }

    testing::ScriptedUi ui;
    testing::RecordingMusic music;
    Game game{ui, music, 1};
};

TEST_F(RecordsTest, RosterRankingsListOccupiedSlotsOrThoseWithALevel) {
    Put(7, "アン", 0);
    const struct {
        int screen;
        std::size_t atLevel0;
    } cases[] = {
        {RecordScreen::kMarks, 1}, {RecordScreen::kDeaths, 1},        {RecordScreen::kMaxHp, 1},
        {RecordScreen::kLevel, 0}, {RecordScreen::kCriticalKills, 0},
    };
    for (const auto& c : cases) {
        // Level is reset to 0 on each pass, because the previous pass left it at 1.
        game.roster()[7].level = 0;
        EXPECT_EQ(BuildRecords(game, c.screen).lines.size(), c.atLevel0) << c.screen;
        game.roster()[7].level = 1;
        const Records records = BuildRecords(game, c.screen);
        EXPECT_EQ(records.lines.size(), 1u) << c.screen;
        EXPECT_EQ(records.caption, "") << c.screen;
    }
}

TEST_F(RecordsTest, RankingsGoFromHighestToLowestAndLeaveTheRosterAlone) {
    Put(1, "イチ", 3).maxHp = 10;
    Put(2, "ニ", 9).maxHp = 30;
    Put(3, "サン", 5).maxHp = 20;
    game.roster()[1].marks = 5;
    game.roster()[2].marks = std::nanf("");  // damaged: ranks last
    game.roster()[3].marks = 9;
    game.roster()[3].criticalKills = 4;

    EXPECT_EQ(RankedNames(RecordScreen::kMaxHp), (std::vector<std::string>{"ニ", "サン", "イチ"}));
    EXPECT_EQ(RankedNames(RecordScreen::kLevel), (std::vector<std::string>{"ニ", "サン", "イチ"}));
    EXPECT_EQ(RankedNames(RecordScreen::kMarks), (std::vector<std::string>{"サン", "イチ", "ニ"}));
    // Only サン has critical kills, so only the first name is checked.
    EXPECT_EQ(RankedNames(RecordScreen::kCriticalKills).front(), "サン");
    // Slots 1 to 3 must still hold their original names after all four rankings.
    const std::vector<std::string> bySlot{game.roster()[1].name, game.roster()[2].name,
                                          game.roster()[3].name};
    EXPECT_EQ(bySlot, (std::vector<std::string>{"イチ", "ニ", "サン"}));
}

TEST_F(RecordsTest, ARankingLineHasLevelNameClassAndValueInColumns) {
    Character& character = Put(4, "アン", 12);
    character.alignment = 1;
    character.marks = 1234;

    // The level is right-aligned in four columns, the name is padded to 21 columns, then come
    // alignment and class, then the value in seven columns. The level screen ends with one blank
    // in place of the value.
    EXPECT_EQ(BuildRecords(game, RecordScreen::kMarks).lines,
              std::vector<std::string>{"　　１２：アン" + Blanks(19) + "Ｌ－Ｆｉｇ" + Blanks(3) +
                                       "１２３４"});
    EXPECT_EQ(BuildRecords(game, RecordScreen::kLevel).lines,
              std::vector<std::string>{"　　１２：アン" + Blanks(19) + "Ｌ－Ｆｉｇ" + Blanks(1)});
}

TEST_F(RecordsTest, ALongNameIsCutShortToKeepTheColumnsInLine) {
    std::string name;
    for (int letter = 0; letter < 50; ++letter)
        name += "あ";
    Character& character = Put(4, name, 12);
    character.alignment = 1;
    character.marks = 1234;

    // A 50-letter name is cut to 14 letters plus an ellipsis, and then padded with 6 blanks to the
    // usual 21 columns.
    EXPECT_EQ(BuildRecords(game, RecordScreen::kMarks).lines,
              std::vector<std::string>{"　　１２：ああああああああああああああ…" + Blanks(6) +
                                       "Ｌ－Ｆｉｇ" + Blanks(3) + "１２３４"});
}

TEST_F(RecordsTest, WithNothingObtainedTheItemRankingIsEmptyWithATotalOfZero) {
    PutItem(1, "剣", 1, 0);
    const Records records = BuildRecords(game, RecordScreen::kItemsObtained);
    EXPECT_EQ(records.caption, "今までに獲得したアイテムの数　０");
    EXPECT_TRUE(records.lines.empty());
}

// Items 1, 3, 4, 5 and 7 are collectibles; item 2 has the kind that the item list leaves out.
class ItemRecordsTest : public RecordsTest {
  protected:
    // Items 1..5 and 7 exist; item 6 is an unused number.
    void SetUp() override {
        PutItem(1, "短剣", 1, 0);
        PutItem(2, "鍵", kUncollectedKind, 3);
        PutItem(3, "盾", 2, 2);
        PutItem(4, "小手", 4, 0);
        PutItem(5, "聖剣", 1, 7);
        PutItem(7, "遠い宝", 8, 5);
    }
    // Items of this kind count toward the obtained total but are not listed as collectibles.
    static constexpr std::int16_t kUncollectedKind = 11;
};

TEST_F(ItemRecordsTest, TheItemRankingListsWhatWasObtainedMostFirst) {
    const Records records = BuildRecords(game, RecordScreen::kItemsObtained);

    // 7 + 5 + 3 + 2 = 17, which includes the key's 3 even though its kind is not collectible.
    EXPECT_EQ(records.caption, "今までに獲得したアイテムの数　１７");
    // Items with a tally of 0 are left out of the ranking, so only four of the six lines remain.
    ASSERT_EQ(records.lines.size(), 4u);
    EXPECT_EQ(records.lines[0], "聖剣" + Blanks(16) + "武器" + Blanks(8) + Blanks(5) + "７");
    EXPECT_EQ(records.lines[1].substr(0, std::string("遠い宝").size()), "遠い宝");
    EXPECT_EQ(records.lines[2].substr(0, std::string("鍵").size()), "鍵");
    EXPECT_EQ(records.lines[3].substr(0, std::string("盾").size()), "盾");
}

TEST_F(ItemRecordsTest, TheItemListNumbersEveryCollectibleAndHidesTheUnknown) {
    // The unused number 6 does not end the list: item 7 is listed fifth.
    const Records records = BuildRecords(game, RecordScreen::kItemList);

    // Five collectibles, three of them with a nonzero tally, leaves 2 still to get.
    EXPECT_EQ(records.caption, "全５種中　　３種ＧＥＴ" + Blanks(6) + "残り２");
    ASSERT_EQ(records.lines.size(), 5u);
    // An item never obtained shows the unknown mark in both name columns, but its kind and a tally
    // of ０ still appear.
    EXPECT_EQ(records.lines[2], Blanks(2) + "３" + Blanks(1) + kUnknown + kUnknown + "小手" +
                                    Blanks(5) + Blanks(5) + "０");
    EXPECT_EQ(records.lines[3], Blanks(2) + "４" + Blanks(1) + "聖剣" + Blanks(16) + "聖剣？" +
                                    Blanks(15) + "武器" + Blanks(5) + Blanks(5) + "７");
    const std::string fifth = Blanks(2) + "５" + Blanks(1) + "遠い宝";
    EXPECT_EQ(records.lines[4].substr(0, fifth.size()), fifth);
}

TEST_F(RecordsTest, MonsterScreensRankTheDefeatedAndListEveryDefinedMonster) {
    PutMonster(1, "スライム", "何か", 3);
    PutMonster(3, "ゴースト", "影", 0);
    PutMonster(10, "オーク", "人影", 8);

    const Records ranking = BuildRecords(game, RecordScreen::kMonstersDefeated);
    // 3 + 8 + 0 = 11. Only monsters with kills appear in the ranking, highest first.
    EXPECT_EQ(ranking.caption, "今までに倒したモンスターの数　１１");
    EXPECT_EQ(ranking.lines, (std::vector<std::string>{
                                 "オーク" + Blanks(15) + Blanks(5) + "８",
                                 "スライム" + Blanks(14) + Blanks(5) + "３",
                             }));

    const Records list = BuildRecords(game, RecordScreen::kMonsterList);
    EXPECT_EQ(list.caption, "全３種中２種倒打" + Blanks(6) + "残り１");
    // The monster list numbers lines by monster slot (1, 3, 10) rather than by position, unlike
    // the item list. The two-digit １０ takes one fewer leading blank to keep the column aligned.
    EXPECT_EQ(list.lines, (std::vector<std::string>{
                              Blanks(2) + "１" + Blanks(1) + "スライム" + Blanks(14) + "何か" +
                                  Blanks(16) + Blanks(5) + "３",
                              Blanks(2) + "３" + Blanks(1) + kUnknown + kUnknown + Blanks(5) + "０",
                              Blanks(1) + "１０" + Blanks(1) + "オーク" + Blanks(15) + "人影" +
                                  Blanks(16) + Blanks(5) + "８",
                          }));
}

TEST_F(RecordsTest, ADatabaseShorterThanTheTalliesShowsOnlyWhatItHolds) {
    PutItem(1, "剣", 1, 2);
    PutMonster(1, "スライム", "何か", 3);
    // Shrinks both databases to two records, so the tallies at 846 and 824 have no definition and
    // are skipped.
    game.database.items.Records().resize(2);
    game.database.monsters.Records().resize(2);
    game.save.itemsObtained[846] = 9;
    game.save.monsterKills[824] = 9;

    EXPECT_EQ(BuildRecords(game, RecordScreen::kItemsObtained).lines.size(), 1u);
    EXPECT_EQ(BuildRecords(game, RecordScreen::kItemList).lines.size(), 1u);
    EXPECT_EQ(BuildRecords(game, RecordScreen::kMonstersDefeated).lines.size(), 1u);
    EXPECT_EQ(BuildRecords(game, RecordScreen::kMonsterList).lines.size(), 1u);
    // A screen number that none of the other tests use yields no lines.
    EXPECT_TRUE(BuildRecords(game, 10).lines.empty());
}

}  // namespace
}  // namespace zem
