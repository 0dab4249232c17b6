/*
 * Tests EquipItems, which asks a roster character for an item in each equipment position in turn
 * and records the answers as positions in the item flags, and ReleaseHiddenPowers, which offers to
 * release a worn item's hidden power, applies its effect and may break the item into its
 * successor. Scene builds a Game over a ScriptedUi and RecordingMusic, fills the database from
 * kDefinitions and places a character at roster slot kHero. Each test queues answers on the UI
 * before the call, then compares the recorded calls and the character's flags, armour class, stats
 * or condition. ReleaseRing scripts the random draws so each release ends with a break roll that
 * keeps the ring.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/item_slots.h"
#include "game/session.h"
#include "items/equipment.h"
#include "tests/support/recording_music.h"
#include "tests/support/roster_fixture.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::PutCharacter;
using testing::RecordingMusic;
using testing::ScriptedUi;
using testing::TempFolder;

// The roster slot the character is placed in.
constexpr int kHero = 3;

constexpr int kSword = 1;
constexpr int kGreatSword = 2;
constexpr int kShield = 3;
constexpr int kArmour = 4;
constexpr int kCursedArmour = 5;
constexpr int kHelmet = 6;
constexpr int kBoots = 7;
constexpr int kRing = 8;
constexpr int kRingShard = 9;
constexpr int kDagger = 10;
constexpr int kUnknownItem = 5000;

// A human's armour class with nothing worn.
constexpr std::int16_t kHumanBase = 10;

// One armoury entry. In these tests the kind picks the position an item is offered for, and the
// position written into itemFlags matches it: sword 1, shield 2, armour 3, boots 5, helmet 6, ring
// 7. offHand lets a weapon be offered for the second hand too.
struct Definition {
    int number;
    const char* name;
    const char* altName;
    std::int16_t kind;
    std::int16_t armourClass;
    bool offHand = false;
    bool twoHanded = false;
    bool cursed = false;
};

// altName is what the prompts show for an unidentified item, with a "?" mark.
const Definition kDefinitions[] = {
    {kSword, "ロングソード", "剣", 1, 0},
    {kGreatSword, "ツーハンドソード", "大剣", 1, 0, false, true},
    {kShield, "ラージシールド", "盾", 2, -2, true},
    {kArmour, "プレートメイル", "鎧", 3, -5},
    {kCursedArmour, "呪いの鎧", "鎧", 3, 3, false, false, true},
    {kHelmet, "兜", "兜", 6, -1},
    {kBoots, "ブーツ", "靴", 5, -1},
    {kRing, "力の指輪", "指輪", 7, -1},
    {kRingShard, "指輪のかけら", "かけら", 7, 0},
    {kDagger, "ダガー", "短剣", 1, 0, true},
};

// Returns 0 for a number not in the table, so it can be summed for any slot.
std::int16_t ArmourClassOf(int item) {
    for (const Definition& definition : kDefinitions) {
        if (definition.number == item)
            return definition.armourClass;
    }
    return 0;
}

// One character in town with a small armoury of known items; the ring's hidden power is set by
// each test.
struct Scene {
    // Cursed is stored as -1 when set. The ring breaks into kRingShard on a release roll below 30.
    Scene() {
        for (const Definition& d : kDefinitions) {
            ItemDef& item = *game.database.items.Find(d.number);
            item.name = d.name;
            item.altName = d.altName;
            item.kind = d.kind;
            item.armourClass = d.armourClass;
            item.offHand = d.offHand ? 1 : 0;
            item.twoHanded = d.twoHanded ? 1 : 0;
            item.cursed = d.cursed ? -1 : 0;
        }
        ItemDef& ring = Ring();
        ring.successor = kRingShard;
        ring.releaseBreakChance = 30;
    }

    ItemDef& Ring() { return *game.database.items.Find(kRing); }

    void Give(int slot, int item, int flags) {
        hero.items[slot] = static_cast<std::int16_t>(item);
        hero.itemFlags[slot] = static_cast<std::int16_t>(flags);
    }

    // Collects only the prompt texts of the selection requests, in order, for checks on which
    // positions were asked.
    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const SelectionRequest& request : ui.Selections())
            prompts.push_back(request.prompt);
        return prompts;
    }

    ScriptedUi ui;
    RecordingMusic music;
    Game game{ui, music, 1};
    // A reference into the game's roster; it is declared after game, so the roster exists when
    // PutCharacter runs.
    Character& hero = PutCharacter(game, kHero, "アン");
};

using Calls = std::vector<std::string>;

TEST(EquipItems, EachPositionAsksInTurnAndNothingLeavesItEmpty) {
    Scene s;
    s.Give(1, kSword, 0);
    s.Give(2, kShield, 0);
    s.Give(3, kArmour, 0);
    s.Give(4, kHelmet, 0);
    s.Give(5, kBoots, 5);  // worn before, left off this time
    // Answers are used in the order of the prompts; each is an item slot number and 0 chooses
    // nothing. The boots are asked for before the helmet.
    for (const int answer : {1, 2, 3, 0, 4})
        s.ui.AnswerSelect(answer);

    EquipItems(s.game, kHero);

    EXPECT_EQ(s.ui.Calls(),
              (Calls{
                  "SELECT 利き手の装備を選んで下さい| 1:  ロングソード|なにもつけない -> 1",
                  "SELECT 補助の手の装備を選んで下さい| 2:  ラージシールド|なにもつけない -> 2",
                  "SELECT 鎧を選んで下さい| 3:  プレートメイル|なにもつけない -> 3",
                  "SELECT 靴を選んで下さい| 5:  ブーツ|なにもつけない -> 0",
                  "SELECT 兜を選んで下さい| 4:  兜|なにもつけない -> 4",
              }));
    // Slots 1 to 5 become 1, 2, 3, 6 and 0: the boots' old position 5 is cleared by answering 0.
    EXPECT_EQ(std::vector<std::int16_t>(s.hero.itemFlags.begin() + 1, s.hero.itemFlags.begin() + 6),
              (std::vector<std::int16_t>{1, 2, 3, 6, 0}));
    // 10 - 2 - 5 - 1 = 2; the sword adds 0 and the boots are off.
    const std::int32_t expectedAC =
        kHumanBase + ArmourClassOf(kShield) + ArmourClassOf(kArmour) + ArmourClassOf(kHelmet);
    EXPECT_EQ(s.hero.baseAC, expectedAC);
    EXPECT_EQ(s.hero.ac, expectedAC);  // in town nothing else protects
}

TEST(EquipItems, ACursedItemIsTakenWithoutAskingAndTheOtherPositionsStillAsk) {
    Scene s;
    s.Give(1, kSword, 0);
    // The cursed armour is already worn at position 3, so that position is not asked and a notice
    // is shown instead.
    s.Give(2, kCursedArmour, ItemFlag::kCursed | 3);
    s.Give(3, kArmour, 0);
    s.Give(4, kHelmet, 6);
    s.ui.AnswerSelect(1);
    s.ui.AnswerSelect(4);

    EquipItems(s.game, kHero);

    // Positions with nothing to offer, here the second hand and boots, are not asked at all.
    EXPECT_EQ(s.ui.Calls(),
              (Calls{
                  "SELECT 利き手の装備を選んで下さい| 1:  ロングソード|なにもつけない -> 1",
                  "NOTICE |呪われている！",
                  "SELECT 兜を選んで下さい| 4:  兜|なにもつけない -> 4",
              }));
    EXPECT_EQ(s.hero.itemFlags[2], ItemFlag::kCursed | 3);
    // The plain armour cannot take the cursed armour's position, so it stays carried.
    EXPECT_EQ(s.hero.itemFlags[3], 0);
    // 10 + 3 - 1 = 12.
    EXPECT_EQ(s.hero.baseAC, kHumanBase + ArmourClassOf(kCursedArmour) + ArmourClassOf(kHelmet));
}

TEST(EquipItems, ChoosingACursedItemShowsTheCurseAndMakesItStick) {
    Scene s;
    // Unidentified and not worn; its curse only shows once it is chosen.
    s.Give(1, kCursedArmour, ItemFlag::kUnidentified);
    s.ui.AnswerSelect(1);

    EquipItems(s.game, kHero);

    EXPECT_EQ(s.ui.Calls(), (Calls{
                                "SELECT 鎧を選んで下さい| 1:? 鎧|なにもつけない -> 1",
                                "NOTICE |呪われている！",
                            }));
    // Choosing it adds the curse bit and position 3 while the unidentified bit stays.
    EXPECT_EQ(s.hero.itemFlags[1], ItemFlag::kUnidentified | ItemFlag::kCursed | 3);
}

TEST(EquipItems, ATwoHandedMainWeaponLeavesNoOffHand) {
    // Three cases: the great sword chosen, the great sword already cursed on and so never asked,
    // and the main hand left empty. Only in the last is the second hand asked, and in each the
    // shield stays carried.
    const struct {
        int greatSwordFlags;
        std::vector<int> answers;
        std::vector<std::string> prompts;
    } cases[] = {
        {0, {1, 0}, {"利き手の装備を選んで下さい", "鎧を選んで下さい"}},
        {ItemFlag::kCursed | 1, {0}, {"鎧を選んで下さい"}},
        {0,
         {0, 0, 0},
         {"利き手の装備を選んで下さい", "補助の手の装備を選んで下さい", "鎧を選んで下さい"}},
    };
    for (const auto& c : cases) {
        Scene s;
        s.Give(1, kGreatSword, c.greatSwordFlags);
        s.Give(2, kShield, 0);
        s.Give(3, kArmour, 0);
        for (const int answer : c.answers)
            s.ui.AnswerSelect(answer);

        EquipItems(s.game, kHero);

        EXPECT_EQ(s.Prompts(), c.prompts) << c.greatSwordFlags;
        EXPECT_EQ(s.hero.itemFlags[2], 0) << c.greatSwordFlags;
    }
}

// Both daggers may go in the second hand, but the one just taken for the main hand is left out of
// that list.
TEST(EquipItems, TheMainHandWeaponIsNotOfferedForTheOffHand) {
    Scene s;
    s.Give(1, kDagger, 0);
    s.Give(2, kDagger, 0);
    s.ui.AnswerSelect(1);
    s.ui.AnswerSelect(2);

    EquipItems(s.game, kHero);

    EXPECT_EQ(s.ui.Calls()[1],
              "SELECT 補助の手の装備を選んで下さい| 2:  ダガー|なにもつけない -> 2");
    EXPECT_EQ(s.hero.itemFlags[1], 1);
    EXPECT_EQ(s.hero.itemFlags[2], 2);
}

// Backing out (-1), choosing nothing (0), choosing the armour's slot (2, not offered for the main
// hand) or an empty slot (3) all leave the sword unworn, while the armour question that follows
// still works.
TEST(EquipItems, BackingOutOrAnAnswerNotOfferedWearsNothing) {
    for (const int answer : {-1, 0, 2, kHero}) {
        Scene s;
        s.Give(1, kSword, 1);
        s.Give(2, kArmour, 3);
        s.ui.AnswerSelect(answer);
        s.ui.AnswerSelect(2);

        EquipItems(s.game, kHero);

        EXPECT_EQ(s.hero.itemFlags[1], 0) << answer;
        EXPECT_EQ(s.hero.itemFlags[2], 3) << answer;
    }
}

TEST(EquipItems, OtherFlagBitsStayAndWhatCannotBeWornIsNotOffered) {
    Scene s;
    // Unidentified but wearable: offered under its alternative name.
    s.Give(1, kSword, ItemFlag::kUnidentified | 1);
    // Cannot be worn: not offered, and its position bits are cleared, leaving only kCannotEquip.
    s.Give(2, kSword, ItemFlag::kCannotEquip | 1);
    // No database record: not offered, and its position is cleared to 0.
    s.Give(3, kUnknownItem, 3);
    s.ui.AnswerSelect(1);

    EquipItems(s.game, kHero);

    EXPECT_EQ(s.ui.Calls(), (Calls{
                                "SELECT 利き手の装備を選んで下さい| 1:? 剣|なにもつけない -> 1",
                            }));
    EXPECT_EQ(s.hero.itemFlags[1], ItemFlag::kUnidentified | 1);
    EXPECT_EQ(s.hero.itemFlags[2], ItemFlag::kCannotEquip);
    EXPECT_EQ(s.hero.itemFlags[3], 0);
    // Nothing that protects is worn, so only the race base remains.
    EXPECT_EQ(s.hero.baseAC, kHumanBase);
}

TEST(EquipItems, HiddenPowersAreOfferedAndTheChoiceIsSaved) {
    TempFolder folder;
    Scene s;
    // Opening a save file in a temporary folder lets the test read back what EquipItems stores.
    ASSERT_EQ(s.game.saveFile.Open(folder / "ZEM1.DAT", s.game.save), "");
    PutCharacter(s.game, kHero, "アン");
    s.Ring().hiddenPower = 1;
    s.Give(1, kRing, 0);
    s.ui.AnswerSelect(1);
    // Declining the release still leaves the ring worn.
    s.ui.AnswerConfirm(false);

    EquipItems(s.game, kHero);

    EXPECT_EQ(s.ui.Calls(), (Calls{
                                "SELECT アクセサリを選んで下さい| 1:  力の指輪|なにもつけない -> 1",
                                "CONFIRM |あなたは力の指輪の\n真の力を解放しますか？ -> no",
                            }));
    SaveState saved;
    std::size_t missing = 0;
    // The decoded file holds the ring in slot 1 at position 7 with no fields missing.
    DecodeSaveState(testing::ReadBytes(folder / "ZEM1.DAT"), saved, missing);
    EXPECT_EQ(missing, 0u);
    EXPECT_EQ(saved.roster[kHero].items[1], kRing);
    EXPECT_EQ(saved.roster[kHero].itemFlags[1], 7);
}

// The skill window, recorded as the final call, opens only when a skill can be chosen: a class
// skill the level reaches or a skill the worn ring grants.
TEST(EquipItems, TheSkillWindowOpensOnlyWithASkillToChoose) {
    constexpr int kTrapSense = 1;
    const struct {
        const char* what;
        std::int32_t fighterLevelForSkill;  // 0: fighters never take it
        bool ringGrantsSkill;
        bool windowOpens;
    } cases[] = {
        {"no skill at all", 0, false, false},
        {"a skill above the character's level", 2, false, false},
        {"a class skill at the character's level", 1, false, true},
        {"a skill the worn ring grants", 0, true, true},
    };
    for (const auto& c : cases) {
        Scene s;
        SkillDef& skill = *s.game.database.skills.Find(kTrapSense);
        skill.name = "罠見の眼";
        skill.minimumLevel[1] = c.fighterLevelForSkill;
        s.Ring().grantedSkill = c.ringGrantsSkill ? kTrapSense : 0;
        s.Give(1, kRing, 0);
        s.ui.AnswerSelect(1);

        EquipItems(s.game, kHero);

        const bool opened = !s.ui.Calls().empty() && s.ui.Calls().back() == "SKILLS アン";
        EXPECT_EQ(opened, c.windowOpens) << c.what;
    }
}

TEST(EquipItems, WithNoSkillToChooseTheCharacterKeepsNone) {
    Scene s;
    s.hero.abilities[1] = -1;  // a skill its unworn ring granted

    EquipItems(s.game, kHero);

    EXPECT_TRUE(s.ui.Calls().empty());
    // With nothing to choose, the ability is cleared without opening a window.
    EXPECT_EQ(s.hero.abilities[1], 0);
}

TEST(EquipItems, ARosterNumberOutsideTheRosterIsIgnored) {
    Scene s;
    // Slot 0, negative slots and kRosterSlots are turned away without any UI call.
    for (const int slot : {0, -1, kRosterSlots}) {
        EquipItems(s.game, slot);
        ReleaseHiddenPowers(s.game, slot);
    }
    EXPECT_TRUE(s.ui.Calls().empty());
}

// Releases the ring's power `code` (answering yes) with a break roll that never breaks it.
void ReleaseRing(Scene& s, int code, std::vector<double> draws = {}) {
    // Any extra draws the power needs come first; the last draw, a 100 on a hundred-sided roll, is
    // not below the ring's break chance of 30, so the ring stays. Checking that no draw is left
    // shows the power used exactly the extra ones.
    s.Ring().hiddenPower = static_cast<std::int16_t>(code);
    s.Give(1, kRing, 7);
    s.ui.AnswerConfirm(true);
    draws.push_back(Random::FaceDraw(100, 100));
    s.game.random.Script(draws);
    ReleaseHiddenPowers(s.game, kHero);
    EXPECT_EQ(s.game.random.ScriptedDrawsLeft(), 0u) << code;
}

using Field = std::int16_t& (*)(Character&);

// These accessors let one case table check a different field per case.
std::int16_t& Strength(Character& c) {
    return c.stats[Stat::kStrength];
}
std::int16_t& Luck(Character& c) {
    return c.stats[Stat::kLuck];
}
std::int16_t& Vitality(Character& c) {
    return c.stats[Stat::kVitality];
}
std::int16_t& Age(Character& c) {
    return c.age;
}

TEST(ReleaseHiddenPowers, ValuesRiseToTheRaisedLimitAndFallToTheirFloor) {
    constexpr std::int16_t kFemale = 2;
    const struct {
        int code;
        std::int16_t sex;
        Field field;
        std::int16_t before;
        std::int16_t after;
    } cases[] = {
        {1, 1, Strength, 10, 11},
        {1, 1, Strength, 24, 24},        // a human's strength: 19, raised by 5
        {1, kFemale, Strength, 23, 24},  // the man's limit counts for everyone
        {6, 1, Luck, 21, 22},
        {6, 1, Luck, 22, 22},
        {7, 1, Age, 16, 15},
        {7, 1, Age, 15, 15},
        {30, 1, Vitality, 4, 3},
        {30, 1, Vitality, 3, 3},
    };
    for (const auto& c : cases) {
        Scene s;
        s.hero.sex = c.sex;
        c.field(s.hero) = c.before;
        ReleaseRing(s, c.code);
        EXPECT_EQ(c.field(s.hero), c.after) << c.code << " " << c.before;
        EXPECT_EQ(s.hero.itemFlags[1], 7) << c.code;
    }
}

TEST(ReleaseHiddenPowers, AlignmentPowersTakeOffEverything) {
    const struct {
        int code;
        std::int16_t alignmentBefore;
        std::int16_t race;
        std::int16_t alignment;
        std::int32_t baseAC;
    } cases[] = {
        {10, 2, 256, 1, 9}, {11, 2, 128, 4, 10}, {12, 1, 1, 4, 10},
        {13, 2, 1, 1, 10},  {14, 4, 1, 2, 10},
    };
    for (const auto& c : cases) {
        Scene s;
        s.hero.alignment = c.alignmentBefore;
        s.Give(2, kArmour, ItemFlag::kUnidentified | 3);
        s.Give(3, kCursedArmour, ItemFlag::kCursed | 3);
        ReleaseRing(s, c.code);
        EXPECT_EQ(s.hero.race, c.race) << c.code;
        EXPECT_EQ(s.hero.alignment, c.alignment) << c.code;
        EXPECT_EQ(s.hero.itemFlags[1], 0) << c.code;
        EXPECT_EQ(s.hero.itemFlags[2], ItemFlag::kUnidentified) << c.code;
        EXPECT_EQ(s.hero.itemFlags[3], ItemFlag::kCursed) << c.code;
        EXPECT_EQ(s.hero.baseAC, c.baseAC) << c.code;
        EXPECT_EQ(s.hero.ac, c.baseAC) << c.code;
    }
}

TEST(ReleaseHiddenPowers, DeadlyPowersStrikeByLevel) {
    const struct {
        int code;
        std::int32_t level;
        std::int32_t condition;
    } cases[] = {
        {15, 10, Condition::kAshes}, {15, 11, Condition::kDead},  {16, 20, Condition::kAshes},
        {16, 21, Condition::kDead},  {17, 30, Condition::kAshes}, {17, 31, Condition::kDead},
        {18, 50, Condition::kLost},  {18, 51, Condition::kAshes}, {19, 99, Condition::kLost},
    };
    for (const auto& c : cases) {
        Scene s;
        s.hero.level = c.level;
        s.hero.hp = 12;
        ReleaseRing(s, c.code);
        EXPECT_EQ(s.hero.conditions, c.condition) << c.code << " " << c.level;
        EXPECT_EQ(s.hero.hp, 0) << c.code << " " << c.level;
    }
}

// Code 8 heals to full each party member who is well or only poisoned; paralysed, stoned, dead,
// ashen or lost members, and anyone outside the party, keep 1 hit point.
TEST(ReleaseHiddenPowers, HealingReachesEveryMemberWhoCanBeHealed) {
    Scene s;
    const struct {
        int slot;
        std::int32_t conditions;
        std::int32_t hpAfter;
    } members[] = {
        {kHero, 0, 30},
        {4, Condition::kPoisoned, 30},
        {5, Condition::kParalysed, 1},
        {6, Condition::kStoned, 1},
        {7, Condition::kDead, 1},
        {8, Condition::kAshes | Condition::kLost, 1},
    };
    for (const auto& m : members) {
        Character& member = m.slot == kHero ? s.hero : PutCharacter(s.game, m.slot, "員");
        member.conditions = m.conditions;
        member.hp = 1;
        member.maxHp = 30;
        // Pre-increment fills party members from index 1.
        s.game.party.members[++s.game.party.count] = static_cast<std::int16_t>(m.slot);
    }
    Character& outsider = PutCharacter(s.game, 9, "外");
    outsider.hp = 1;
    outsider.maxHp = 30;

    ReleaseRing(s, 8);

    for (const auto& m : members)
        EXPECT_EQ(s.game.roster()[m.slot].hp, m.hpAfter) << m.slot;
    EXPECT_EQ(outsider.hp, 1);
}

TEST(ReleaseHiddenPowers, VigourRaisesMaximumHitPointsByADie) {
    Scene s;
    s.hero.maxHp = 30;
    s.hero.hp = 10;
    // Scripted to show 4 on a five-sided die, so maximum hit points grow from 30 to 34 and current
    // hit points stay at 10.
    ReleaseRing(s, 9, {Random::FaceDraw(4, 5)});
    EXPECT_EQ(s.hero.maxHp, 34);
    EXPECT_EQ(s.hero.hp, 10);
}

TEST(ReleaseHiddenPowers, AReleasedItemBreaksWhenTheRollIsBelowItsChance) {
    const struct {
        int roll;
        bool breaks;
    } cases[] = {{29, true}, {30, false}};
    for (const auto& c : cases) {
        Scene s;
        s.Ring().hiddenPower = 7;
        s.Give(1, kRing, 7);
        s.Give(2, kHelmet, 6);
        s.ui.AnswerConfirm(true);
        s.game.random.Script({Random::FaceDraw(c.roll, 100)});

        ReleaseHiddenPowers(s.game, kHero);

        EXPECT_EQ(FindItemSlot(s.hero, kRing) == 0, c.breaks) << c.roll;
        EXPECT_EQ(FindItemSlot(s.hero, kRingShard) != 0, c.breaks) << c.roll;
        EXPECT_EQ(s.game.save.itemsObtained[kRingShard], c.breaks ? 1 : 0) << c.roll;
        EXPECT_EQ(s.ui.Calls().back(),
                  c.breaks ? "NOTICE |壊れました"
                           : "CONFIRM |あなたは力の指輪の\n真の力を解放しますか？ -> yes");
        // The broken ring no longer protects; the shard is carried, not worn.
        EXPECT_EQ(s.hero.baseAC,
                  kHumanBase + ArmourClassOf(kHelmet) + (c.breaks ? 0 : ArmourClassOf(kRing)))
            << c.roll;
    }
}

// Code 19 loses the bearer; the ring still breaks at a chance of 100, but no shard is given and
// its obtained count stays 0.
TEST(ReleaseHiddenPowers, ALostBearerGetsNoSuccessor) {
    Scene s;
    s.Ring().releaseBreakChance = 100;
    s.Ring().hiddenPower = 19;
    s.Give(1, kRing, 7);
    s.ui.AnswerConfirm(true);
    s.game.random.Script({Random::FaceDraw(99, 100)});

    ReleaseHiddenPowers(s.game, kHero);

    EXPECT_EQ(s.hero.items[1], 0);
    EXPECT_EQ(FindItemSlot(s.hero, kRingShard), 0);
    EXPECT_EQ(s.game.save.itemsObtained[kRingShard], 0);
    EXPECT_EQ(s.ui.Calls().back(), "NOTICE |壊れました");
}

// Declining draws nothing, so the one scripted draw is left, and the ring and strength are
// unchanged.
TEST(ReleaseHiddenPowers, DecliningChangesNothingAndRollsNothing) {
    Scene s;
    s.Ring().releaseBreakChance = 100;
    s.Ring().hiddenPower = 1;
    s.Give(1, kRing, ItemFlag::kUnidentified | 7);
    s.hero.stats[Stat::kStrength] = 10;
    s.ui.AnswerConfirm(false);
    s.game.random.Script({Random::FaceDraw(1, 100)});

    ReleaseHiddenPowers(s.game, kHero);

    // The ring is unidentified, so the question uses its alternative name.
    EXPECT_EQ(s.ui.Calls(), (Calls{"CONFIRM |あなたは指輪の\n真の力を解放しますか？ -> no"}));
    EXPECT_EQ(s.game.random.ScriptedDrawsLeft(), 1u);
    EXPECT_EQ(s.hero.items[1], kRing);
    EXPECT_EQ(s.hero.stats[Stat::kStrength], 10);
}

}  // namespace
}  // namespace zem
