/*
 * Checks the training grounds: the bonus-point roll, the starting values and class requirements
 * behind the creation and class-change lists, MakeCharacter's rolls and checks, StartCreation's
 * name prompt, the roster window's gates, and class change from candidates through confirmation to
 * the save. Scripted draws must be queued in the order the code uses them, and most tests check
 * that none are left.
 */
#include "town/training_grounds.h"

#include "core/character_rules.h"
#include "core/code_tables.h"
#include "tests/town/town_fixture.h"
#include "town/character_creation.h"

namespace zem {
namespace {

// Alignments are bits so they can be ORed into masks; sex is 1 or 2.
constexpr std::int16_t kLaw = 1;
constexpr std::int16_t kNeutral = 2;
constexpr std::int16_t kChaos = 4;
constexpr std::int16_t kMale = 1;
constexpr std::int16_t kFemale = 2;

// Race and class constants are single bits, the values stored in race and classBit.
constexpr std::int32_t kHuman = 1;
constexpr std::int32_t kHobbit = 16;
constexpr std::int32_t kDemon = 128;

constexpr std::int32_t kFighter = 1;
constexpr std::int32_t kMage = 2;
constexpr std::int32_t kPriest = 4;
constexpr std::int32_t kThief = 8;
constexpr std::int32_t kSage = 16;
constexpr std::int32_t kBard = 32;
constexpr std::int32_t kValkyrie = 128;
constexpr std::int32_t kSamurai = 256;
constexpr std::int32_t kLord = 512;
constexpr std::int32_t kNinja = 1024;
constexpr std::int32_t kWarlock = 2048;
constexpr std::int32_t kYinYang = 8192;
constexpr std::int32_t kMonk = 16384;
constexpr std::int32_t kAlchemist = 32768;

// Draws that show `faces` on dice of `sides`.
std::vector<double> Faces(int sides, std::initializer_list<int> faces) {
    std::vector<double> draws;
    for (const int face : faces)
        draws.push_back(Random::FaceDraw(face, sides));
    return draws;
}

// True when classBit appears anywhere in the list, whatever its position.
bool Offers(const std::vector<std::int32_t>& classes, std::int32_t classBit) {
    return std::find(classes.begin(), classes.end(), classBit) != classes.end();
}

// Rolls up to 19 give 5 points, widening bands climb to 10 at 39 to 42, the table jumps to 15 at
// 43, adds one for each two rolls up to 50, and from 51 adds one per roll, so 60 gives 28.
TEST(BonusPointsTest, EachBandEndsWhereTheTableSays) {
    const std::pair<int, int> cases[] = {
        {6, 5},   {19, 5},  {20, 6},  {25, 6},  {26, 7},  {29, 7},  {30, 8},  {34, 8},
        {35, 9},  {38, 9},  {39, 10}, {42, 10}, {43, 15}, {44, 15}, {45, 16}, {46, 16},
        {47, 17}, {48, 17}, {49, 18}, {50, 18}, {51, 19}, {60, 28},
    };
    for (const auto& [roll, points] : cases)
        EXPECT_EQ(BonusPoints(roll), points) << "roll " << roll;
}

// RollBonusPoints sums six d10s: five 10s and a 1 make 51, the first roll worth 19 points and
// honours; 50 gives 18 without them, and six 1s give the minimum of 5.
TEST(BonusPointsTest, HonoursBeginAtNineteenPoints) {
    struct Case {
        std::vector<double> dice;
        int points;
        bool honours;
    };
    const Case cases[] = {
        {Faces(10, {10, 10, 10, 10, 10, 1}), 19, true},  // 51
        {Faces(10, {10, 10, 10, 10, 9, 1}), 18, false},  // 50
        {Faces(10, {1, 1, 1, 1, 1, 1}), 5, false},       // 6
    };
    for (const Case& c : cases) {
        Random random(1);
        random.Script(c.dice);
        const BonusRoll bonus = RollBonusPoints(random);
        EXPECT_EQ(bonus.points, c.points);
        EXPECT_EQ(bonus.honours, c.honours);
        EXPECT_EQ(random.ScriptedDrawsLeft(), 0u);
    }
}

// Stat 0 is strength, 3 vitality, 4 agility and 5 luck; a male gets one more at 0 and 3, a female
// at 4 and 5, over the sexless values. Race 512 and race 3, two race bits together, are not
// creation races and get all zeros.
TEST(StartingValuesTest, TheSexBonusGoesToStrengthAndVitalityOrAgilityAndLuck) {
    const StatValues human = StartingValues(kHuman, 0);
    const StatValues man = StartingValues(kHuman, kMale);
    const StatValues woman = StartingValues(kHuman, kFemale);
    EXPECT_EQ(man, (StatValues{static_cast<std::int16_t>(human[0] + 1), human[1], human[2],
                               static_cast<std::int16_t>(human[3] + 1), human[4], human[5]}));
    EXPECT_EQ(woman, (StatValues{human[0], human[1], human[2], human[3],
                                 static_cast<std::int16_t>(human[4] + 1),
                                 static_cast<std::int16_t>(human[5] + 1)}));
    EXPECT_EQ(StartingValues(kHobbit, kFemale)[Stat::kLuck], 16);
    EXPECT_EQ(StartingValues(512, kMale), StatValues{});  // made, never created
    EXPECT_EQ(StartingValues(3, kMale), StatValues{});
}

// Every offered race may put exactly ten points above each floor before its growth limit, so the
// creation floors and the growth limits agree, sex bonus included.
TEST(StartingValuesTest, AllocationStopsTenAboveEveryFloorAtTheGrowthLimit) {
    // For each creation race and both sexes, StatLimit minus the starting value is exactly 10 on
    // all six stats.
    for (const std::int32_t race : CreationRaces()) {
        for (const std::int16_t sex : {kMale, kFemale}) {
            const StatValues floors = StartingValues(race, sex);
            for (int stat = 0; stat < 6; ++stat) {
                EXPECT_EQ(StatLimit(race, stat, false, sex) - floors[stat], 10)
                    << "race " << race << " sex " << sex << " stat " << stat;
            }
        }
    }
}

// Stats of 25 clear every requirement, so only sex can keep a class off a list, for all three
// alignments and in both lists.
TEST(ClassTableTest, AWomanIsNeverAWarlockAndAManNeverAValkyrie) {
    const StatValues top{25, 25, 25, 25, 25, 25};
    for (const std::int16_t alignment : {kLaw, kNeutral, kChaos}) {
        for (const auto& list : {CreationClasses(top, alignment, kFemale),
                                 ClassChangeClasses(top, alignment, kFemale)})
            EXPECT_FALSE(Offers(list, kWarlock));
        for (const auto& list :
             {CreationClasses(top, alignment, kMale), ClassChangeClasses(top, alignment, kMale)})
            EXPECT_FALSE(Offers(list, kValkyrie));
    }
    EXPECT_TRUE(Offers(CreationClasses(top, kChaos, kMale), kWarlock));
    EXPECT_TRUE(Offers(CreationClasses(top, kNeutral, kFemale), kValkyrie));
}

// An otherAlignment of 0 marks a class with no failing alignment to test.
struct RequirementCase {
    std::int32_t classBit;
    StatValues least;  // the smallest values that qualify
    std::int16_t alignment;
    std::int16_t otherAlignment;  // one that does not qualify
    std::int16_t sex;
};

// Columns follow the stat indices, with 1 the IQ that HumanCaster sets and Stat::kWisdom reads,
// and 2 faith; a 0 means the class asks nothing of that stat.
const RequirementCase kRequirements[] = {
    {kFighter, {12, 0, 0, 0, 0, 0}, kLaw, 0, kMale},
    {kMage, {0, 12, 0, 0, 0, 0}, kChaos, 0, kFemale},
    {kPriest, {0, 0, 12, 0, 0, 0}, kLaw, kNeutral, kMale},
    {kThief, {0, 0, 0, 0, 12, 0}, kChaos, kLaw, kMale},
    {kSage, {0, 12, 12, 0, 0, 0}, kChaos, kNeutral, kFemale},
    {kBard, {0, 12, 0, 0, 12, 10}, kNeutral, kChaos, kMale},
    {kValkyrie, {11, 0, 12, 11, 12, 0}, kNeutral, kLaw, kFemale},
    {kSamurai, {14, 12, 0, 14, 12, 0}, kLaw, kChaos, kMale},
    {kLord, {15, 11, 15, 12, 13, 13}, kLaw, kNeutral, kMale},
    {kNinja, {15, 15, 15, 15, 15, 15}, kChaos, kLaw, kFemale},
    {kWarlock, {15, 15, 0, 0, 15, 0}, kChaos, kNeutral, kMale},
    {kYinYang, {0, 0, 12, 0, 12, 10}, kNeutral, kLaw, kFemale},
    {kMonk, {16, 0, 0, 0, 16, 0}, kLaw, kNeutral, kMale},
    {kAlchemist, {0, 15, 11, 0, 0, 11}, kNeutral, 0, kFemale},
};

// The least values qualify in both lists, and lowering any nonzero one by a single point drops the
// class from both; the wrong alignment is checked on the creation list only.
TEST(ClassTableTest, EachRequirementIsMetExactlyAtItsValue) {
    for (const RequirementCase& c : kRequirements) {
        SCOPED_TRACE(c.classBit);
        EXPECT_TRUE(Offers(CreationClasses(c.least, c.alignment, c.sex), c.classBit));
        EXPECT_TRUE(Offers(ClassChangeClasses(c.least, c.alignment, c.sex), c.classBit));
        for (int stat = 0; stat < 6; ++stat) {
            if (c.least[stat] == 0)
                continue;
            StatValues below = c.least;
            --below[stat];
            EXPECT_FALSE(Offers(CreationClasses(below, c.alignment, c.sex), c.classBit))
                << "stat " << stat;
            EXPECT_FALSE(Offers(ClassChangeClasses(below, c.alignment, c.sex), c.classBit))
                << "stat " << stat;
        }
        if (c.otherAlignment != 0) {
            EXPECT_FALSE(Offers(CreationClasses(c.least, c.otherAlignment, c.sex), c.classBit));
        }
    }
}

// With every stat at 18 a chaotic male gets the same ten classes in both lists, but creation puts
// the alchemist right after the thief while class change puts it last, and the monk and yin-yang
// swap places.
TEST(ClassTableTest, TheTwoListsOrderTheSameClassesDifferently) {
    const StatValues strong{18, 18, 18, 18, 18, 18};
    EXPECT_EQ(CreationClasses(strong, kChaos, kMale),
              (std::vector<std::int32_t>{kFighter, kMage, kPriest, kThief, kAlchemist, kSage,
                                         kNinja, kYinYang, kMonk, kWarlock}));
    EXPECT_EQ(ClassChangeClasses(strong, kChaos, kMale),
              (std::vector<std::int32_t>{kFighter, kMage, kPriest, kThief, kSage, kNinja, kMonk,
                                         kYinYang, kWarlock, kAlchemist}));
    // All-zero stats meet no requirement, so the list is empty.
    EXPECT_TRUE(CreationClasses(StatValues{}, kLaw, kMale).empty());
    EXPECT_TRUE(CreationClasses(strong, 0, kMale).empty());  // no alignment qualifies for nothing
}

class MakeCharacterTest : public testing::TownTest {
  protected:
    // Strength 14 clears the fighter's 12, and vitality 15 later adds 2 hit points.
    Creation HumanFighter() {
        Creation creation;
        creation.name = "アレン";
        creation.race = kHuman;
        creation.alignment = kNeutral;
        creation.sex = kMale;
        creation.classBit = kFighter;
        creation.values = {14, 8, 6, 15, 9, 7};
        return creation;
    }
    // A lawful human with faith 16 and a chosen IQ, for the casting classes.
    Creation HumanCaster(std::int32_t classBit, std::int16_t iq) {
        Creation creation = HumanFighter();
        creation.classBit = classBit;
        creation.alignment = kLaw;
        creation.values = {9, iq, 16, 9, 9, 7};
        return creation;
    }
    // Age, gold and hit points of a new character, in the order they are rolled.
    void ScriptAgeGoldHitPoints(int age, int goldFace, int hitPointDie, int hitPoints) {
        // MakeCharacter draws in this order: one d5 for age, ten d10s for gold, then one hit-point
        // die of the class's sides.
        game.random.Script(Faces(5, {age}));
        game.random.Script(Faces(10, {goldFace, goldFace, goldFace, goldFace, goldFace, goldFace,
                                      goldFace, goldFace, goldFace, goldFace}));
        game.random.Script(Faces(hitPointDie, {hitPoints}));
    }
};

// Slots 1, 2 and 4 are taken and slot 3 holds only stray gold, so 3 counts as free. The draws give
// age 12 + 3 = 15, gold 100 + 10 × 4 = 140 and hit points 7 + 2 = 9 for vitality 15 over 13.
TEST_F(MakeCharacterTest, TheNewCharacterTakesTheLowestFreeSlot) {
    testing::PutCharacter(game, 1, "一");
    testing::PutCharacter(game, 2, "二");
    testing::PutCharacter(game, 4, "四");
    game.roster()[3].gold = 999;  // left over in an empty slot
    ScriptAgeGoldHitPoints(3, 4, HitPointDie(kFighter), 7);

    EXPECT_EQ(MakeCharacter(game, HumanFighter()), 3);

    const Character& made = game.roster()[3];
    EXPECT_EQ(made.slot, 3);
    EXPECT_EQ(made.name, "アレン");
    EXPECT_EQ(made.level, 1);
    EXPECT_EQ(made.age, 12 + 3);
    EXPECT_EQ(made.gold, 100 + 10 * 4);
    EXPECT_EQ(made.maxHp, 7 + (15 - 13));  // vitality 15 adds 2
    EXPECT_EQ(made.hp, made.maxHp);
    EXPECT_EQ(made.stats, HumanFighter().values);
    EXPECT_EQ(made.floor, 0);
    EXPECT_EQ(made.honours, 0);
    EXPECT_NE(made.baseAC, 0);
    EXPECT_EQ(made.ac, made.baseAC);
    EXPECT_EQ(made.spellsKnown, Character{}.spellsKnown);
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
    // The save file holds the new character exactly as in memory.
    EXPECT_EQ(Reload().roster[3], made);
}

// Filling slots 1 to kRosterSlots − 1 makes the roster full; MakeCharacter returns 0, changes
// nothing and writes no save.
TEST_F(MakeCharacterTest, AFullRosterMakesNobody) {
    for (int slot = 1; slot < kRosterSlots; ++slot)
        testing::PutCharacter(game, slot, "者" + std::to_string(slot));
    const Roster before = game.roster();

    EXPECT_EQ(MakeCharacter(game, HumanFighter()), 0);
    EXPECT_EQ(game.roster(), before);
    EXPECT_FALSE(Saved());
}

// Each fails a check: no name, a lawful demon, strength 11 under the fighter's 12, or no sex; each
// returns 0 and nothing is written.
TEST_F(MakeCharacterTest, ChoicesTheScreensCannotOfferMakeNobody) {
    Creation nameless = HumanFighter();
    nameless.name.clear();
    Creation lawfulDemon = HumanFighter();
    lawfulDemon.race = kDemon;
    lawfulDemon.alignment = kLaw;
    Creation weakFighter = HumanFighter();
    weakFighter.values[Stat::kStrength] = 11;
    Creation noSex = HumanFighter();
    noSex.sex = 0;
    for (const Creation& creation : {nameless, lawfulDemon, weakFighter, noSex})
        EXPECT_EQ(MakeCharacter(game, creation), 0);
    EXPECT_EQ(game.roster(), Roster{});
    EXPECT_FALSE(Saved());
}

// Strength 30 is lowered to the human male's limit and IQ −4 raised to the human male's starting
// value; honours is stored as 1.
TEST_F(MakeCharacterTest, ValuesAreKeptWithinTheRaceLimits) {
    Creation creation = HumanFighter();
    creation.values = {30, -4, 6, 15, 9, 7};
    creation.honours = true;
    ScriptAgeGoldHitPoints(1, 1, HitPointDie(kFighter), 1);

    const int slot = MakeCharacter(game, creation);

    ASSERT_EQ(slot, 1);
    const Character& made = game.roster()[slot];
    EXPECT_EQ(made.stats[Stat::kStrength], StatLimit(kHuman, Stat::kStrength, false, kMale));
    EXPECT_EQ(made.stats[Stat::kWisdom], StartingValues(kHuman, kMale)[Stat::kWisdom]);
    EXPECT_EQ(made.honours, 1);
}

// Spell rolls come three d10s to a round, and a round that teaches nothing is rolled again, so the
// first case takes six draws. Level-1 points are the points die's face plus the spells known, with
// the sage's 4 + 3 cut to 4.
TEST_F(MakeCharacterTest, CastersRollUntilTheyKnowASpellAndGetPointsForIt) {
    struct Case {
        std::int32_t classBit;
        std::int16_t iq;
        std::vector<double> spellRolls;
        std::vector<int> known;  // entries of level 1
        int pointFace;
        int points;
    };
    const int mage = SpellSchool::kMage;
    const Case cases[] = {
        // Nothing learned on the first three rolls: they are made again.
        {kMage, 13, Faces(10, {1, 5, 3, 2, 6, 4}), {2}, 2, 2 + 1},
        {kSage, 18, Faces(10, {6, 7, 10}), {1, 2, 3}, 4, 4},  // 4 + 3, capped
        // A priest's die is IQ (a d2 here), not piety (a d4 would show 2).
        {kPriest, 8, Faces(10, {9, 1, 1}), {1}, 1, 1 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classBit);
        game.roster() = Roster{};
        ScriptAgeGoldHitPoints(1, 1, HitPointDie(c.classBit), 1);
        game.random.Script(c.spellRolls);
        // The points die has IQ / 4 sides, truncated: 3 for IQ 13, 4 for 18, 2 for 8.
        game.random.Script(Faces(c.iq / 4, {c.pointFace}));

        const Character& made = game.roster()[MakeCharacter(game, HumanCaster(c.classBit, c.iq))];

        // Priests learn in the priest school; mages and sages in the mage school.
        const int school = c.classBit == kPriest ? SpellSchool::kPriest : mage;
        for (int entry = 0; entry < kSpellEntries; ++entry) {
            const bool expected = std::count(c.known.begin(), c.known.end(), entry) > 0;
            EXPECT_EQ(made.spellsKnown[SpellKnownIndex(school, 1, entry)] != 0, expected)
                << "entry " << entry;
        }
        EXPECT_EQ(made.spellPoints[SpellPointIndex(school, 1)], c.points);
        EXPECT_EQ(made.maxSpellPoints[SpellPointIndex(school, 1)], c.points);
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
    }
}

// A name of kNameLength full-width characters passes the input limit and comes back from the save
// file unshortened.
TEST_F(MakeCharacterTest, TheLongestNameTheSaveHoldsIsMadeAndKeptWhole) {
    std::string longest;
    for (int i = 0; i < kNameLength; ++i)
        longest += "長";
    ui.AnswerInput(longest);

    const CreationStart start = StartCreation(game);

    ASSERT_EQ(start.next, CreationStart::Next::kMakeCharacter);
    EXPECT_EQ(ui.InputLimits(), std::vector<int>{kNameLength});
    Creation creation = HumanFighter();
    creation.name = start.name;
    ScriptAgeGoldHitPoints(1, 1, HitPointDie(kFighter), 1);
    const int slot = MakeCharacter(game, creation);
    ASSERT_NE(slot, 0);
    EXPECT_EQ(Reload().roster[slot].name, longest);
}

class CreationStartTest : public testing::TownTest {
  protected:
    void PutCharacters(int count) {
        for (int slot = 1; slot <= count; ++slot)
            testing::PutCharacter(game, slot, "者" + std::to_string(slot));
    }
};

// With every slot taken StartCreation says so and returns kNothing without prompting for a name.
TEST_F(CreationStartTest, AFullRosterIsToldSoWithoutAskingAName) {
    PutCharacters(kRosterSlots - 1);

    EXPECT_EQ(StartCreation(game).next, CreationStart::Next::kNothing);
    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |これ以上作れませんよ"});
}

// An empty answer stops, an existing name points to its slot, and a trailing full-width blank
// makes a different name. Each row adds exactly one prompt with limit kNameLength, and the free
// slot stays free.
TEST_F(CreationStartTest, TheNameLeadsToANewCharacterOrToTheOneAlreadyCalledSo) {
    PutCharacters(kRosterSlots - 2);  // one slot left
    game.roster()[3].name = "アン";
    struct Case {
        std::string typed;
        CreationStart::Next next;
        std::string name;
        int rosterSlot;
    };
    const Case cases[] = {
        {"", CreationStart::Next::kNothing, "", 0},
        {"アン", CreationStart::Next::kShowExisting, "", 3},
        {"アン　", CreationStart::Next::kMakeCharacter, "アン　", 0},  // names compare exactly
        {"ボブ", CreationStart::Next::kMakeCharacter, "ボブ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.AnswerInput(c.typed);

        const CreationStart start = StartCreation(game);

        EXPECT_EQ(start.next, c.next);
        EXPECT_EQ(start.name, c.name);
        EXPECT_EQ(start.rosterSlot, c.rosterSlot);
        EXPECT_EQ(ui.Calls().back(), "INPUT 名前|名前を入力してください -> " + c.typed);
        EXPECT_EQ(ui.InputLimits().back(), kNameLength);
    }
    EXPECT_EQ(ui.Calls().size(), std::size(cases));
    EXPECT_EQ(game.roster()[kRosterSlots - 1].slot, 0);  // the free slot stays free
}

// The roster window opens for looking at characters when there is one, for putting them in order
// when there are two; otherwise the player hears why not.
TEST_F(CreationStartTest, TheRosterWindowOpensOnlyWithSomebodyForIt) {
    struct Case {
        int characters;
        bool view;
        bool order;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {0,
         false,
         false,
         {"NOTICE キャラクターを見る|キャラクターはいません",
          "NOTICE 並び替える|並び替えるキャラクターがいません"}},
        {1, true, false, {"NOTICE 並び替える|並び替えるキャラクターがいません"}},
        {2, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.characters);
        // PutCharacters adds up across rows, so the rows see 0, 1 and 2 characters.
        PutCharacters(c.characters);
        // Only the notices raised in this row are compared.
        const std::size_t before = ui.Calls().size();

        EXPECT_EQ(MayViewRoster(game), c.view);
        EXPECT_EQ(MayPutRosterInOrder(game), c.order);

        EXPECT_EQ(std::vector<std::string>(ui.Calls().begin() + static_cast<long>(before),
                                           ui.Calls().end()),
                  c.notices);
    }
}

class ClassChangeTest : public testing::TownTest {
  protected:
    // A veteran human fighter, male and lawful, strong enough to be a samurai.
    Character& Veteran(int slot) {
        // Stats 15, 12, 10, 14, 12, 10 clear the samurai's least values; item 1 carries the curse
        // beside other flag bits, and two abilities are set so their clearing shows.
        Character& character = testing::PutCharacter(game, slot, "ゴロー", kLaw);
        character.sex = kMale;
        character.level = 9;
        character.experience = 60000;
        character.age = 20;
        character.stats = {15, 12, 10, 14, 12, 10};
        character.items[1] = 5;
        character.itemFlags[1] = 3 | ItemFlag::kCursed;
        character.items[2] = 6;
        character.itemFlags[2] = 1;
        character.abilities[36] = -1;
        character.abilities[100] = -1;
        return character;
    }
};

// The d5 shows 4, so age 20 becomes 24. The samurai's values replace strength 15 with 14; item
// flags keep only the curse, items stay, abilities reset, and the save matches memory.
TEST_F(ClassChangeTest, TheCharacterStartsAgainAtLevelOne) {
    Veteran(2);
    game.random.Script(Faces(5, {4}));

    ASSERT_TRUE(ChangeClass(game, 2, kSamurai, 0));

    const Character& changed = game.roster()[2];
    const StatValues start = StartingValues(kHuman, kMale);
    EXPECT_EQ(changed.classBit, kSamurai);
    EXPECT_EQ(changed.level, 1);
    EXPECT_EQ(changed.experience, 0);
    EXPECT_EQ(changed.age, 24);
    // The samurai's requirements are imposed; piety and luck go back to the race's start.
    EXPECT_EQ(changed.stats, (StatValues{14, 12, start[Stat::kFaith], 14, 12, start[Stat::kLuck]}));
    EXPECT_EQ(changed.itemFlags[1], ItemFlag::kCursed);
    EXPECT_EQ(changed.itemFlags[2], 0);
    EXPECT_EQ(changed.items[1], 5);
    EXPECT_EQ(changed.abilities, Character{}.abilities);
    EXPECT_EQ(changed.ac, changed.baseAC);
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
    EXPECT_EQ(Reload().roster[2], changed);
}

// Each value becomes the larger of the bard's requirement and the hobbit woman's start: IQ 14 and
// agility 15 fall to 12, luck 20 falls to 16, and strength goes to its start.
TEST_F(ClassChangeTest, ImposedValuesNeverLowerTheRacesOwn) {
    Character& hobbit = testing::PutCharacter(game, 1, "ピピン", kNeutral);
    hobbit.race = kHobbit;
    hobbit.sex = kFemale;
    hobbit.stats = {6, 14, 6, 7, 15, 20};
    game.random.Script(Faces(5, {1}));

    ASSERT_TRUE(ChangeClass(game, 1, kBard, 0));

    const StatValues start = StartingValues(kHobbit, kFemale);
    EXPECT_EQ(hobbit.stats[Stat::kWisdom], 12);
    EXPECT_EQ(hobbit.stats[Stat::kAgility], 12);
    EXPECT_EQ(hobbit.stats[Stat::kLuck], start[Stat::kLuck]);  // 16, above the bard's 12
    EXPECT_EQ(hobbit.stats[Stat::kStrength], start[Stat::kStrength]);
}

// Draws come as age, then the points die of the IQ passed in, 12, a d3, then spell rounds, where
// 1, 1, 1 teaches nothing and 2, 3, 7 teaches entry 3. Maximum points follow spells known per
// level: two at mage level 3 give 2, and priest level 5, with none known, drops from 3 to 0. IQ 14
// comes down to 12.
TEST_F(ClassChangeTest, KnownSpellsStayAndAMageRollsItsFirstOnes) {
    Character& character = Veteran(1);
    character.stats = {9, 14, 10, 9, 9, 7};
    character.spellsKnown[SpellKnownIndex(SpellSchool::kMage, 1, 1)] = -1;
    character.spellsKnown[SpellKnownIndex(SpellSchool::kMage, 3, 1)] = -1;
    character.spellsKnown[SpellKnownIndex(SpellSchool::kMage, 3, 4)] = -1;
    character.spellsKnown[SpellKnownIndex(SpellSchool::kPriest, 2, 2)] = -1;
    character.spellPoints[SpellPointIndex(SpellSchool::kPriest, 5)] = 3;
    character.maxSpellPoints[SpellPointIndex(SpellSchool::kPriest, 5)] = 3;
    game.random.Script(Faces(5, {2}));
    game.random.Script(Faces(12 / 4, {2}));             // the points die of IQ 12
    game.random.Script(Faces(10, {1, 1, 1, 2, 3, 7}));  // spell 3 on the second round

    ASSERT_TRUE(ChangeClass(game, 1, kMage, 12));

    EXPECT_EQ(character.spellPoints[SpellPointIndex(SpellSchool::kMage, 1)], 2 + 1);
    EXPECT_EQ(character.maxSpellPoints[SpellPointIndex(SpellSchool::kMage, 1)], 2 + 1);
    EXPECT_EQ(character.maxSpellPoints[SpellPointIndex(SpellSchool::kMage, 3)], 2);
    EXPECT_EQ(character.spellPoints[SpellPointIndex(SpellSchool::kPriest, 2)], 1);
    EXPECT_EQ(character.maxSpellPoints[SpellPointIndex(SpellSchool::kPriest, 5)], 0);
    EXPECT_NE(character.spellsKnown[SpellKnownIndex(SpellSchool::kMage, 1, 1)], 0);
    EXPECT_EQ(character.spellsKnown[SpellKnownIndex(SpellSchool::kMage, 1, 2)], 0);
    EXPECT_NE(character.spellsKnown[SpellKnownIndex(SpellSchool::kMage, 1, 3)], 0);
    EXPECT_EQ(character.stats[Stat::kWisdom], 12);
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
}

TEST_F(ClassChangeTest, APriestsPointsDieWithoutSidesShowsOne) {
    // IQ 0 and 3 both give a die of 0 sides, which shows 1 on any draw yet still uses one, for 1 +
    // 1 points.
    for (const int spellIq : {0, 3}) {
        Character& character = Veteran(1);
        character.stats = {9, 9, 14, 9, 9, 7};
        game.random.Script(Faces(5, {1}));
        game.random.Script({0.99});                // any draw: the die has no sides
        game.random.Script(Faces(10, {6, 6, 6}));  // every spell at once

        ASSERT_TRUE(ChangeClass(game, 1, kPriest, spellIq));

        EXPECT_EQ(character.maxSpellPoints[SpellPointIndex(SpellSchool::kPriest, 1)], 1 + 1);
        EXPECT_EQ(character.stats[Stat::kFaith], 12);
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
    }
}

// ClassChangeRefusal names only the present class; the choice list still offers it, but
// ChangeClass refuses without changing or saving anything.
TEST_F(ClassChangeTest, ThePresentClassIsRefused) {
    const Character& veteran = Veteran(1);
    EXPECT_EQ(ClassChangeRefusal(veteran, kFighter), kSameClassRefusal);
    EXPECT_EQ(ClassChangeRefusal(veteran, kSamurai), "");
    EXPECT_TRUE(Offers(ClassChangeChoices(game, 1), kFighter));  // listed all the same

    const Roster before = game.roster();
    EXPECT_FALSE(ChangeClass(game, 1, kFighter, 12));
    EXPECT_EQ(game.roster(), before);
    EXPECT_FALSE(Saved());
}

TEST_F(ClassChangeTest, OnlyIdleSoundCharactersRetrainAndOnlyIntoTheirChoices) {
    Veteran(1);
    Veteran(2).conditions = Condition::kPoisoned;
    Veteran(3).floor = 4;
    Veteran(5);
    game.party.number = 1;
    Join(6, "隊員");

    // Slot 2 is poisoned, 3 in the tower, 4 empty and 6 in the town party, so only 1 and 5 remain;
    // those slots, 0, −1, 51, a class too strong for the veteran and the unlisted 64 all fail and
    // leave the roster alone.
    EXPECT_EQ(ClassChangeCandidates(game), (std::vector<int>{1, 5}));
    const Roster before = game.roster();
    for (const int slot : {2, 3, 4, 6, 0, -1, 51})
        EXPECT_FALSE(ChangeClass(game, slot, kSamurai, 12)) << "slot " << slot;
    EXPECT_FALSE(ChangeClass(game, 1, kNinja, 12));  // not strong enough
    EXPECT_FALSE(ChangeClass(game, 1, 64, 12));      // no such class is offered
    EXPECT_EQ(game.roster(), before);
    EXPECT_FALSE(Saved());
}

TEST_F(ClassChangeTest, TheListOffersTheOpenClassesAndAWayOutOrSaysThereAreNone) {
    // With nobody in the roster class change cannot start, which raises the first notice.
    EXPECT_FALSE(MayStartClassChange(game));
    Veteran(1);
    Veteran(2).conditions = Condition::kPoisoned;
    EXPECT_TRUE(MayStartClassChange(game));

    const std::vector<SelectionLine> lines = ClassChangeLines(game, 1);
    ASSERT_FALSE(lines.empty());
    std::vector<std::int32_t> offered;
    // Every line but the last is a class named by its text; the last is the way out.
    for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
        EXPECT_EQ(lines[line].text, ClassName(lines[line].value));
        offered.push_back(lines[line].value);
    }
    EXPECT_TRUE(Offers(offered, kSamurai));
    EXPECT_FALSE(Offers(offered, kNinja));  // not strong enough
    EXPECT_EQ(lines.back().text, "止める");
    EXPECT_EQ(lines.back().value, kStopClassChange);
    // A poisoned character gets no lines, which raises the second notice.
    EXPECT_TRUE(ClassChangeLines(game, 2).empty());  // the poisoned may not retrain

    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{"NOTICE 職業を変える|キャラクターはいません",
                                                    "NOTICE |転職できる職業がありません"}));
}

