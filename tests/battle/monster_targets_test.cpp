/*
 * Checks how a monster weighs each party member as a target and how it then draws one. The fixture
 * forms six members and keeps its own copy of a monster kind, which the tests change freely.
 * WeightOf asks TargetWeights afresh on each call, so every check sees the state the test has just
 * set. Weights start from a member's place in line and grow with the monster's IQ, which is stored
 * in its wisdom stat. The last tests script the draw and call ChooseMonsterTarget.
 */
#include "battle/monster_targets.h"

#include "battle/party_commands.h"
#include "core/abilities.h"
#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

// A party of six before a monster whose cunning (IQ) a test sets.
class MonsterTargetTest : public testing::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        const char* names[] = {"一", "二", "三", "四", "五", "六"};
        for (const char* name : names)
            Member(name);
        // MonsterKind hands back a reference and it is copied into `monster`, so the tests'
        // changes touch only this copy.
        monster = MonsterKind(3, "ゴブリン");
    }
    // The weight of the member at `position`; -1 when it is no candidate.
    double WeightOf(int position) {
        for (const TargetWeight& candidate : TargetWeights(battle, monster)) {
            if (candidate.position == position)
                return candidate.weight;
        }
        // -1 cannot be a real weight, because the last member in line is a candidate of weight 0.
        return -1;
    }
    Character monster;
};

TEST_F(MonsterTargetTest, OnlyTheFrontRowIsReachedWithoutLongRangeAndNeverTheHiddenOrFallen) {
    At(2)->conditions = Condition::kHiding;
    At(3)->conditions = Condition::kAshes;

    // Base weights fall by one per place, 6 less the position: 5 at 1, 4 at 2, 2 at 4 and 0 at 6.
    EXPECT_EQ(WeightOf(1), 5);
    EXPECT_EQ(WeightOf(2), -1);
    EXPECT_EQ(WeightOf(3), -1);
    EXPECT_EQ(WeightOf(4), -1);

    // Long range opens the back row, positions 4 to 6, while the hidden and ashen members stay
    // out.
    monster.longRange = 1;

    EXPECT_EQ(WeightOf(4), 2);
    EXPECT_EQ(WeightOf(6), 0);
}

TEST_F(MonsterTargetTest, AMemberWhoseExclusionBitsShareAMonstersTypeIsNeverChosen) {
    monster.classBit = 8;
    // 8 | 2 shares bit 8 with the monster's classBit, so member 1 drops out while member 2 keeps
    // its base 4.
    At(1)->targetExclusion = 8 | 2;

    EXPECT_EQ(WeightOf(1), -1);
    EXPECT_EQ(WeightOf(2), 4);
}

