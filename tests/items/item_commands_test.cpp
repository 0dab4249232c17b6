/*
 * Tests the item commands: giving, dropping, gathering gold, identifying, appraising and using
 * items. Each test queues answers on the scripted UI and, where chance is involved, scripted dice
 * faces, then runs one command. It then checks the recorded UI calls and the characters' item
 * slots. Answers are consumed in the order they were queued, so every AnswerSelect must come
 * before the command that asks. The fixture defines eight items and two spells and places two
 * characters in the party, and TearDown checks the game invariants after every test.
 */
#include <gtest/gtest.h>

#include "core/abilities.h"
#include "game/invariants.h"
#include "items/item_commands.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"

namespace zem {
namespace {

using testing::PutCharacter;
using testing::RecordingMusic;
using testing::ScriptedUi;

namespace ItemNumber {
constexpr std::int16_t kSword = 1;
constexpr std::int16_t kWater = 2;  // stacks
constexpr std::int16_t kIdol = 3;   // may not be thrown away
constexpr std::int16_t kEncyclopedia = 4;
constexpr std::int16_t kDictionary = 5;
constexpr std::int16_t kLute = 6;    // an instrument that casts spell 7
constexpr std::int16_t kScroll = 7;  // casts spell 7
constexpr std::int16_t kTablet = 8;  // holds alchemy spell 30
}  // namespace ItemNumber

// Fixture for the item commands: roster slots 1 and 2 hold the two party members, and the item and
// spell records are rewritten before each test.
class ItemCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DefineItem(ItemNumber::kSword, "銀の剣", "剣", 1);
        DefineItem(ItemNumber::kWater, "癒しの水", "水", 10);
        DefineItem(ItemNumber::kIdol, "古の像", "像", 128);
        DefineItem(ItemNumber::kEncyclopedia, "大百科", "本", 8).useCode = 2;
        DefineItem(ItemNumber::kDictionary, "魔物辞典", "本", 8).useCode = 1;
        DefineItem(ItemNumber::kLute, "眠りの竪琴", "竪琴", 9).spell = 107;
        DefineItem(ItemNumber::kScroll, "眠りの巻物", "巻物", 8).spell = 107;
        DefineItem(ItemNumber::kTablet, "石板", "石板", 8).spell = 2030;
        // Spell record 7 is renumbered 107, the value the lute and scroll carry in their spell
        // field.
        SpellDef& sleep = *game.database.spells.Find(7);
        sleep.number = 107;
        sleep.name = "KATINO";
        SpellDef& alchemy = *game.database.spells.Find(30);
        // School 2, level 3, entry 1 are the figures the alchemy test passes to SpellKnownIndex to
        // find where this spell is marked as known.
        alchemy = {.number = 30, .school = 2, .level = 3, .entry = 1, .name = "ALKA"};
        // The count is incremented before it is used as an index, so members[1] is 1 and
        // members[2] is 2.
        for (const int slot : {1, 2}) {
            PutCharacter(game, slot, slot == 1 ? "アン" : "ボブ");
            game.party.members[++game.party.count] = static_cast<std::int16_t>(slot);
        }
    }
    // Runs after every test, so any command that leaves the game in a broken state fails the test
    // that ran it.
    void TearDown() override { EXPECT_EQ(CheckInvariants(game), ""); }

    // Returns the record so a caller can set an extra field, such as useCode or spell, in the same
    // statement.
    ItemDef& DefineItem(int number, const std::string& name, const std::string& altName,
                        std::int16_t kind) {
        ItemDef& item = *game.database.items.Find(number);
        item.name = name;
        item.altName = altName;
        item.kind = kind;
        return item;
    }

    // Overwrites all three parallel arrays for one slot, so a slot never keeps flags or a count
    // from an earlier item.
    static void Give(Character& character, int slot, std::int16_t item, std::int16_t flags = 0,
                     std::int16_t count = 0) {
        character.items[slot] = item;
        character.itemFlags[slot] = flags;
        character.itemCounts[slot] = count;
    }

    Character& anna() { return game.roster()[1]; }
    Character& bob() { return game.roster()[2]; }

    ScriptedUi ui;
    RecordingMusic music;
    // Declared after ui and music, because members are built in declaration order and the game is
    // constructed from both.
    Game game{ui, music, 1};
};

