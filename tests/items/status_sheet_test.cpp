/*
 * Tests the status window: the item list, the choice lines, the command list, the character sheet,
 * the spell book, and next, previous and leave. ShowItemList and ItemChoiceLines close gaps in the
 * character's own slots before numbering them, so a line's value is the slot after compaction.
 * StatusWindowTest adds a three-member party for the commands that move between members.
 */
#include <gtest/gtest.h>

#include "core/abilities.h"
#include "game/invariants.h"
#include "items/status_commands.h"
#include "items/status_sheet.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

using testing::PutCharacter;
using testing::RecordingMusic;
using testing::ScriptedUi;

class StatusSheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DefineItem(1, "銀の剣", "剣", 1);
        DefineItem(2, "癒しの水", "水", 10);
        DefineItem(3, "呪いの兜", "兜", 6);
    }
    void TearDown() override { EXPECT_EQ(CheckInvariants(game), ""); }

    void DefineItem(int number, const std::string& name, const std::string& altName,
                    std::int16_t kind) {
        ItemDef& item = *game.database.items.Find(number);
        item.name = name;
        item.altName = altName;
        item.kind = kind;
    }

    static void Give(Character& character, int slot, std::int16_t item, std::int16_t flags,
                     std::int16_t count = 0) {
        character.items[slot] = item;
        character.itemFlags[slot] = flags;
        character.itemCounts[slot] = count;
    }

    void DefineSpell(int number, int school, int level, int entry, const std::string& name) {
        SpellDef& spell = *game.database.spells.Find(number);
        spell = {.number = static_cast<std::int16_t>(number),
                 .school = static_cast<std::int16_t>(school),
                 .level = static_cast<std::int16_t>(level),
                 .entry = static_cast<std::int16_t>(entry),
                 .name = name};
    }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
};

// The markers are "*" for flag 1, "?" for unidentified (shown with its altName and stack), "-" for
// cursed (even with equip bits set), "#" for cannot-equip, and a blank for none. An out-of-table
// number shows "？".
TEST_F(StatusSheetTest, ItemLinesShowMarkerShownNameAndStackAfterClosingGaps) {
    Character& anna = PutCharacter(game, 4, "アン");
    Give(anna, 1, 1, 1);
    Give(anna, 3, 2, ItemFlag::kUnidentified, 3);
    Give(anna, 4, 3, ItemFlag::kCursed | 6);
    Give(anna, 5, 1, ItemFlag::kCannotEquip);
    Give(anna, 6, 5000, 0);  // a number outside the item table

    EXPECT_EQ(ShowItemList(game, anna),
              (std::vector<std::string>{" 1:* 銀の剣", " 2:? 水 × 3", " 3:- 呪いの兜",
                                        " 4:# 銀の剣", " 5:  ？"}));
    EXPECT_EQ(anna.items[2], 2);  // the gap is closed in the character itself
    EXPECT_EQ(anna.itemCounts[2], 3);
}

TEST_F(StatusSheetTest, TwoDigitSlotNumbersLineUpWithOneDigitOnes) {
    Character& anna = PutCharacter(game, 4, "アン");
    for (int slot = 1; slot <= kItemSlots; ++slot)
        Give(anna, slot, 2, 0, static_cast<std::int16_t>(slot % 9 + 1));
    const std::vector<SelectionLine> lines = ItemChoiceLines(game, anna);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[8].text, " 9:  癒しの水 × 1");
    EXPECT_EQ(lines[11].text, "12:  癒しの水 × 4");
    EXPECT_EQ(lines[11].value, 12);
}

// Slots 2 and 3 are empty, and the helmet moves from slot 4 to slot 3, so its line answers 3.
TEST_F(StatusSheetTest, AdjacentGapsLeaveOneGapAndLinesAnswerTheirRealSlots) {
    Character& anna = PutCharacter(game, 4, "アン");
    Give(anna, 1, 1, 0);
    Give(anna, 4, 3, 0);
    const std::vector<SelectionLine> lines = ItemChoiceLines(game, anna);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, " 3:  呪いの兜");
    EXPECT_EQ(lines[1].value, 3);
}

// Each text is followed by a space, trailing one included, which is why the expected strings end
// in a space.
std::string CommandTexts(const std::vector<StatusCommandLine>& lines) {
    std::string texts;
    for (const StatusCommandLine& line : lines)
        texts += line.text + " ";
    return texts;
}

