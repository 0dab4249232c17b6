#include "battle/inflicted_effects.h"

#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

class InflictedEffectsTest : public testing::BattleTest {
  protected:
    InflictedEffectsTest() : target(Member("アリス")) {}

    std::string Inflict(const Affliction& affliction, const std::vector<double>& draws) {
        game.random.Script(draws);
        std::string message =
            InflictEffect(game, "呪いの声", target, affliction, nullptr, problems);
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
        return message;
    }

    Character& target;
};

TEST_F(InflictedEffectsTest, TheChanceDieMustShowLessThanTheChance) {
    const struct {
        int face;
        std::string message;
        std::int32_t conditions;
    } cases[] = {
        {69, "呪いの声\nアリスは\n眠らされた", Condition::kAsleep},
        {70, "", 0},
    };
    for (const auto& c : cases) {
        target.conditions = 0;
        const std::vector<double> draws =
            c.conditions != 0 ? std::vector<double>{Percent(c.face), Percent(1), Percent(1)}
                              : std::vector<double>{Percent(c.face)};

        EXPECT_EQ(Inflict({Resist::kSleep, 70, false, 0}, draws), c.message) << c.face;
        EXPECT_EQ(target.conditions, c.conditions) << c.face;
    }
}

TEST_F(InflictedEffectsTest, LuckShakesItOffWhenTheLuckDieShowsLessThanTheLuck) {
    target.stats[Stat::kLuck] = 20;
    const struct {
        int luckFace;
        std::string message;
    } cases[] = {
        {19, "呪いの声\nアリスは\n抵抗した"},
        {20, "呪いの声\nアリスは\n恐怖に犯された"},
    };
    for (const auto& c : cases) {
        target.conditions = 0;
        const double luck = Random::FaceDraw(c.luckFace, 50);
        const std::vector<double> draws = c.luckFace < 20
                                              ? std::vector<double>{Percent(1), luck}
                                              : std::vector<double>{Percent(1), luck, 0.0, 0.0};

        EXPECT_EQ(Inflict({Resist::kFear, 100, true, 0}, draws), c.message) << c.luckFace;
    }
}

TEST_F(InflictedEffectsTest, EitherResistanceStopsIt) {
    target.resistances[Resist::kSilence] = 30;
    target.resistances[Resist::kMagic] = 40;
    const struct {
        const char* what;
        std::vector<double> resistanceDraws;
        std::string message;
    } cases[] = {
        {"the effect's own resistance", {Percent(29)}, "呪いの声\nアリスは\n抵抗した"},
        {"the second resistance", {Percent(30), Percent(39)}, "呪いの声\nアリスは\n抵抗した"},
        {"neither", {Percent(30), Percent(40)}, "呪いの声\nアリスは\n沈黙した"},
    };
    for (const auto& c : cases) {
        target.conditions = 0;
        std::vector<double> draws{Percent(1)};
        draws.insert(draws.end(), c.resistanceDraws.begin(), c.resistanceDraws.end());

        EXPECT_EQ(Inflict({Resist::kSilence, 100, false, Resist::kMagic}, draws), c.message)
            << c.what;
    }
}

TEST_F(InflictedEffectsTest, StatusProtectionResistsAfterTheRolls) {
    target.conditions = Condition::kProtectedFromConditions;

    EXPECT_EQ(Inflict({Resist::kConfusion, 100, false, 0}, {Percent(1), 0.0, 0.0}),
              "呪いの声\nアリスは\n抵抗した");
    EXPECT_EQ(target.conditions, Condition::kProtectedFromConditions);
}

TEST_F(InflictedEffectsTest, SparesTheFallenAndTheHiddenWithoutADie) {
    for (const std::int32_t condition :
         {Condition::kDead, Condition::kAshes, Condition::kLost, Condition::kHiding}) {
        target.conditions = condition;

        EXPECT_EQ(Inflict({Resist::kSleep, 100, false, 0}, {}), "") << condition;
        EXPECT_EQ(target.conditions, condition);
    }
}

TEST_F(InflictedEffectsTest, DeathKillsAMemberAndAMonsterByItsOwnRule) {
    Character& ogre = Monster(1, 1, "オーガ");
    const std::vector<double> draws{Percent(1), 0.0, 0.0};

    EXPECT_EQ(Inflict({Resist::kCritical, 100, false, 0}, draws),
              "呪いの声\nアリスは\n死んだ・・・");
    EXPECT_EQ(target.conditions, Condition::kDead);
    EXPECT_EQ(target.hp, 0);

    game.random.Script(draws);
    EXPECT_EQ(InflictEffect(game, "呪いの声", ogre, {Resist::kCritical, 100, false, 0}, &target,
                            problems),
              "呪いの声\nオーガは\n死んだ・・・");
    EXPECT_EQ(game.battle.totals.killed, 1);
    EXPECT_EQ(target.marks, 1);
}

TEST_F(InflictedEffectsTest, AnEffectWithoutAConditionIsDescribedAndDoesNothing) {
    for (const int effect : {0, 14, Resist::kDrain, Resist::kLevelDrain, 34}) {
        EXPECT_EQ(Inflict({effect, 100, false, 0}, {}), "") << effect;
    }
    EXPECT_EQ(problems.problems.size(), 5u);
    EXPECT_EQ(target.conditions, 0);
}

TEST_F(InflictedEffectsTest, ASecondIndexOutsideTheTableIsDescribedAndLeftOut) {
    EXPECT_EQ(Inflict({Resist::kBlindness, 100, false, 40}, {Percent(1), 0.0, 0.0}),
              "呪いの声\nアリスは\n目が見えなくなった");
    EXPECT_EQ(problems.problems.size(), 1u);
}

}  // namespace
}  // namespace zem