// The first answer picks the receiver (2 is the second party member) and the second picks the item
// slot. Only the unidentified mark travels with the item; the cannot-equip mark is dropped.
TEST_F(ItemCommandsTest, GivingHandsOverTheItemWithOnlyItsUnidentifiedMark) {
    Give(anna(), 1, ItemNumber::kSword, ItemFlag::kUnidentified | ItemFlag::kCannotEquip);
    Give(anna(), 2, ItemNumber::kWater, 0, 2);
    ui.AnswerSelect(2);
    ui.AnswerSelect(1);
    GiveItem(game, 1);

    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{
                              "SELECT キャラクターを選んでください|アン|ボブ -> 2",
                              "SELECT どれを渡しますか？| 1:? 剣| 2:  癒しの水 × 2 -> 1",
                          }));
    // The character question is the first selection, and it is asked in its wide form.
    EXPECT_TRUE(ui.Selections()[0].wide);
    EXPECT_EQ(bob().items[1], ItemNumber::kSword);
    EXPECT_EQ(bob().itemFlags[1], ItemFlag::kUnidentified);
    EXPECT_EQ(anna().items[1], 0);
    // The giver's remaining item stays in slot 2; giving does not shift the giver's other slots
    // up.
    EXPECT_EQ(anna().items[2], ItemNumber::kWater);
}

// Bob's twelve slots all hold the idol, so there is no slot to put the sword in.
TEST_F(ItemCommandsTest, AReceiverWithoutRoomGetsNothing) {
    Give(anna(), 1, ItemNumber::kSword);
    for (int slot = 1; slot <= kItemSlots; ++slot)
        Give(bob(), slot, ItemNumber::kIdol);
    ui.AnswerSelect(2);
    ui.AnswerSelect(1);
    GiveItem(game, 1);
    EXPECT_EQ(ui.Calls().back(), "NOTICE |アイテムがいっぱいです");
    EXPECT_EQ(anna().items[1], ItemNumber::kSword);
    EXPECT_EQ(bob().items[12], ItemNumber::kIdol);
}

// Bob's water stack at slot 6 rises from 5 to 9, so 4 of Anna's 7 move and 3 stay with her. The
// full notice is still shown.
TEST_F(ItemCommandsTest, APartlyTakenStackLeavesTheRestWithTheGiver) {
    Give(anna(), 1, ItemNumber::kWater, 0, 7);
    for (int slot = 1; slot <= kItemSlots; ++slot)
        Give(bob(), slot, ItemNumber::kIdol);
    Give(bob(), 6, ItemNumber::kWater, 0, 5);
    ui.AnswerSelect(2);
    ui.AnswerSelect(1);
    GiveItem(game, 1);
    EXPECT_EQ(ui.Calls().back(), "NOTICE |アイテムがいっぱいです");
    EXPECT_EQ(bob().itemCounts[6], 9);
    EXPECT_EQ(anna().items[1], ItemNumber::kWater);
    EXPECT_EQ(anna().itemCounts[1], 3);
}

// Picking Anna as her own receiver takes the sword out and adds it back after her other items. Its
// unidentified mark follows it to slot 3.
TEST_F(ItemCommandsTest, GivingToOneselfMovesTheItemToTheEnd) {
    Give(anna(), 1, ItemNumber::kSword, ItemFlag::kUnidentified);
    Give(anna(), 2, ItemNumber::kWater, 0, 4);
    Give(anna(), 5, ItemNumber::kIdol);  // two gaps before it: compaction leaves one
    ui.AnswerSelect(1);
    ui.AnswerSelect(1);
    GiveItem(game, 1);
    const std::array<std::int16_t, 4> expected{ItemNumber::kWater, ItemNumber::kIdol,
                                               ItemNumber::kSword, 0};
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), anna().items.begin() + 1));
    EXPECT_EQ(anna().itemCounts[1], 4);
    EXPECT_EQ(anna().itemFlags[3], ItemFlag::kUnidentified);
}

