/*
 * Drives RiseLevel and LearnSpells with scripted random draws, then checks the hit points, swings,
 * stat changes, learnt spells and ninja armour class they produce, along with the notices they
 * show. Each fixture test builds a riser with Riser and queues draws with game.random.Script in
 * the order RiseLevel uses them: one hit-point draw per point of the new level, then one draw per
 * stat, then the spell rolls. The test counts ui.Calls() before the call, so it compares only the
 * notices that call added. The LearnSpells tests use a standalone Character and Random, because
 * that function takes its random source as an argument.
 */
#include "town/level_up.h"

#include "core/abilities.h"
#include "core/full_width.h"
#include "tests/town/town_fixture.h"

namespace zem {
namespace {

// Each class constant is a single bit, so a riser's classBit holds exactly one class in these
// tests.
constexpr std::int32_t kFighter = 1;
constexpr std::int32_t kWizard = 2;
constexpr std::int32_t kCleric = 4;
constexpr std::int32_t kSage = 16;
constexpr std::int32_t kMageAlchemist = 64;
constexpr std::int32_t kValkyrie = 128;
constexpr std::int32_t kSamurai = 256;
constexpr std::int32_t kLord = 512;
constexpr std::int32_t kNinja = 1024;
constexpr std::int32_t kMagicSwordsman = 2048;
constexpr std::int32_t kPriestAlchemist = 4096;

// For a guest under 51 a draw of 0.5 neither lowers nor raises a value.
constexpr double kNoStatChange = 0.5;
// The draw used where every roll should come out at its best, as in the spell rolls the wizard and
// sage rows depend on.
constexpr double kHighest = 0.999;

// Builds a script of `count` identical draws for Random::Script.
std::vector<double> Draws(std::size_t count, double draw) {
    return std::vector<double>(count, draw);
}

// Adds a riser builder, and readers of roster slot 1's spell tables, to the town fixture.
class LevelUpTest : public testing::TownTest {
  protected:
    // A male human fighter of 20 with a thousand hit points, about to rise from `level`.
    Character& Riser(std::int32_t level, std::int32_t classBit = kFighter) {
        // Slot 1 is also the slot MaxPoints and Knows read, so the two must stay in step.
        Character& riser = testing::PutCharacter(game, 1, "アン");
        riser.level = level;
        riser.classBit = classBit;
        riser.sex = 1;
        riser.age = 20;
        riser.hp = riser.maxHp = 1000;
        return riser;
    }
    std::int16_t MaxPoints(int school, int level) const {
        return game.roster()[1].maxSpellPoints[SpellPointIndex(school, level)];
    }
    // Any nonzero entry counts as known; the tests write -1 for a known spell.
    bool Knows(int school, int level, int spell) const {
        return game.roster()[1].spellsKnown[SpellKnownIndex(school, level, spell)] != 0;
    }
};

TEST_F(LevelUpTest, HitPointsGrowByOneOrUpToABetterRoll) {
    struct Case {
        std::int32_t maxHp;
        std::int32_t hp;
        std::int16_t vitality;
        int face;  // of both d18 of a level-2 fighter
        std::int32_t newMaxHp;
        std::int32_t newHp;
        const char* shown;
    };
    // The rolled total replaces the maximum only when it is higher; otherwise the maximum grows by
    // one. Either way hp gains the same amount as maxHp, so 8 becomes 35 when the maximum goes
    // from 10 to 37.
    const Case cases[] = {
        {100, 50, 10, 1, 101, 51, "アンはＬＶが上がった\n最大ＨＰが１ポイントあがった"},
        // 1 + 1 + vitality 10 equals the maximum: still only one more.
        {12, 12, 10, 1, 13, 13, "アンはＬＶが上がった\n最大ＨＰが１ポイントあがった"},
        // 18 + 18 + 1 (vitality 14 adds 1) is 27 above the maximum.
        {10, 8, 14, 18, 37, 35, "アンはＬＶが上がった\n最大ＨＰが２７ポイントあがった"},
    };
    for (const Case& c : cases) {
        Character& riser = Riser(1);
        riser.maxHp = c.maxHp;
        riser.hp = c.hp;
        riser.stats[Stat::kVitality] = c.vitality;
        // Two hit-point draws for the new level 2, then six stat draws that leave every value as
        // it is. The hit-point line is therefore the only notice.
        game.random.Script(Draws(2, Random::FaceDraw(c.face, 18)));
        game.random.Script(Draws(6, kNoStatChange));
        const std::size_t before = ui.Calls().size();

        RiseLevel(game, riser);

        EXPECT_EQ(riser.level, 2);
        EXPECT_EQ(riser.maxHp, c.newMaxHp) << c.shown;
        EXPECT_EQ(riser.hp, c.newHp) << c.shown;
        // The level line and the hit-point line arrive together as one notice.
        ASSERT_EQ(ui.Calls().size(), before + 1);
        EXPECT_EQ(ui.Calls().back(), std::string("NOTICE ＬＶＵＰ|") + c.shown);
    }
}

TEST_F(LevelUpTest, SwingsFollowTheNewLevel) {
    struct Case {
        std::int32_t level;
        bool raisedCap;
        std::int16_t attacks;
    };
    // Each row gives the level before the rise. Level 5 gets 2 attacks. Level 60 gets 10 attacks
    // without the raised cap and 13 with it.
    const Case cases[] = {{4, false, 2}, {59, false, 10}, {59, true, 13}};
    for (const Case& c : cases) {
        Character& riser = Riser(c.level);
        // -1 is the value the tests use for a held ability.
        riser.abilities[Ability::kRaisedSwingCap] = c.raisedCap ? -1 : 0;

        RiseLevel(game, riser);

        EXPECT_EQ(riser.attacks, c.attacks) << c.level << " " << c.raisedCap;
    }
}

TEST_F(LevelUpTest, ValuesRiseAndFallWithinTheirLimits) {
    using Stats = std::array<std::int16_t, 6>;
    // The human race maxima, in the order of riser.stats. A row at these values must stay put even
    // on a high draw.
    const Stats humanMaximum{19, 18, 16, 19, 19, 17};
    struct Case {
        const char* name;
        std::int16_t age;
        Stats stats;
        double draw;
        Stats expected;
        const char* shown;  // "" for no message
    };
    const Case cases[] = {
        {"a high draw raises every value",
         20,
         {10, 10, 10, 10, 10, 10},
         0.95,
         {11, 11, 11, 11, 11, 11},
         "NOTICE "
         "ＬＶＵＰ|力が１ポイント上がった\n知恵が１ポイント上がった\n信仰心が１ポイント上がっ"
         "た\n生命力が１ポイント上がった\n素早さが１ポイント上がった\n運が１ポイント上がった\n"},
        {"a value at its race maximum never rises", 20, humanMaximum, 0.95, humanMaximum, ""},
        {"from 51 a draw below 0.4 lowers every value",
         51,
         {10, 10, 10, 10, 10, 10},
         0.3,
         {9, 9, 9, 9, 9, 9},
         "NOTICE "
         "ＬＶＵＰ|力が１ポイント下がった\n知恵が１ポイント下がった\n信仰心が１ポイント下がっ"
         "た\n生命力が１ポイント下がった\n素早さが１ポイント下がった\n運が１ポイント下がった\n"},
        {"under 51 the same draw changes nothing",
         50,
         {10, 10, 10, 10, 10, 10},
         0.3,
         {10, 10, 10, 10, 10, 10},
         ""},
        {"a value of 0 never drops", 60, {}, 0.0, {}, ""},
    };
    for (const Case& c : cases) {
        Character& riser = Riser(1);
        riser.age = c.age;
        riser.stats = c.stats;
        // Two hit-point draws come before the six stat draws. Every row gets exactly one hit-point
        // notice, and a second notice only when some value changed.
        game.random.Script(Draws(2, 0.0));
        game.random.Script(Draws(6, c.draw));
        const std::size_t before = ui.Calls().size();

        RiseLevel(game, riser);

        EXPECT_EQ(riser.stats, c.expected) << c.name;
        const std::vector<std::string> calls(ui.Calls().begin() + before, ui.Calls().end());
        // When the stat notice is present, it lists each changed value on its own line in stat
        // order.
        ASSERT_EQ(calls.size(), *c.shown ? 2u : 1u) << c.name;
        if (*c.shown) {
            EXPECT_EQ(calls.back(), c.shown) << c.name;
        }
    }
}

TEST_F(LevelUpTest, EachClassStudiesItsSchoolsUpToItsLevel) {
    struct Case {
        const char* name;
        std::int32_t classBit;
        std::int32_t newLevel;
        int mageLevels;
        int priestLevels;
    };
    // Wizards learn up to their level cap and never past mage level 9. The sage rows switch
    // schools as the level rises: priest at 4 and 5, mage at 6 and 7, and priest again at 8.
    const Case cases[] = {
        {"魔導士 at 9 reaches level 5", kWizard, 9, 5, 0},
        {"魔導士 at 2", kWizard, 2, 1, 0},
        {"魔導士 never beyond level 9", kWizard, 21, 9, 0},
        {"僧侶 at 3", kCleric, 3, 0, 2},
        {"ワルキュリア at 6", kValkyrie, 6, 0, 2},
        {"侍 at 9", kSamurai, 9, 3, 0},
        {"魔剣士 at 3", kMagicSwordsman, 3, 1, 0},
        {"ロード at 6", kLord, 6, 0, 2},
        {"賢者 at 4", kSage, 4, 0, 2},
        {"賢者 at 5", kSage, 5, 0, 2},
        {"賢者 at 6", kSage, 6, 2, 0},
        {"賢者 at 7", kSage, 7, 2, 0},
        {"賢者 at 8", kSage, 8, 0, 3},
        {"class 64: no alchemy, then mage spells", kMageAlchemist, 6, 2, 0},
        {"class 4096: no alchemy, then priest spells", kPriestAlchemist, 6, 0, 2},
        {"戦士 learns nothing", kFighter, 9, 0, 0},
    };
    for (const Case& c : cases) {
        // Starts one level below, so RiseLevel lands on newLevel.
        Character& riser = Riser(c.newLevel - 1, c.classBit);
        riser.stats[Stat::kWisdom] = 18;  // a d11 that shows 11
        riser.stats[Stat::kFaith] = 18;
        // newLevel hit-point draws, then six neutral stat draws, then far more top draws than any
        // row needs for its spell rolls.
        game.random.Script(Draws(static_cast<std::size_t>(c.newLevel), 0.0));
        game.random.Script(Draws(6, kNoStatChange));
        game.random.Script(Draws(200, kHighest));
        const std::size_t before = ui.Calls().size();

        RiseLevel(game, riser);

        // Each learnt spell level gets 3 points and its third spell known. Every other level, and
        // all of alchemy, stays at 0.
        for (int level = 1; level <= 9; ++level) {
            EXPECT_EQ(MaxPoints(SpellSchool::kMage, level), level <= c.mageLevels ? 3 : 0)
                << c.name << " mage level " << level;
            EXPECT_EQ(MaxPoints(SpellSchool::kPriest, level), level <= c.priestLevels ? 3 : 0)
                << c.name << " priest level " << level;
            EXPECT_EQ(MaxPoints(SpellSchool::kAlchemy, level), 0) << c.name;
            EXPECT_EQ(Knows(SpellSchool::kMage, level, 3), level <= c.mageLevels) << c.name;
        }
        // Three spells per learnt level, so the sage at 8 reports 9 and the wizard at 9 reports
        // 15.
        const int learnt = 3 * (c.mageLevels + c.priestLevels);
        const std::vector<std::string> calls(ui.Calls().begin() + before, ui.Calls().end());
        if (learnt > 0) {
            ASSERT_EQ(calls.size(), 2u) << c.name;
            EXPECT_EQ(calls.back(),
                      "NOTICE ＬＶＵＰ|" + FullWidthNumber(learnt) + "個の呪文を憶えた")
                << c.name;
        } else {
            EXPECT_EQ(calls.size(), 1u) << c.name;
        }
        // Without this, the draws left over from this row would feed the next row's hit-point
        // dice.
        game.random = Random(1);  // drops the draws the row did not need
    }
}

TEST(LearnSpells, ASpellIsLearntWhenTheSchoolsRollBeatsTheSpellLevel) {
    struct Case {
        const char* name;
        int school;
        int wisdomFace;
        int faithFace;
        int learnt;
    };
    // Wisdom and faith 10 roll a d3 against spell level 1.
    const Case cases[] = {
        {"mage, wisdom above the level", SpellSchool::kMage, 2, 1, 3},
        {"mage, wisdom equal to the level", SpellSchool::kMage, 1, 3, 0},
        {"priest, faith above the level", SpellSchool::kPriest, 1, 2, 3},
        {"priest, faith equal to the level", SpellSchool::kPriest, 3, 1, 0},
        {"alchemy never succeeds", SpellSchool::kAlchemy, 3, 3, 0},
    };
    for (const Case& c : cases) {
        Character student;
        student.stats[Stat::kWisdom] = 10;
        student.stats[Stat::kFaith] = 10;
        Random random(1);
        // Each of the three level-1 spells takes a wisdom draw and then a faith draw, whatever the
        // school. The check on ScriptedDrawsLeft confirms that both are used up.
        for (int spell = 1; spell <= 3; ++spell)
            random.Script({Random::FaceDraw(c.wisdomFace, 3), Random::FaceDraw(c.faithFace, 3)});

        // A spell is learnt when its school's roll is above the spell level. The count is returned
        // and also stored as that level's maximum points.
        EXPECT_EQ(LearnSpells(student, c.school, 1, random), c.learnt) << c.name;

        EXPECT_EQ(random.ScriptedDrawsLeft(), 0u) << c.name;
        EXPECT_EQ(student.maxSpellPoints[SpellPointIndex(c.school, 1)], c.learnt) << c.name;
    }
}

TEST(LearnSpells, PointsStopAtNineAndAKnownSpellIsNotCountedAgain) {
    Character student;
    student.stats[Stat::kWisdom] = 18;
    student.maxSpellPoints[SpellPointIndex(SpellSchool::kMage, 1)] = 8;
    student.spellsKnown[SpellKnownIndex(SpellSchool::kMage, 1, 2)] = -1;
    Random random(1);
    // Two draws for each of the three level-1 spells.
    random.Script(Draws(6, kHighest));

    // Spells 1 and 3 are new; spell 2 was already known, so it is not counted.
    EXPECT_EQ(LearnSpells(student, SpellSchool::kMage, 1, random), 2);

    // Adding the new spells to 8 would pass 9, so the points stop at 9.
    EXPECT_EQ(student.maxSpellPoints[SpellPointIndex(SpellSchool::kMage, 1)], 9);
    for (int spell = 1; spell <= 3; ++spell)
        EXPECT_EQ(student.spellsKnown[SpellKnownIndex(SpellSchool::kMage, 1, spell)], -1) << spell;
}

TEST_F(LevelUpTest, ABareNinjaGetsTheArmourClassOfItsLevel) {
    struct Case {
        const char* name;
        std::int32_t classBit;
        std::int32_t newLevel;
        int slot;  // 0 for none
        std::int16_t flags;
        std::int32_t baseAC;
    };
    // Flags of 0 count as not worn, even with an item in the slot. The rows with flags 1 and 7, in
    // the first and the last slot, keep baseAC at its starting 3. A ninja at 900 is clamped at
    // -255.
    const Case cases[] = {
        {"bare at 9", kNinja, 9, 0, 0, 5},
        {"carrying but not wearing", kNinja, 9, 1, 0, 5},
        {"wearing a weapon", kNinja, 9, 1, 1, 3},
        {"wearing an accessory in the last slot", kNinja, 9, 12, 7, 3},
        {"never below -255", kNinja, 900, 0, 0, -255},
        {"another class keeps its own", kSamurai, 9, 0, 0, 3},
    };
    for (const Case& c : cases) {
        Character& riser = Riser(c.newLevel - 1, c.classBit);
        riser.baseAC = 3;
        if (c.slot != 0) {
            riser.items[c.slot] = 5;
            riser.itemFlags[c.slot] = c.flags;
        }

        RiseLevel(game, riser);

        EXPECT_EQ(riser.baseAC, c.baseAC) << c.name;
    }
}

}  // namespace
}  // namespace zem
