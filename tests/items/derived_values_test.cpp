/*
 * Tests RecomputeDerivedValues, which rebuilds a character's base armour class, regeneration,
 * number of attacks and resistances from its race, class, level, worn items and skills. The
 * fixture holds a bare GameDatabase and a Character; SetUp defines armour, a helmet and boots with
 * armour class and regeneration, and makes the character a level 1 human fighter. Give places an
 * item in a slot with its flags, where 0 leaves it carried. Running the recompute twice gives the
 * same result, because earlier values are replaced, not added to.
 */
#include <gtest/gtest.h>

#include "items/derived_values.h"

namespace zem {
namespace {

// Item numbers; kUnknownItem has no definition in the database.
constexpr int kArmour = 4;
constexpr int kHelmet = 6;
constexpr int kBoots = 7;
constexpr int kUnknownItem = 5000;

// Negative values are added to the race base: 10 - 5 - 1 = 4 for armour and helmet.
constexpr std::int16_t kArmourClass = -5;
constexpr std::int16_t kHelmetClass = -1;
constexpr std::int16_t kArmourRegeneration = 1;
constexpr std::int16_t kBootsRegeneration = 2;

// Skill numbers, used as indexes into the character's abilities.
constexpr int kFearlessSkill = 36;
constexpr int kFrostWardSkill = 54;
constexpr int kRaisedSwingCapSkill = 83;

class DerivedValuesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Define(kArmour, 3, kArmourClass, kArmourRegeneration);
        Define(kHelmet, 6, kHelmetClass, 0);
        Define(kBoots, 5, -2, kBootsRegeneration);
        fighter.race = 1;  // human: base armour class 10
        fighter.classBit = 1;
        fighter.level = 1;
    }

    void Define(int number, std::int16_t kind, std::int16_t armourClass,
                std::int16_t regeneration) {
        // Fills the existing database record for the number with a kind, armour class and
        // regeneration.
        ItemDef& item = *database.items.Find(number);
        item.kind = kind;
        item.armourClass = armourClass;
        item.regeneration = regeneration;
    }

    void Give(int slot, int item, std::int16_t flags) {
        fighter.items[slot] = static_cast<std::int16_t>(item);
        fighter.itemFlags[slot] = flags;
    }

    GameDatabase database;
    Character fighter;
};

TEST_F(DerivedValuesTest, WornItemsAddTheirArmourClassAndRegenerationToTheRaceBase) {
    Give(1, kArmour, 3);
    Give(2, kHelmet, 6 | ItemFlag::kUnidentified);  // worn unidentified: it still protects
    Give(3, kBoots, 0);                             // carried, not worn
    Give(4, kUnknownItem, 5);                       // damaged data: skipped
    // Stale values that the recompute must replace; ac is left as it is.
    fighter.baseAC = 99;
    fighter.regeneration = 40;
    fighter.ac = 7;

    RecomputeDerivedValues(database, fighter);
    // Boots are carried and the unknown item is skipped, so only armour and helmet count: 10 - 5 -
    // 1 = 4.
    EXPECT_EQ(fighter.baseAC, 10 + kArmourClass + kHelmetClass);
    // Only the worn armour regenerates; the helmet's is 0 and the boots are not worn.
    EXPECT_EQ(fighter.regeneration, kArmourRegeneration);
    EXPECT_EQ(fighter.ac, 7);  // the armour class in effect is the status display's

    RecomputeDerivedValues(database, fighter);  // a second run changes nothing
    EXPECT_EQ(fighter.baseAC, 10 + kArmourClass + kHelmetClass);
    EXPECT_EQ(fighter.regeneration, kArmourRegeneration);
}

TEST_F(DerivedValuesTest, SwingsFollowClassLevelAndTheRaisedCap) {
    // A fighter swings once at level 1, 5 times at level 20, and stops at 10 by level 99 unless
    // skill 83 raises the cap to 13.
    const struct {
        std::int32_t level;
        bool raisedCap;
        std::int16_t attacks;
    } cases[] = {{1, false, 1}, {20, false, 5}, {99, false, 10}, {99, true, 13}};
    for (const auto& c : cases) {
        fighter.level = c.level;
        // -1 switches the skill on and 0 off.
        fighter.abilities[kRaisedSwingCapSkill] = c.raisedCap ? -1 : 0;
        RecomputeDerivedValues(database, fighter);
        EXPECT_EQ(fighter.attacks, c.attacks) << c.level << " " << c.raisedCap;
    }
}

TEST_F(DerivedValuesTest, SkillResistancesOutliveTheResetAndOthersDoNot) {
    fighter.abilities[kFearlessSkill] = -1;
    fighter.abilities[kFrostWardSkill] = -1;
    // Fire resistance is cleared to 0 by the recompute, while the two skills bring back fear and
    // freeze at 100.
    fighter.resistances[Resist::kFire] = 50;
    RecomputeDerivedValues(database, fighter);
    EXPECT_EQ(fighter.resistances[Resist::kFear], 100);
    EXPECT_EQ(fighter.resistances[Resist::kFreeze], 100);
    EXPECT_EQ(fighter.resistances[Resist::kFire], 0);

    // With the skills off, the next run leaves their resistances at 0.
    fighter.abilities[kFearlessSkill] = 0;
    fighter.abilities[kFrostWardSkill] = 0;
    RecomputeDerivedValues(database, fighter);
    EXPECT_EQ(fighter.resistances[Resist::kFear], 0);
    EXPECT_EQ(fighter.resistances[Resist::kFreeze], 0);
}

}  // namespace
}  // namespace zem