// Each case tries both commands, and the flags persist between them: giving takes two answers and
// dropping takes one. The first case shows that the cursed message wins over the equipped one when
// both are set.
TEST_F(ItemCommandsTest, CursedAndEquippedItemsStayWithTheirHolder) {
    const struct {
        std::int16_t flags;
        std::string message;
    } cases[] = {
        {ItemFlag::kCursed | 1, "NOTICE |呪われている！"},
        {1, "NOTICE |装備しています"},
        {7, "NOTICE |装備しています"},
    };
    for (const auto& c : cases) {
        Give(anna(), 1, ItemNumber::kSword, c.flags);
        ui.AnswerSelect(2);
        ui.AnswerSelect(1);
        GiveItem(game, 1);
        EXPECT_EQ(ui.Calls().back(), c.message) << c.flags;
        ui.AnswerSelect(1);
        DropItem(game, 1);
        EXPECT_EQ(ui.Calls().back(), c.message) << c.flags;
        EXPECT_EQ(anna().items[1], ItemNumber::kSword);
        EXPECT_EQ(bob().items[1], 0);
    }
}

// Answering -1 to the character question ends the first command after one call. Answering -1 to
// the item question ends the second after two calls, which makes three calls in all.
TEST_F(ItemCommandsTest, BackingOutOfEitherQuestionChangesNothing) {
    Give(anna(), 1, ItemNumber::kSword);
    ui.AnswerSelect(-1);
    GiveItem(game, 1);
    ui.AnswerSelect(2);
    ui.AnswerSelect(-1);
    GiveItem(game, 1);
    EXPECT_EQ(ui.Calls().size(), 3u);
    EXPECT_EQ(anna().items[1], ItemNumber::kSword);
    EXPECT_EQ(bob().items[1], 0);
}

// 10.4 + 10.4 = 20.8, which is rounded to 21 and given to roster slot 2. Only party members are
// emptied.
TEST_F(ItemCommandsTest, GatheringGoldSumsEveryMemberAndRoundsTheTotal) {
    anna().gold = 10.4f;
    bob().gold = 10.4f;
    PutCharacter(game, 3, "外").gold = 7;  // not in the party: keeps its gold
    GatherGold(game, 2);
    EXPECT_EQ(bob().gold, 21);
    EXPECT_EQ(anna().gold, 0);
    EXPECT_EQ(game.roster()[3].gold, 7);
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"NOTICE お金を集める|お金を集めました"}));
}

// The idol is kind 128 and is refused. The unidentified water is named by its altName and loses
// one of three. The identified sword is named in full and leaves its slot empty.
TEST_F(ItemCommandsTest, DroppingThrowsOneAwayUnlessTheItemMayNotBeDropped) {
    Give(anna(), 1, ItemNumber::kIdol);
    Give(anna(), 2, ItemNumber::kWater, ItemFlag::kUnidentified, 3);
    Give(anna(), 3, ItemNumber::kSword);
    ui.AnswerSelect(1);
    DropItem(game, 1);
    ui.AnswerSelect(2);
    DropItem(game, 1);
    ui.AnswerSelect(3);
    DropItem(game, 1);
    // Every drop records a selection and then a notice, so the notices are at the odd indices.
    EXPECT_EQ(ui.Calls()[1], "NOTICE |捨てられない");
    EXPECT_EQ(ui.Calls()[3], "NOTICE |水\n捨てました");
    EXPECT_EQ(ui.Calls()[5], "NOTICE |銀の剣\n捨てました");
    EXPECT_EQ(anna().items[1], ItemNumber::kIdol);
    EXPECT_EQ(anna().itemCounts[2], 2);
    EXPECT_EQ(anna().items[3], 0);
}

// With no items, neither command asks a question. The alchemy notice carries its own title.
TEST_F(ItemCommandsTest, ACharacterWithoutItemsIsToldSo) {
    DropItem(game, 1);
    RunAlchemy(game, 1);
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"NOTICE |アイテムを持ってません",
                                                    "NOTICE 錬金術|アイテムを持ってません"}));
}

