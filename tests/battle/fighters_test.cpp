#include "battle/combatant.h"

#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

class CombatantTest : public testing::BattleTest {};

TEST_F(CombatantTest, FindsMembersByMarchingOrderAndMonstersByGroupAndSlot) {
    Member("アリス");
    Character& bob = Member("ボブ");
    Character& ogre = Monster(4, 9, "オーガ");

    EXPECT_EQ(Find(game, Combatant::Member(2)), &bob);
    EXPECT_EQ(Find(game, Combatant::Monster(4, 9)), &ogre);
    EXPECT_EQ(Locate(game, bob), Combatant::Member(2));
    EXPECT_EQ(Locate(game, ogre), Combatant::Monster(4, 9));
    EXPECT_TRUE(IsMonster(game, ogre));
    EXPECT_FALSE(IsMonster(game, bob));
    for (const Combatant nobody :
         {Combatant::Member(0), Combatant::Member(3), Combatant::Monster(0, 1),
          Combatant::Monster(5, 1), Combatant::Monster(1, 0), Combatant::Monster(1, 10)}) {
        EXPECT_EQ(Find(game, nobody), nullptr) << nobody.group << "/" << nobody.index;
    }
    EXPECT_FALSE(Locate(game, game.roster()[0]).has_value());
}

TEST_F(CombatantTest, LivingMonstersAreTheSlotsNotDeadLowestFirst) {
    Monster(2, 5, "オーガ");
    Monster(2, 2, "オーガ").conditions = Condition::kAsleep;
    Monster(2, 3, "オーガ").conditions = Condition::kDead;

    EXPECT_EQ(LivingMonsters(game, 2),
              (std::vector<Combatant>{Combatant::Monster(2, 2), Combatant::Monster(2, 5)}));
    EXPECT_TRUE(LivingMonsters(game, 1).empty());
    EXPECT_TRUE(LivingMonsters(game, 0).empty());
    EXPECT_TRUE(MonstersRemain(game));

    game.battle.monsterGroups[2][2].conditions = Condition::kDead;
    game.battle.monsterGroups[2][5].conditions = Condition::kDead;
    EXPECT_FALSE(MonstersRemain(game));
}

TEST_F(CombatantTest, ARandomAbleMemberIsDrawnAgainPastTheFallenAndTheHidden) {
    Member("アリス").conditions = Condition::kDead;
    Member("ボブ").conditions = Condition::kHiding;
    Member("キャロル").conditions = Condition::kAsleep;
    game.random.Script({Random::FaceDraw(1, 3), Random::FaceDraw(2, 3), Random::FaceDraw(3, 3)});

    EXPECT_EQ(RandomAbleMember(game), Combatant::Member(3));
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
}

TEST_F(CombatantTest, ARandomAbleMemberGivesUpAfter51Draws) {
    Member("アリス").conditions = Condition::kAshes;
    Member("ボブ");
    game.random.Script(std::vector<double>(51, Random::FaceDraw(1, 2)));
    game.random.Script({Random::FaceDraw(2, 2)});

    EXPECT_EQ(RandomAbleMember(game), std::nullopt);
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 1u);
}

TEST_F(CombatantTest, AnEmptyPartyHasNoRandomMember) {
    EXPECT_EQ(RandomAbleMember(game), std::nullopt);
    EXPECT_TRUE(PartyMembers(game).empty());
}

}  // namespace
}  // namespace zem
