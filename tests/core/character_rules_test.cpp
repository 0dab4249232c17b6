/*
 * Tests the character rules against fixed tables and scripted dice: stat limits, level-up stat
 * changes, experience per level, hit point rolls, swings, level drain, healing and damage,
 * conditions and resistance rolls. Random(1) is seeded and then given a script of draws for the
 * rules to take in turn, so each roll in a case is chosen by the test. ScriptedDrawsLeft shows
 * whether every scripted draw was used.
 */
#include <gtest/gtest.h>

#include "core/abilities.h"
#include "core/character_rules.h"
#include "core/code_tables.h"

namespace zem {
namespace {

// These are the sex codes as the rules read them, and StatLimit treats any value other than kMale
// as female.
constexpr std::int16_t kMale = 1;
constexpr std::int16_t kFemale = 2;

TEST(StatLimit, ByRaceSexAndRaising) {
    // The valid races shown are single bits, while race 3, with two bits set, gets 0. Stat 6 also
    // gets 0, since it lies past the six stats. For race 16 the raised limit is the plain one plus
    // 5 (26 to 31), and the female luck limit is one above the male one.
    const struct {
        std::int32_t race;
        int stat;
        bool raised;
        std::int16_t sex;
        std::int16_t limit;
    } cases[] = {
        {16, Stat::kLuck, false, kFemale, 26},    {16, Stat::kLuck, true, kFemale, 31},
        {16, Stat::kLuck, false, kMale, 25},      {1, Stat::kStrength, false, kFemale, 18},
        {1, Stat::kVitality, false, kFemale, 18}, {1, Stat::kAgility, false, kFemale, 20},
        {1, Stat::kWisdom, false, kFemale, 18},   {32, Stat::kWisdom, true, kMale, 26},
        {1024, Stat::kFaith, false, 0, 16},  // any sex but 1 counts as female
        {3, Stat::kLuck, false, kMale, 0},        {1, 6, false, kMale, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatLimit(c.race, c.stat, c.raised, c.sex), c.limit) << c.race << " " << c.stat;
    }
}

TEST(ChangeStatAtLevelUp, FallsRisesOrStays) {
    // A draw below decreaseChance lowers the stat whatever the draw, as 0.9 under 0.95 shows.
    // Otherwise 0.7 leaves the stat and 0.71 raises it. A stat at its limit (17 for a male of race
    // 1) or at 0 stays put and gives no message.
    const struct {
        double draw;
        double decreaseChance;
        std::int16_t before;
        std::int16_t after;
        std::string_view message;
    } cases[] = {
        {0.7, 0.0, 10, 10, ""},
        {0.71, 0.0, 10, 11, "運が１ポイント上がった\n"},
        {0.71, 0.0, 17, 17, ""},  // at the human luck limit
        {0.1, 0.2, 10, 9, "運が１ポイント下がった\n"},
        {0.1, 0.2, 0, 0, ""},
        {0.9, 0.95, 5, 4, "運が１ポイント下がった\n"},
    };
    for (const auto& c : cases) {
        Character character;
        character.race = 1;
        character.sex = kMale;
        character.stats[Stat::kLuck] = c.before;
        Random random(1);
        random.Script({c.draw});
        EXPECT_EQ(ChangeStatAtLevelUp(character, Stat::kLuck, c.decreaseChance, random), c.message)
            << c.draw;
        EXPECT_EQ(character.stats[Stat::kLuck], c.after) << c.draw;
    }
}

TEST(ExperienceForLevel, TablesRulesAboveTwentyAndRaceFactors) {
    // Each level above the rule's start adds a fixed step to a base. Level 60 of class 16 is 40
    // steps of 809404 above 4830932, and level 150 of class 32768 is 130 steps. The race factor
    // then scales the result, and 4013862.835 is rounded to 4013863.
    const struct {
        std::int64_t level;
        std::int32_t classBit;
        std::int32_t race;
        std::int64_t experience;
    } cases[] = {
        {0, 1, 1, 0},
        {1, 1, 2, 1010},
        {1, 1, 1, 1000},
        {20, 2, 1, 4243354},
        {21, 2, 1, 662933 + 4244033},  // the wizard's rule starts from its own base
        {21, 8, 1, 536934 + 4204033},
        {21, 1024, 1, 6 * 813930 + 1794434},  // the ninja counts from level 15
        {60, 16, 1, 40 * 809404 + 4830932},
        {150, 32768, 1, 130 * 812933 + 4745444},
        {4, 256, 4, 13986},     // 14000 x 0.999
        {3, 16, 16, 6513},      // 6500 x 1.002
        {20, 1, 256, 4013863},  // 4034033 x 0.995 = 4013862.835
        {1, 64, 1, 0},          // no such class
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExperienceForLevel(c.level, c.classBit, c.race), c.experience)
            << c.level << " " << c.classBit << " " << c.race;
    }
}

TEST(RollHitPoints, VitalityBonusAndClassDie) {
    const struct {
        std::int16_t vitality;
        int bonus;
    } cases[] = {{13, 13}, {14, 1}, {18, 5}, {3, 3}};
    // The same two scripted draws serve every row, so the rows differ only in vitality.
    for (const auto& c : cases) {
        Random random(1);
        random.Script({Random::FaceDraw(4, 18), Random::FaceDraw(18, 18)});
        EXPECT_EQ(RollHitPoints(2, 1, c.vitality, random), 4 + 18 + c.bonus) << c.vitality;
    }
    EXPECT_EQ(HitPointDie(2), 5);
    EXPECT_EQ(HitPointDie(8192), 11);
    EXPECT_EQ(HitPointDie(512), 15);
    EXPECT_EQ(HitPointDie(256), 13);
}

TEST(Swings, ClassDivisorBonusAndBothCaps) {
    // The fighter rows fit one swing plus one per five levels: level 4 gives 1, 5 gives 2 and 45
    // gives 10, the plain cap. With the raised cap, 60 gives 13 and 99 stops at 13. The class 1024
    // rows start one higher, 2 at level 4 and 3 at level 5, and cap at 12, or 17 when raised.
    const struct {
        std::int32_t classBit;
        std::int32_t level;
        bool raisedCap;
        int swings;
    } cases[] = {
        {1, 4, false, 1},      {1, 5, false, 2},     {16384, 45, false, 10}, {128, 99, false, 10},
        {2048, 60, true, 13},  {8, 99, true, 13},    {2, 6, false, 1},       {16, 7, false, 2},
        {32768, 99, false, 6}, {2, 99, true, 8},     {4, 5, false, 1},       {32, 6, false, 2},
        {8192, 99, false, 7},  {4, 99, true, 9},     {1024, 4, false, 2},    {1024, 5, false, 3},
        {1024, 99, false, 12}, {1024, 99, true, 17}, {256, 55, false, 12},   {256, 99, true, 15},
        {64, 99, false, 10},   {64, 99, true, 12},   {4096, 9, false, 2},    {512, 99, true, 13},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Swings(c.classBit, c.level, c.raisedCap), c.swings)
            << c.classBit << " " << c.level << " " << c.raisedCap;
    }
}

