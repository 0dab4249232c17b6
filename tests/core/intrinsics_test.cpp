/*
 * Checks ApplyRaceAndClassIntrinsics: it first returns the battle values to neutral, then sets the
 * base AC, resistances and damage multipliers implied by the race code and the class bit.
 */
#include <gtest/gtest.h>

#include "core/intrinsics.h"

namespace zem {
namespace {

// Every value set before the call stands for a leftover from earlier play. The call zeroes
// regeneration, ninjaMark, the resistances it manages and reserved548, and sets the multipliers
// back to 1. Race 16 with class 1 then settles at base AC 9.
TEST(Intrinsics, BattleValuesReturnToNeutralFirst) {
    Character c;
    c.race = 16;
    c.classBit = 1;
    c.regeneration = 4;
    c.ninjaMark = -1;
    c.resistances[0] = 7;  // not a resistance: untouched
    c.resistances[Resist::kFire] = 50;
    c.resistances[Resist::kLoss] = 50;
    c.damageMultipliers[Resist::kPhysical] = 3.0f;
    c.reserved548 = {2.0f, 3.0f};
    ApplyRaceAndClassIntrinsics(c);
    EXPECT_EQ(c.regeneration, 0);
    EXPECT_EQ(c.ninjaMark, 0);
    EXPECT_EQ(c.resistances[0], 7);
    EXPECT_EQ(c.resistances[Resist::kFire], 0);
    EXPECT_EQ(c.resistances[Resist::kLoss], 0);
    EXPECT_EQ(c.damageMultipliers[Resist::kPhysical], 1.0f);
    EXPECT_EQ(c.damageMultipliers[Resist::kLoss], 1.0f);
    EXPECT_EQ(c.reserved548, (std::array<float, 2>{0.0f, 0.0f}));
    EXPECT_EQ(c.baseAC, 9);
}

// Each row is one race or class effect: race 2 gives AC 12 and magic resistance 3, race 32 gives
// AC 6 and magic 5, and race 256 gives full light and magic resistance. Class 256 adds full fear
// resistance on top of race 1.
TEST(Intrinsics, ByRaceAndClass) {
    const struct {
        std::int32_t race;
        std::int32_t classBit;
        std::int32_t baseAC;
        int resist;
        std::int16_t value;
    } cases[] = {
        {1, 1, 10, Resist::kMagic, 1},         {2, 1, 12, Resist::kMagic, 3},
        {32, 1, 6, Resist::kMagic, 5},         {128, 1, 10, Resist::kDark, 100},
        {256, 1, 9, Resist::kLight, 100},      {256, 1, 9, Resist::kMagic, 100},
        {512, 1, 10, Resist::kConfusion, 100}, {1, 256, 10, Resist::kFear, 100},
    };
    for (const auto& c : cases) {
        Character character;
        character.race = c.race;
        character.classBit = c.classBit;
        ApplyRaceAndClassIntrinsics(character);
        EXPECT_EQ(character.baseAC, c.baseAC) << c.race;
        EXPECT_EQ(character.resistances[c.resist], c.value) << c.race << " " << c.resist;
    }
    // Race and class 1024 take half damage from cold, and the call sets ninjaMark to -1 rather
    // than leaving it at the neutral 0.
    Character silva;
    silva.race = 1024;
    silva.classBit = 1024;
    ApplyRaceAndClassIntrinsics(silva);
    EXPECT_EQ(silva.damageMultipliers[Resist::kCold], 0.5f);
    EXPECT_EQ(silva.ninjaMark, -1);
}

}  // namespace
}  // namespace zem