// In these cases, town omits S) and U). Dead leaves T), P), N), B), R) and L). The crafts I), J)
// and M) appear only in the poisoned maze case, not the afraid one. The view context and the
// unlisted context 7 both give only R) and L).
TEST_F(StatusSheetTest, CommandListsFollowContextConditionsAndCrafts) {
    const struct {
        int context;
        std::int32_t conditions;
        bool craftsman;  // holds abilities 42, 49 and 60
        std::string expected;
    } cases[] = {
        {StatusContext::kTown, 0, true,
         "E)装備 T)渡す P)お金を集める D)捨てる K)スキル N)次へ B)前へ R)呪文書を読む L)戻る "},
        {StatusContext::kMaze, 0, false,
         "S)呪文を唱える E)装備 T)渡す U)使う P)お金を集める D)捨てる K)スキル N)次へ B)前へ "
         "R)呪文書を読む L)戻る "},
        {StatusContext::kMaze, Condition::kDead, true,
         "T)渡す P)お金を集める N)次へ B)前へ R)呪文書を読む L)戻る "},
        {StatusContext::kMaze, Condition::kPoisoned, true,
         "S)呪文を唱える E)装備 T)渡す U)使う P)お金を集める D)捨てる K)スキル I)識別する J)鑑定 "
         "M)錬　金　術 N)次へ B)前へ R)呪文書を読む L)戻る "},
        {StatusContext::kMaze, Condition::kAfraid, true,
         "S)呪文を唱える E)装備 T)渡す U)使う P)お金を集める D)捨てる K)スキル N)次へ B)前へ "
         "R)呪文書を読む L)戻る "},
        {StatusContext::kView, 0, true, "R)呪文書を読む L)戻る "},
        {7, 0, true, "R)呪文書を読む L)戻る "},
    };
    for (const auto& c : cases) {
        Character character;
        character.conditions = c.conditions;
        for (const int ability : {42, 49, 60})
            character.abilities[ability] = c.craftsman ? -1 : 0;
        EXPECT_EQ(CommandTexts(BuildCommandList(character, c.context)), c.expected)
            << c.context << " " << c.conditions;
    }
}

// An ability value of 1 counts here just as -1 does elsewhere. J) sits at index 7 and is followed
// directly by N).
TEST_F(StatusSheetTest, EachCraftNeedsItsOwnAbility) {
    Character character;
    character.abilities[Ability::kAppraise] = 1;
    const std::vector<StatusCommandLine> lines = BuildCommandList(character, StatusContext::kMaze);
    EXPECT_EQ(lines[7], (StatusCommandLine{"J)鑑定", StatusCommand::kAppraise}));
    EXPECT_EQ(lines[8].command, StatusCommand::kNext);
}

// With base AC 4, flag 64 gives 1 and 128 gives -1, and both together give -1, the lower. The
// value is also written back into the character's ac.
TEST_F(StatusSheetTest, ArmourClassInEffectFollowsTheStrongestProtection) {
    const struct {
        std::int32_t magicFlags;
        std::int32_t ac;
    } cases[] = {{0, 4}, {64, 1}, {128, -1}, {64 | 128, -1}, {1 | 256, 4}};
    Character& anna = PutCharacter(game, 4, "アン");
    anna.baseAC = 4;
    for (const auto& c : cases) {
        game.maze.magicFlags = c.magicFlags;
        EXPECT_EQ(DescribeCharacter(game, anna).ac, std::to_string(c.ac)) << c.magicFlags;
        EXPECT_EQ(anna.ac, c.ac);
    }
}

TEST_F(StatusSheetTest, TheSheetShowsTheCharactersFigures) {
    Character& anna = PutCharacter(game, 4, "アン", 1);
    anna.honours = 0x10;
    anna.race = 4;
    anna.sex = 2;
    anna.age = 23;
    anna.level = 7;
    anna.experience = 12345;
    anna.gold = 250.5f;
    anna.hp = 18;
    anna.maxHp = 40;
    anna.stats = {15, 9, 11, 17, 12, 8};
    anna.conditions = Condition::kDead | Condition::kPoisoned;
    // A level is stored one place down: (1, 3) appears at byLevel[2] as "2/4", and (2, 9) appears
    // at byLevel[8] as "0/1".
    anna.spellPoints[SpellPointIndex(1, 3)] = 2;
    anna.maxSpellPoints[SpellPointIndex(1, 3)] = 4;
    anna.maxSpellPoints[SpellPointIndex(2, 9)] = 1;
    anna.marks = 31;
    anna.deaths = 2;
    anna.walked = 1500;

    const StatusSheet sheet = DescribeCharacter(game, anna);
    EXPECT_EQ(sheet.name, "アン  ≪γ≫");
    EXPECT_EQ(sheet.className, "Ｌ－Ｆｉｇ");
    EXPECT_EQ(sheet.race, "ドワーフ");
    EXPECT_EQ(sheet.sex, "女");
    EXPECT_EQ(sheet.age, "23");
    EXPECT_EQ(sheet.level, "7");
    EXPECT_EQ(sheet.experience, "12345");
    EXPECT_EQ(sheet.gold, "250.5");
    EXPECT_EQ(sheet.hp, "18/40");
    EXPECT_EQ(sheet.stats[2].label, "信仰心");
    EXPECT_EQ(sheet.stats[2].value, "11");
    EXPECT_EQ(sheet.stats[5].label, "運");
    // Dead and poisoned together show only 死.
    EXPECT_EQ(sheet.condition, "死");
    EXPECT_EQ(sheet.spellPoints[0].school, "Ｗｉｚａｒｄ  ");
    EXPECT_EQ(sheet.spellPoints[1].school, "Ｃｌｅｒｉｃ  ");
    EXPECT_EQ(sheet.spellPoints[1].byLevel[2], "2/4");
    EXPECT_EQ(sheet.spellPoints[1].byLevel[3], "0/0");
    EXPECT_EQ(sheet.spellPoints[2].school, "錬金術");
    EXPECT_EQ(sheet.spellPoints[2].byLevel[8], "0/1");
    EXPECT_EQ(sheet.marks, "31");
    EXPECT_EQ(sheet.deaths, "2");
    EXPECT_EQ(sheet.walked, "1500");
}