TEST(RecountSwings, RaisedCapAbilityLiftsOnlyTheCap) {
    const struct {
        std::int32_t level;
        bool raisedCap;
        std::int16_t swings;
    } cases[] = {
        {44, false, 9},  {44, true, 9},  {45, false, 10}, {45, true, 10},
        {60, false, 10}, {60, true, 13}, {99, false, 10}, {99, true, 13},
    };
    // Below 60 the raised cap changes nothing; at 60 and above it lets the count reach 13 instead
    // of 10.
    for (const auto& c : cases) {
        Character fighter;
        fighter.classBit = 1;
        fighter.level = c.level;
        fighter.abilities[Ability::kRaisedSwingCap] = c.raisedCap ? -1 : 0;
        RecountSwings(fighter);
        EXPECT_EQ(fighter.attacks, c.swings) << c.level << " " << c.raisedCap;
    }
}

TEST(DrainLevels, NeverBelowLevelOneAndTakesHitPoints) {
    Character fighter;
    fighter.classBit = 1;
    fighter.race = 1;
    fighter.level = 2;
    fighter.experience = 5000;
    fighter.maxHp = 30;
    fighter.hp = 30;
    fighter.stats = {10, 10, 10, 16, 10, 10};
    Random random(1);
    // Three levels drained: each a loss die of vitality + 2 = 18 and six attribute rolls.
    const double keep = Random::FaceDraw(2, 5);
    // The three drains take seven, seven and eight draws. The first loss die shows 6, a fixed loss
    // of 2, so the face 1 of 5 after it is an attribute roll, the only one that is not keep, and
    // strength falls from 10 to 9. The second die shows 3, a loss of 1. The third shows 10, whose
    // 1d5 shows 5 for a loss of 5 + 1 = 6, followed by six kept rolls.
    random.Script({Random::FaceDraw(6, 18),
                   Random::FaceDraw(1, 5),
                   keep,
                   keep,
                   keep,
                   keep,
                   keep,
                   Random::FaceDraw(3, 18),
                   keep,
                   keep,
                   keep,
                   keep,
                   keep,
                   keep,
                   Random::FaceDraw(10, 18),
                   Random::FaceDraw(5, 5),
                   keep,
                   keep,
                   keep,
                   keep,
                   keep,
                   keep});
    // From level 2 a drain of 3 stops at level 1 with no experience, yet all three drains still
    // take their draws, as the empty script shows.
    DrainLevels(fighter, 3, random);
    EXPECT_EQ(random.ScriptedDrawsLeft(), 0u);
    EXPECT_EQ(fighter.level, 1);
    EXPECT_EQ(fighter.experience, 0.0f);
    EXPECT_EQ(fighter.maxHp, 30 - 2 - 1 - 6);  // 6-7 take 2, up to 4 take 1, 10 takes 1d5+1
    // hp ends equal to the new maximum of 21.
    EXPECT_EQ(fighter.hp, fighter.maxHp);
    EXPECT_EQ(fighter.stats[Stat::kStrength], 9);
}

