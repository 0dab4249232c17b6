/*
 * Checks Random::Dice(count, sides, bonus). Each roll sums count draws and adds the bonus, and the
 * sequence depends only on the seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/random.h"

namespace zem {
namespace {

// Fifty rolls from seed 42 repeat exactly, while seed 43 gives a different sequence.
TEST(Dice, SameSeedSameRolls) {
    Random a(42);
    Random b(42);
    Random c(43);
    std::vector<int> rollsA, rollsB, rollsC;
    for (int i = 0; i < 50; ++i) {
        rollsA.push_back(a.Dice(1, 100, 0));
        rollsB.push_back(b.Dice(1, 100, 0));
        rollsC.push_back(c.Dice(1, 100, 0));
    }
    EXPECT_EQ(rollsA, rollsB);
    EXPECT_NE(rollsA, rollsC);
}

// Two thousand rolls of 1d6 must show all six faces and no other value.
TEST(Dice, EveryFaceAndNothingElse) {
    Random random(7);
    std::set<int> faces;
    for (int i = 0; i < 2000; ++i)
        faces.insert(random.Dice(1, 6, 0));
    EXPECT_EQ(faces, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// 3d4+10 lies between 3+10 = 13 and 12+10 = 22. A zero or negative count rolls nothing and leaves
// only the bonus.
TEST(Dice, SumsCountDrawsAndAddsTheBonus) {
    Random random(9);
    for (int i = 0; i < 500; ++i) {
        const int roll = random.Dice(3, 4, 10);
        EXPECT_GE(roll, 13);
        EXPECT_LE(roll, 22);
    }
    EXPECT_EQ(random.Dice(0, 6, 5), 5);
    EXPECT_EQ(random.Dice(-2, 6, 5), 5);
}

// With zero sides, each draw is floor(u * 0) + 1 = 1, so 4 dice plus 2 give 6.
TEST(Dice, ZeroAndNegativeSidesFollowTheDrawRule) {
    Random random(11);
    EXPECT_EQ(random.Dice(1, 0, 0), 1);
    EXPECT_EQ(random.Dice(4, 0, 2), 6);
    // floor(u * -3) + 1 with u in [0, 1) lies in -2..1.
    for (int i = 0; i < 500; ++i) {
        const int roll = random.Dice(1, -3, 0);
        EXPECT_GE(roll, -2);
        EXPECT_LE(roll, 1);
    }
}

}  // namespace
}  // namespace zem