// Race 512 still has a caption and race 3 shows "？", while sex 0 reads 女. A character without
// honours shows a bare name.
TEST_F(StatusSheetTest, OddCodesStillShowSomething) {
    const struct {
        std::int32_t race;
        std::int16_t sex;
        std::int32_t conditions;
        std::string_view raceText, sexText, conditionText;
    } cases[] = {
        {1, 1, 0, "人間", "男", "正常"},
        {512, 1, Condition::kCursedByEquipment, "Ｍｕｔ", "男", "正常"},
        {3, 0, Condition::kAfraid, "？", "女", "恐怖"},
    };
    for (const auto& c : cases) {
        Character& anna = PutCharacter(game, 4, "アン");
        anna.race = static_cast<std::int16_t>(c.race);
        anna.sex = c.sex;
        anna.conditions = c.conditions;
        const StatusSheet sheet = DescribeCharacter(game, anna);
        EXPECT_EQ(sheet.race, c.raceText) << c.race;
        EXPECT_EQ(sheet.sex, c.sexText) << c.race;
        EXPECT_EQ(sheet.condition, c.conditionText) << c.race;
        EXPECT_EQ(sheet.name, "アン");
    }
}

// A character with no spells gets a single sentence.
TEST_F(StatusSheetTest, TheSpellBookListsKnownSpellsBySchoolAndLevel) {
    DefineSpell(1, 0, 1, 0, "HALITO");
    DefineSpell(2, 0, 1, 2, "KATINO");
    DefineSpell(3, 0, 2, 0, "DILTO");
    DefineSpell(40, 2, 3, 1, "ALKA");
    Character& anna = PutCharacter(game, 4, "アン");
    EXPECT_EQ(SpellBookText(game, anna), "憶えている呪文はありません");

    for (const auto& [school, level, entry] :
         {std::array{0, 1, 2}, std::array{0, 1, 0}, std::array{2, 3, 1}, std::array{2, 3, 4}}) {
        anna.spellsKnown[SpellKnownIndex(school, level, entry)] = -1;
    }
    EXPECT_EQ(SpellBookText(game, anna),
              "Ｗｉｚａｒｄ  \nＬＶ１：HALITO　KATINO\n錬金術\nＬＶ３：ALKA　？");
}

// Adds roster slots 5, 2 and 9 to the party in that marching order, after the base SetUp.
class StatusWindowTest : public StatusSheetTest {
  protected:
    void SetUp() override {
        StatusSheetTest::SetUp();
        for (const int slot : {5, 2, 9}) {
            PutCharacter(game, slot, "員" + std::to_string(slot));
            game.party.members[++game.party.count] = static_cast<std::int16_t>(slot);
        }
    }
};

// Next and previous wrap at both ends of the marching order. Slot 30 is not in the party and stays
// where it is. None of these commands touch the UI.
TEST_F(StatusWindowTest, NextAndPreviousWalkThePartyInMarchingOrderAndWrapAround) {
    const struct {
        int shown;
        StatusCommand command;
        int expected;
    } cases[] = {
        {5, StatusCommand::kNext, 2},     {2, StatusCommand::kNext, 9},
        {9, StatusCommand::kNext, 5},     {5, StatusCommand::kPrevious, 9},
        {9, StatusCommand::kPrevious, 2}, {30, StatusCommand::kNext, 30},
    };
    for (const auto& c : cases) {
        StatusWindowState state{c.shown, StatusContext::kMaze};
        RunStatusCommand(game, state, c.command);
        EXPECT_EQ(state.rosterSlot, c.expected) << c.shown;
        EXPECT_FALSE(state.closed);
    }
    EXPECT_TRUE(ui.Calls().empty());
}

// Skills, the spell book and casting reach the UI and leave the window open. Only leave closes it,
// and casting uses the empty input queued before it.
TEST_F(StatusWindowTest, LeavingClosesTheWindowAndOtherCommandsReachThePlayer) {
    StatusWindowState state{2, StatusContext::kTown};
    RunStatusCommand(game, state, StatusCommand::kSkills);
    RunStatusCommand(game, state, StatusCommand::kReadSpellBook);
    ui.AnswerInput("");
    RunStatusCommand(game, state, StatusCommand::kCastSpell);
    EXPECT_FALSE(state.closed);
    RunStatusCommand(game, state, StatusCommand::kLeave);
    EXPECT_TRUE(state.closed);
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{
                              "SKILLS 員2",
                              "NOTICE 呪文書|憶えている呪文はありません",
                              "INPUT 呪文を唱える|呪文を入力して下さい -> ",
                          }));
}

}  // namespace
}  // namespace zem
