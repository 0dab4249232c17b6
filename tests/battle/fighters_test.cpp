/*
 * Tests the Fighter lookups: a party member by marching position, a monster by group and slot, a
 * group's living monsters, and a random able member drawn with retries. An invalid position, group
 * or slot gives a Fighter that tests false, and the random draw skips fallen and hidden members
 * according to the scripted faces.
 */
#include "battle/fighters.h"

#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

class FightersTest : public testing::BattleTest {};

TEST_F(FightersTest, FindsMembersByMarchingOrderAndMonstersByGroupAndSlot) {
    Member("アリス");
    Character& bob = Member("ボブ");
    Character& ogre = Monster(4, 9, "オーガ");

    EXPECT_EQ(At(2).record, &bob);
    EXPECT_EQ(At(2).place, 2);
    EXPECT_FALSE(At(2).IsMonster());
    EXPECT_EQ(MonsterFighter(game, 4, 9).record, &ogre);
    EXPECT_TRUE(MonsterFighter(game, 4, 9).IsMonster());
    // With two members, positions 0 and 3, groups 0 and 5, and slots 0 and 10 all give an empty
    // Fighter, while group 4 slot 9 is found.
    for (const Fighter nobody :
         {At(0), At(3), MonsterFighter(game, 0, 1), MonsterFighter(game, 5, 1),
          MonsterFighter(game, 1, 0), MonsterFighter(game, 1, 10)}) {
        EXPECT_FALSE(nobody) << nobody.group << "/" << nobody.place;
    }
}

TEST_F(FightersTest, LivingMonstersAreTheSlotsNotDeadLowestFirst) {
    Monster(2, 5, "オーガ");
    Monster(2, 2, "オーガ").conditions = Condition::kAsleep;
    Monster(2, 3, "オーガ").conditions = Condition::kDead;

    // Dead slot 3 is left out, but asleep slot 2 still counts as living. Results come in slot
    // order, and FirstLivingMonster gives 0 once none is left.
    EXPECT_EQ(LivingFighters(game, 2),
              (std::vector<Fighter>{MonsterFighter(game, 2, 2), MonsterFighter(game, 2, 5)}));
    EXPECT_EQ(FirstLivingMonster(game.battle, 2), 2);
    EXPECT_TRUE(LivingFighters(game, 1).empty());
    EXPECT_TRUE(LivingFighters(game, 0).empty());
    EXPECT_TRUE(AnyMonsterAlive(game.battle));

    game.battle.monsterGroups[2][2].conditions = Condition::kDead;
    game.battle.monsterGroups[2][5].conditions = Condition::kDead;
    EXPECT_FALSE(AnyMonsterAlive(game.battle));
    EXPECT_EQ(FirstLivingMonster(game.battle, 2), 0);
}

TEST_F(FightersTest, ARandomAbleMemberIsDrawnAgainPastTheFallenAndTheHidden) {
    Member("アリス").conditions = Condition::kDead;
    Member("ボブ").conditions = Condition::kHiding;
    Member("キャロル").conditions = Condition::kAsleep;
    // Face 1 hits the dead member and face 2 the hiding one; face 3 reaches the asleep member, who
    // is accepted, so sleep does not make a member unable here.
    Script({Face(1, 3), Face(2, 3), Face(3, 3)});

    EXPECT_EQ(RandomAbleMember(game), At(3));
}

TEST_F(FightersTest, ARandomAbleMemberGivesUpAfter51Draws) {
    Member("アリス").conditions = Condition::kAshes;
    Member("ボブ");
    // All 51 draws land on the member in ashes, which uses up the attempts and gives an empty
    // Fighter; the next call starts over and finds position 2.
    game.random.Script(std::vector<double>(51, Face(1, 2)));

    EXPECT_FALSE(RandomAbleMember(game));

    Script({Face(2, 2)});
    EXPECT_EQ(RandomAbleMember(game), At(2));
}

TEST_F(FightersTest, AnEmptyPartyHasNoRandomMember) {
    EXPECT_FALSE(RandomAbleMember(game));
    EXPECT_TRUE(PartyFighters(game).empty());
}

}  // namespace
}  // namespace zem