TEST_F(ClassChangeTest, ChoosingThePresentClassIsRefusedWithoutAQuestion) {
    Veteran(1);
    const Roster before = game.roster();

    // The present class raises the refusal notice before any confirmation is asked.
    EXPECT_FALSE(ChooseNewClass(game, 1, kFighter));

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |同じ職業にはなれませんよ"});
    EXPECT_EQ(game.roster(), before);
    EXPECT_FALSE(Saved());
}

TEST_F(ClassChangeTest, TheChangeIsAskedForAndAnnouncedWhenMade) {
    Veteran(1);
    const Roster before = game.roster();
    ui.AnswerConfirm(false);

    // A declined confirmation leaves roster and save untouched; accepting draws the age d5,
    // announces the new class and saves.
    EXPECT_FALSE(ChooseNewClass(game, 1, kSamurai));
    EXPECT_EQ(game.roster(), before);
    EXPECT_FALSE(Saved());

    ui.AnswerConfirm(true);
    game.random.Script(Faces(5, {1}));

    EXPECT_TRUE(ChooseNewClass(game, 1, kSamurai));
    EXPECT_EQ(ui.Calls(), (std::vector<std::string>{
                              "CONFIRM 転職|ゴローは\n侍に転職しますか？ -> no",
                              "CONFIRM 転職|ゴローは\n侍に転職しますか？ -> yes",
                              "NOTICE |侍に転職しました",
                          }));
    EXPECT_EQ(Reload().roster[1].classBit, kSamurai);
}