TEST(HealAndDamage, MessagesAndLimits) {
    Character c;
    c.name = "アン";
    c.maxHp = 20;
    c.hp = 5;
    EXPECT_EQ(Heal(c, 10, false), "アンは\n10ポイント回復した");
    EXPECT_EQ(c.hp, 15);
    // With true no message is returned, and healing stops at maxHp: 15 + 10 ends at 20.
    EXPECT_EQ(Heal(c, 10, true), "");
    EXPECT_EQ(c.hp, 20);
    c.hp = 19;
    // Reaching maxHp gives the full-recovery message instead of the amount.
    EXPECT_EQ(Heal(c, 1, false), "アンは\n全快した");

    c.conditions = Condition::kDiseased;
    c.hp = 3;
    // While the character is diseased, healing changes nothing and says so.
    EXPECT_EQ(Heal(c, 10, false), "アンは\n効果がなかった");
    EXPECT_EQ(c.hp, 3);

    EXPECT_EQ(Damage(c, 2, false), "アンは\n2のダメージをうけた");
    EXPECT_EQ(c.hp, 1);
    // Damage past zero stops hp at 0, sets kDead and adds the death line after the damage line.
    EXPECT_EQ(Damage(c, 4, false), "アンは\n4のダメージをうけた\nアンは\n死んだ・・・");
    EXPECT_EQ(c.hp, 0);
    EXPECT_TRUE(c.conditions & Condition::kDead);
    // A dead character takes no further damage.
    EXPECT_EQ(Damage(c, 4, false), "アンは\n効果がなかった");
    EXPECT_EQ(c.hp, 0);
}

