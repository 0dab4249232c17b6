/*
 * Checks which battle positions a member's weapon lets them reach. The fixture adds four members
 * and makes item 50 a kind 1 weapon. Each case puts one item and its flags into the member's slot
 * 1, asks both reach functions, then empties the slot again.
 */
#include "battle/weapon_reach.h"

#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

constexpr int kWeapon = 50;
constexpr std::int16_t kMainHand = 1;

class WeaponReachTest : public testing::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* name : {"一", "二", "三", "四"})
            Member(name);
        game.database.items.Find(kWeapon)->kind = 1;
    }
};

TEST_F(WeaponReachTest, FarGroupsNeedRangeTwoFromTheFrontAndThreeFromTheBack) {
    const struct {
        int position;
        std::int16_t range;
        std::int16_t flags;
        bool reachesFar;
        bool fightsFromRow;
    } cases[] = {
        {3, 1, kMainHand, false, true},
        {3, 2, kMainHand, true, true},
        {3, 3, kMainHand, true, true},
        {4, 1, kMainHand, false, false},
        {4, 2, kMainHand, false, true},
        {4, 3, kMainHand, true, true},
        {3, 3, 2, false, true},  // off hand
        {4, 3, kMainHand | ItemFlag::kUnidentified, false, false},
        {3, 0, 0, false, true},  // bare hands
    };
    for (const auto& c : cases) {
        Character& member = *At(c.position);
        game.database.items.Find(kWeapon)->range = c.range;
        // A zero flags value stands for bare hands, so the slot is left empty instead of holding
        // the weapon with no flags.
        member.items[1] = c.flags != 0 ? kWeapon : 0;
        member.itemFlags[1] = c.flags;

        EXPECT_EQ(ReachesFarGroups(game, member, c.position), c.reachesFar)
            << c.position << " range " << c.range << " flags " << c.flags;
        EXPECT_EQ(ReachesFromPosition(game, member, c.position), c.fightsFromRow)
            << c.position << " range " << c.range << " flags " << c.flags;

        // Emptying the slot stops one case's weapon from carrying over into a later case that uses
        // the same member.
        member.items[1] = 0;
        member.itemFlags[1] = 0;
    }
}

TEST_F(WeaponReachTest, TheLongestOfSeveralMainHandWeaponsCounts) {
    game.database.items.Find(kWeapon)->range = 1;
    ItemDef& bow = *game.database.items.Find(kWeapon + 1);
    bow.kind = 1;
    bow.range = 3;
    Character& member = *At(4);
    member.items[1] = kWeapon;
    member.itemFlags[1] = kMainHand;
    member.items[5] = kWeapon + 1;
    member.itemFlags[5] = kMainHand;

    // The range 3 weapon in slot 5 beats the range 1 weapon in slot 1, so the largest main-hand
    // range counts, not the first one found.
    EXPECT_EQ(MainHandRange(game, member), 3);
}

}  // namespace
}  // namespace zem