// Each case gets a fresh game and character, so a mark or a fright from one case cannot carry into
// the next.
TEST_F(ItemCommandsTest, IdentificationRollsAgainstTheItemsDifficulty) {
    const struct {
        int level;
        std::int16_t difficulty;
        std::vector<int> faces;  // level die, d50 and, on a failure, d25
        std::string message;
    } cases[] = {
        {1, 0, {1, 30}, "識別できました"},        // difficulty 0 is always beaten
        {10, 20, {3, 1}, "識別できました"},       // a lucky d50 beats anything
        {10, 4, {4, 30}, "識別できました"},       // 4 < 5
        {10, 8, {4, 30, 5}, "識別できなかった"},  // 5 >= 8 / 2
        {10, 8, {4, 30, 1}, "恐怖に犯された"},    // a d25 of 1 frightens
        {10, 11, {4, 30, 5}, "恐怖に犯された"},   // 5 < 11 / 2
    };
    for (const auto& c : cases) {
        ScriptedUi caseUi;
        Game caseGame{caseUi, music, 1};
        Character& anna = PutCharacter(caseGame, 1, "アン");
        anna.level = c.level;
        caseGame.database.items.Find(ItemNumber::kSword)->level = c.difficulty;
        Give(anna, 1, ItemNumber::kSword, ItemFlag::kUnidentified);
        // Each scripted face is paired with the die it answers, in draw order: the level die, then
        // the d50, then the d25.
        const int sides[] = {c.level, 50, 25};
        for (std::size_t i = 0; i < c.faces.size(); ++i)
            caseGame.random.Script({Random::FaceDraw(c.faces[i], sides[i])});
        caseUi.AnswerSelect(1);
        IdentifyItem(caseGame, 1);

        EXPECT_EQ(caseUi.Calls().back(), "NOTICE |" + c.message) << c.difficulty;
        // No draws left shows that a success stops before the d25, while a failure uses all three.
        EXPECT_EQ(caseGame.random.ScriptedDrawsLeft(), 0u) << c.difficulty;
        const bool identified = c.message == "識別できました";
        EXPECT_EQ((anna.itemFlags[1] & ItemFlag::kUnidentified) == 0, identified) << c.difficulty;
        EXPECT_EQ(anna.conditions == Condition::kAfraid, c.message == "恐怖に犯された")
            << c.difficulty;
    }
}

// Three appraisals each make a selection followed by a notice, which gives six calls.
TEST_F(ItemCommandsTest, AppraisalShowsOnlyIdentifiedItemsTheDatabaseDescribes) {
    game.database.items.Find(ItemNumber::kSword)->damageDice = {1, 8, 0};
    Give(anna(), 1, ItemNumber::kSword, ItemFlag::kUnidentified);
    Give(anna(), 2, ItemNumber::kSword);
    Give(anna(), 3, 5000);
    for (const int slot : {1, 2, 3}) {
        ui.AnswerSelect(slot);
        AppraiseItem(game, 1);
    }
    const std::vector<std::string>& calls = ui.Calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[1], "NOTICE |識別されていません");
    // An identified item shows its full name as the title and its kind caption as the first line.
    EXPECT_TRUE(calls[3].starts_with("NOTICE 銀の剣|武器\n")) << calls[3];
    EXPECT_TRUE(calls[3].ends_with("\nＳＴ 1D8+0")) << calls[3];
    // Item 5000 lies outside the item table, so it has no entry to show.
    EXPECT_EQ(calls[5], "NOTICE |鑑定できなかった・・・");
}

// Nothing has been obtained or killed, yet each book still empties slot 1.
TEST_F(ItemCommandsTest, ReferenceBooksAreUsedUpEvenWhenNothingIsInThem) {
    const struct {
        std::int16_t book;
        std::string message;
    } cases[] = {
        {ItemNumber::kEncyclopedia, "NOTICE |大百科には何も載っていなかった・・・"},
        {ItemNumber::kDictionary, "NOTICE |辞典には何も載っていなかった・・・"},
    };
    for (const auto& c : cases) {
        Give(anna(), 1, c.book);
        ui.AnswerSelect(1);
        UseItem(game, 1);
        EXPECT_EQ(ui.Calls().back(), c.message);
        EXPECT_EQ(anna().items[1], 0);
    }
}