TEST(Conditions, EveryMessageAndEffect) {
    const struct {
        int effect;
        std::int32_t bit;
        std::string_view message;
    } cases[] = {
        {15, 1, "は\n眠らされた"},
        {16, 2, "は\n麻痺した"},
        {17, 4, "は\n恐怖に犯された"},
        {18, 8, "は\n混乱した"},
        {19, 16, "は\n凍りついた"},
        {20, 32, "は\n感電した"},
        {21, 64, "は\n魅了された"},
        {22, 128, "は\n毒に犯された"},
        {23, 256, "は\n沈黙した"},
        {24, 512, "は\n目が見えなくなった"},
        {25, 1024, "は\n蝿と化した"},
        {26, 2048, "は\nニンジンと化した"},
        {27, 4096, "は\n病気に冒された"},
        {29, 8192, "は\n石化した"},
        {31, 16384, "は\nくびをはねられた！"},
        {32, 32768, "は\n灰燼と化した！！"},
        {33, 65536, "は\nロストした！！！"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConditionForEffect(c.effect), c.bit) << c.effect;
        // Starting from kHiding shows that AddCondition keeps the bits already set and returns
        // only the text that follows the name.
        std::int32_t conditions = Condition::kHiding;
        EXPECT_EQ(AddCondition(conditions, c.bit), c.message) << c.bit;
        EXPECT_EQ(conditions, Condition::kHiding | c.bit);
    }
    // Effects 15 to 27 give the bits 1 to 4096 in turn, and 29, 31, 32 and 33 give 8192 to 65536.
    // 28 and 30 give no condition.
    for (const int none : {14, 28, 30, 34, 0})
        EXPECT_EQ(ConditionForEffect(none), 0) << none;
    std::int32_t conditions = 0;
    // Hiding is added without a message.
    EXPECT_EQ(AddCondition(conditions, Condition::kHiding), "");
    EXPECT_EQ(conditions, Condition::kHiding);
    conditions = Condition::kPoisoned | Condition::kBlind | Condition::kDead;
    // Clearing removes only the given bits, here leaving kDead, and the message carries no name.
    EXPECT_EQ(ClearConditions(conditions, Condition::kPoisoned | Condition::kBlind), "回復した");
    EXPECT_EQ(conditions, Condition::kDead);
}

TEST(ResistRoll, ImmunityReflectionAndBothRolls) {
    // A first value of 101 or a second of 101 makes the target immune, and a first value of -1
    // reflects, all without drawing. Otherwise a d100 face below the first value resists: 49
    // against 50 does, 50 does not. Failing that, a face below the second value gives the second
    // resistance, and that roll is drawn even when the second value is 0.
    const struct {
        std::int32_t a;
        std::int32_t b;
        std::vector<double> draws;
        int result;
    } cases[] = {
        {101, 0, {}, Resistance::kImmune},
        {-1, 50, {}, Resistance::kReflected},
        {50, 101, {}, Resistance::kImmune},
        {50, 0, {Random::FaceDraw(49, 100)}, Resistance::kResisted},
        {50, 0, {Random::FaceDraw(50, 100), Random::FaceDraw(1, 100)}, Resistance::kNotResisted},
        {0, 30, {Random::FaceDraw(1, 100), Random::FaceDraw(29, 100)}, Resistance::kSecondResisted},
    };
    for (const auto& c : cases) {
        Random random(1);
        random.Script(c.draws);
        EXPECT_EQ(ResistRoll(c.a, c.b, random), c.result) << c.a << " " << c.b;
        // Every scripted draw must be used, so the immune and reflected rows draw nothing and the
        // others draw exactly as many as listed.
        EXPECT_EQ(random.ScriptedDrawsLeft(), 0u);
    }
}

}  // namespace
}  // namespace zem