// The points die comes from IQ 17, a d4 showing 4, before the mage's requirement lowers IQ to 12,
// for 4 + 1 points.
TEST_F(ClassChangeTest, ANewCasterRollsItsFirstPointsOnItsOwnIqBeforeTheChange) {
    Veteran(1).stats = {9, 17, 10, 9, 9, 7};
    ui.AnswerConfirm(true);
    game.random.Script(Faces(5, {1}));
    game.random.Script(Faces(17 / 4, {4}));  // a d4; the IQ of 12 after the change has a d3
    game.random.Script(Faces(10, {6, 6, 6}));

    ASSERT_TRUE(ChooseNewClass(game, 1, kMage));

    const Character& mage = game.roster()[1];
    EXPECT_EQ(mage.maxSpellPoints[SpellPointIndex(SpellSchool::kMage, 1)], 4 + 1);
    EXPECT_EQ(mage.stats[Stat::kWisdom], 12);
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
}

TEST_F(ClassChangeTest, AClassOutsideTheChoicesIsNeitherAskedNorMade) {
    Veteran(1);
    Veteran(2).floor = 4;
    const Roster before = game.roster();

    // A class the veteran cannot take, a character in the tower and slot 0 all return false before
    // any prompt or notice.
    EXPECT_FALSE(ChooseNewClass(game, 1, kNinja));
    EXPECT_FALSE(ChooseNewClass(game, 2, kSamurai));
    EXPECT_FALSE(ChooseNewClass(game, 0, kSamurai));

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{});
    EXPECT_EQ(game.roster(), before);
}

}  // namespace
}  // namespace zem