// The encyclopedia draws among obtained items, the sword and the idol: a face of 2 on a d2 picks
// the idol. The dictionary has only the bat to show, so it uses a face of 1 on a d1.
TEST_F(ItemCommandsTest, ReferenceBooksOpenAtARandomPageAmongWhatWasMet) {
    game.save.itemsObtained[ItemNumber::kSword] = 1;
    game.save.itemsObtained[ItemNumber::kIdol] = 4;
    Character& bat = *game.database.monsters.Find(12);
    bat.name = "大蝙蝠";
    game.save.monsterKills[12] = 3;

    Give(anna(), 1, ItemNumber::kEncyclopedia);
    Give(anna(), 2, ItemNumber::kDictionary);
    game.random.Script({Random::FaceDraw(2, 2), Random::FaceDraw(1, 1)});
    ui.AnswerSelect(1);
    UseItem(game, 1);
    ui.AnswerSelect(1);  // the dictionary has moved up into the first slot
    UseItem(game, 1);

    EXPECT_TRUE(ui.Calls()[1].starts_with("NOTICE 古の像|不明\n")) << ui.Calls()[1];
    // The bat's group dice were never set, so its entry shows 0Ｄ0+0.
    EXPECT_TRUE(ui.Calls()[3].starts_with("NOTICE 大蝙蝠|出現数 0Ｄ0+0\n")) << ui.Calls()[3];
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
}

// The lute casts only when its user holds ability 47; ability 44 is not enough. The scroll casts
// for anyone.
TEST_F(ItemCommandsTest, InstrumentsAndOtherSpellItemsCastOnlyForThoseWhoCanWieldThem) {
    const struct {
        std::int16_t item;
        int ability;  // the user's only ability, 0 for none
        bool casts;
    } cases[] = {
        {ItemNumber::kLute, 0, false},
        {ItemNumber::kLute, 44, false},
        {ItemNumber::kLute, 47, true},
        {ItemNumber::kScroll, 0, true},
    };
    for (const auto& c : cases) {
        anna().abilities.fill(0);
        // All abilities are cleared, then the chosen one is set to -1. The 0 case writes 0 to
        // index 0, which leaves the character with no abilities.
        anna().abilities[c.ability] = c.ability != 0 ? -1 : 0;
        Give(anna(), 1, c.item);
        ui.AnswerSelect(1);
        UseItem(game, 1);
        // Until the camp spells exist, a cast is answered as an unknown spell.
        EXPECT_EQ(ui.Calls().back(),
                  c.casts ? "NOTICE |なに？" : "NOTICE |しかし何もおこらなかった")
            << c.item << " " << c.ability;
    }
}

// Answering no to the confirmation learns the spell instead of casting it. A second use reports
// that the spell is already known, and the tablet is not used up.
TEST_F(ItemCommandsTest, AnAlchemistMayLearnTheSpellAnItemHolds) {
    anna().abilities[Ability::kAlchemy] = -1;
    Give(anna(), 1, ItemNumber::kTablet);
    // Computed from the same school, level and entry that SetUp gave the alchemy spell.
    const int known = SpellKnownIndex(2, 3, 1);
    for (const std::string expected : {"１個の呪文を憶えた", "習得済みです"}) {
        ui.AnswerSelect(1);
        ui.AnswerConfirm(false);
        UseItem(game, 1);
        EXPECT_EQ(ui.Calls().back(), "NOTICE |" + expected);
        EXPECT_EQ(anna().spellsKnown[known], -1);
    }
    EXPECT_EQ(
        ui.Calls()[1],
        "CONFIRM |呪文を発動するならＹＥＳ\n錬金術を習得するならＮＯを\n選んでください -> no");
    EXPECT_EQ(anna().items[1], ItemNumber::kTablet);

    // Raising the spell's level to 10 makes the same use report that nobody may learn it.
    game.database.spells.Find(30)->level = 10;
    ui.AnswerSelect(1);
    ui.AnswerConfirm(false);
    UseItem(game, 1);
    EXPECT_EQ(ui.Calls().back(), "NOTICE |禁呪はだれも習得できない");
}

// Without the alchemy ability no confirmation is asked. The spell is cast and spellsKnown stays at
// a fresh character's value.
TEST_F(ItemCommandsTest, WithoutAlchemyTheHeldSpellIsCastWithoutAsking) {
    Give(anna(), 1, ItemNumber::kTablet);
    ui.AnswerSelect(1);
    UseItem(game, 1);
    EXPECT_EQ(ui.Calls().back(), "NOTICE |なに？");
    EXPECT_EQ(anna().spellsKnown, Character{}.spellsKnown);
}

}  // namespace
}  // namespace zem