TEST_F(MonsterTargetTest, CunningAddsWeightAtEachStepOfIq) {
    const struct {
        const char* what;
        int iq;
        void (*prepare)(Game& game, Character& member);
        double weight;  // of the member in position 1, base 5
    } cases[] = {
        {"asleep, IQ 3", 3, [](Game&, Character& m) { m.conditions = Condition::kAsleep; }, 5},
        {"asleep, IQ 4", 4, [](Game&, Character& m) { m.conditions = Condition::kAsleep; }, 15},
        {"drawing attacks", 0,
         [](Game&, Character& m) { m.abilities[Ability::kDrawsAttacks] = -1; }, 45},
        {"still to act, IQ 8", 8, [](Game&, Character& m) { m.initiative = 4; }, 5},
        {"still to act, IQ 9", 9, [](Game&, Character& m) { m.initiative = 4; }, 8},
        {"casting a level-5 spell, IQ 9", 9,
         [](Game& game, Character& m) {
             game.database.spells.Find(12)->level = 5;
             m.action = ActionCode::kSpell;
             m.spellNumber = 12;
         },
         10},
        // The monster deals up to (1 x 1 + 0) x 1 = 1 a round: half of that beats no hit
        // points at all, a tenth of it does not.
        {"nearly dead, IQ 5", 5, [](Game&, Character& m) { m.hp = 0; }, 5},
        {"nearly dead, IQ 6", 6, [](Game&, Character& m) { m.hp = 0; }, 10},
        {"nearly dead, IQ 8", 8, [](Game&, Character& m) { m.hp = -1; }, 20},
        {"marked, IQ 6", 6, [](Game&, Character& m) { m.conditions = 67108864; }, 25},
        {"magic resistance, IQ 10", 10,
         [](Game&, Character& m) { m.resistances[Resist::kMagic] = 39; }, 5},
        {"magic resistance, IQ 11", 11,
         [](Game&, Character& m) { m.resistances[Resist::kMagic] = 39; }, 8},
        {"physical multiplier, IQ 16", 16,
         [](Game&, Character& m) {
             m.resistances.values.fill(30);
             m.damageMultipliers[Resist::kPhysical] = 2;
         },
         8.2},
        {"physical immunity, IQ 16", 16,
         [](Game&, Character& m) {
             m.resistances.values.fill(30);
             m.resistances[Resist::kPhysical] = 101;
         },
         0},
        {"striking back halves, IQ 17", 17,
         [](Game&, Character& m) {
             m.resistances.values.fill(30);
             m.abilities[Ability::kCounterattack] = -1;
         },
         4},  // (5 + 3) / 2
    };
    // Each case changes only member 1 and the monster's IQ. Asleep adds 10 from IQ 4 but nothing
    // at 3, and a member still to act adds 3 from IQ 9 but nothing at 8.
    for (const auto& c : cases) {
        Character& member = *At(1);
        // The member is copied so it can be put back after the case, and no case's change leaks
        // into the next.
        const Character fresh = member;
        c.prepare(game, member);
        // The monster's IQ is read from its wisdom stat.
        monster.stats[Stat::kWisdom] = static_cast<std::int16_t>(c.iq);
        monster.hp = 1;

        EXPECT_DOUBLE_EQ(WeightOf(1), c.weight) << c.what;
        member = fresh;
    }
}

TEST_F(MonsterTargetTest, AVeryCunningMonsterLooksForEveryWeakResistance) {
    At(1)->resistances.values.fill(30);
    At(1)->resistances[Resist::kMagic] = 0;
    monster.stats[Stat::kWisdom] = 13;

    // With every resistance at 30 and magic at 0, IQ 13 adds nothing. Two resistances of 29 then
    // lift the weight from 5 to 13.
    EXPECT_EQ(WeightOf(1), 5);

    At(1)->resistances[Resist::kBlindness] = 29;
    At(1)->resistances[Resist::kLevelDrain] = 29;

    EXPECT_EQ(WeightOf(1), 13);
}

TEST_F(MonsterTargetTest, TheDrawFallsOnEachMemberInProportionToItsWeight) {
    // Weights 5, 4 and 3 of 12: a draw below 5/12 strikes the first, below 9/12 the second.
    const struct {
        double draw;
        int position;
    } cases[] = {{4.99 / 12, 1}, {5.0 / 12, 2}, {8.99 / 12, 2}, {9.0 / 12, 3}, {0.999, 3}};
    for (const auto& c : cases) {
        Script({c.draw});

        EXPECT_EQ(ChooseMonsterTarget(battle, monster).place, c.position) << c.draw;
    }
}

TEST_F(MonsterTargetTest, NobodyIsChosenWhenEveryWeightIsNothing) {
    // At IQ 16 a physical resistance of -1 brings each front-row weight to 0, leaving the draw
    // nothing to fall on.
    monster.stats[Stat::kWisdom] = 16;
    for (int position = 1; position <= 3; ++position)
        At(position)->resistances[Resist::kPhysical] = -1;

    EXPECT_FALSE(ChooseMonsterTarget(battle, monster));
}

}  // namespace
}  // namespace zem
