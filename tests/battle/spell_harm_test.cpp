// The effect codes that harm: damage, armour, conditions, drain, exorcism, chaos and near death.

#include "core/abilities.h"
#include "tests/battle/spell_fixture.h"

namespace zem {
namespace {

// The one entry each test here redefines before casting.
constexpr int kSpell = 1;

// Three goblins of 50 hit points in group 1 and an orc in group 2 stand against the mage, who
// has points enough for every case of a table.
class SpellHarmTest : public testing::SpellTest {
  protected:
    SpellHarmTest() {
        // 99 points in the mage's school-0, level-1 slot. Three goblins of 50/50 hp stand in group
        // 1 and an orc of 50 hp in group 2.
        Mage().spellPoints[SpellPointIndex(0, 1)] = 99;
        for (int slot = 1; slot <= 3; ++slot)
            Goblin(slot);
        Monster(2, 1, "オーク").hp = 50;
    }

    Character& Goblin(int slot) {
        // Also sets hp and maxHp back to 50, so tests call it again to reset a slot between cases.
        Character& goblin = Monster(1, slot, "ゴブリン" + std::to_string(slot));
        goblin.hp = 50;
        goblin.maxHp = 50;
        return goblin;
    }
    Character& MonsterAt(int group, int slot) { return game.battle.monsterGroups[group][slot]; }

    std::string CastText(const std::string& spell) {
        return "メイジは\n" + spell + "の呪文を唱えた";
    }
};

TEST_F(SpellHarmTest, EachMagicShieldOnTheMonstersCutsTheDamageByAFifth) {
    // Face(10, 10) on 1d10 gives 10 damage, and each magic shield takes off a fifth of that, 2.
    // Shields 0 to 3 give 10, 8, 6 and 4, and the goblin's hp falls to 40, 42, 44 and 46.
    DefineSpell(kSpell, "HOMURA", 2, 1, {1, 10, 0}, Resist::kFire);
    for (std::int16_t shields = 0; shields <= 3; ++shields) {
        game.battle.monsterShields.magic = shields;
        Goblin(1);
        std::vector<double> draws{Face(10, 10)};
        const std::vector<double> through = NotResisted();
        // The damage die comes first, then the two draws that get past resistance.
        draws.insert(draws.end(), through.begin(), through.end());

        const SpellOutcome outcome = Cast(1, kSpell, 1, draws);

        const int damage = 10 - 2 * shields;
        EXPECT_EQ(outcome.texts,
                  std::vector<std::string>{CastText("HOMURA") + "\nゴブリン1は\n" +
                                           std::to_string(damage) + "のダメージをうけた"})
            << shields;
        EXPECT_EQ(MonsterAt(1, 1).hp, 50 - damage) << shields;
    }
}

TEST_F(SpellHarmTest, TheTargetTypeChoosesTheVictims) {
    // With goblin 1 dead, type 1 reaches goblin 2, type 2 the living goblins of group 1, and type
    // 3 every living monster, the orc included. Dice {0, 0, 1} deal a fixed 1 with no die draw,
    // and each victim uses two draws and yields one text.
    MonsterAt(1, 1).conditions = Condition::kDead;
    const struct {
        int targetType;
        std::vector<Fighter> victims;
    } cases[] = {
        {1, {MonsterFighter(game, 1, 2)}},
        {2, {MonsterFighter(game, 1, 2), MonsterFighter(game, 1, 3)}},
        {3, {MonsterFighter(game, 1, 2), MonsterFighter(game, 1, 3), MonsterFighter(game, 2, 1)}},
    };
    for (const auto& c : cases) {
        DefineSpell(kSpell, "HOMURA", 2, c.targetType, {0, 0, 1});
        std::vector<double> draws;
        for (std::size_t i = 0; i < c.victims.size(); ++i)
            draws.insert(draws.end(), {0.99, 0.99});

        const SpellOutcome outcome = Cast(1, kSpell, 1, draws);

        EXPECT_EQ(outcome.victims, c.victims) << c.targetType;
        EXPECT_EQ(outcome.texts.size(), c.victims.size()) << c.targetType;
    }
}

TEST_F(SpellHarmTest, LightningMayShockAndColdMayFreezeAfterAHitThatLands) {
    const struct {
        int element;
        std::int32_t condition;
        std::string text;
    } cases[] = {
        {Resist::kLightning, Condition::kShocked, "感電した"},
        {Resist::kCold, Condition::kFrozen, "凍りついた"},
    };
    for (const auto& c : cases) {
        Goblin(1);
        DefineSpell(kSpell, "BOLT", 2, 1, {0, 0, 4}, c.element);
        // The first two draws pass resistance and the fixed 4 damage lands. The other four decide
        // the shock or freeze, which arrives as a second text entry.
        const std::vector<double> draws{0.99, 0.99, Percent(1), Face(50, 50), 0.99, 0.99};

        const SpellOutcome outcome = Cast(1, kSpell, 1, draws);

        EXPECT_EQ(outcome.texts,
                  (std::vector<std::string>{CastText("BOLT") + "\nゴブリン1は\n4のダメージをうけた",
                                            CastText("BOLT") + "\nゴブリン1は\n" + c.text}))
            << c.element;
        EXPECT_EQ(MonsterAt(1, 1).conditions, c.condition) << c.element;
    }
}

TEST_F(SpellHarmTest, KillingTheLastMonsterEndsTheBattle) {
    // Goblin 1, at 3 hp, is the only monster alive, and the fixed 3 damage kills it. It is listed
    // as fallen, the battle is over, killed becomes 1 and the mage gets one mark.
    for (const int slot : {2, 3})
        MonsterAt(1, slot).conditions = Condition::kDead;
    MonsterAt(2, 1).conditions = Condition::kDead;
    MonsterAt(1, 1).hp = 3;
    DefineSpell(kSpell, "HOMURA", 2, 2, {0, 0, 3});

    const SpellOutcome outcome = Cast(1, kSpell, 1, NotResisted());

    EXPECT_EQ(outcome.fallen, std::vector<Fighter>{MonsterFighter(game, 1, 1)});
    EXPECT_TRUE(outcome.battleOver);
    EXPECT_EQ(game.battle.totals.killed, 1);
    EXPECT_EQ(Mage().marks, 1);
}

TEST_F(SpellHarmTest, ConditionSpellsReachEveryVictimUnlessItsMagicResistanceHolds) {
    const struct {
        int code;
        std::int32_t condition;
        std::string text;
    } cases[] = {
        {15, Condition::kAsleep, "眠らされた"}, {17, Condition::kAfraid, "恐怖に犯された"},
        {18, Condition::kConfused, "混乱した"}, {21, Condition::kCharmed, "魅了された"},
        {23, Condition::kSilenced, "沈黙した"}, {24, Condition::kBlind, "目が見えなくなった"},
    };
    for (const auto& c : cases) {
        for (int slot = 1; slot <= 3; ++slot)
            Goblin(slot);
        // Resistance 50 against the Percent(49) draw below holds, so goblin 3 keeps no condition
        // and gets the resisted text.
        MonsterAt(1, 3).resistances[Resist::kMagic] = 50;
        DefineSpell(kSpell, "NEMURI", c.code, 2);
        const std::vector<double> draws{
            Percent(99), 0.99, 0.99,  // goblin 1: the chance, its own and its magic resistance
            Percent(99), 0.99, 0.99,  // goblin 2
            Percent(99), 0.99, Percent(49)  // goblin 3: its magic resistance holds
        };

        const SpellOutcome outcome = Cast(1, kSpell, 1, draws);

        EXPECT_EQ(MonsterAt(1, 1).conditions, c.condition) << c.code;
        EXPECT_EQ(MonsterAt(1, 2).conditions, c.condition) << c.code;
        EXPECT_EQ(MonsterAt(1, 3).conditions, 0) << c.code;
        EXPECT_EQ(outcome.texts,
                  (std::vector<std::string>{CastText("NEMURI") + "\nゴブリン1は\n" + c.text,
                                            CastText("NEMURI") + "\nゴブリン2は\n" + c.text,
                                            CastText("NEMURI") + "\nゴブリン3は\n抵抗した"}))
            << c.code;
    }
}

TEST_F(SpellHarmTest, LossStrikesOnARollBelow70AndALostMonsterIsGoneAsIfKilled) {
    // Percent(69) strikes and takes two more draws, marking the goblin dead and counting it as
    // killed. Percent(70) misses and uses only its one draw.
    DefineSpell(kSpell, "KESURAM", 33, 1);
    const struct {
        int roll;
        std::int32_t conditions;
        std::int32_t killed;
    } cases[] = {{69, Condition::kDead, 1}, {70, 0, 0}};
    for (const auto& c : cases) {
        Goblin(1);
        // Clears the kill count so each case starts from 0.
        game.battle.totals = {};
        const std::vector<double> draws = c.conditions != 0
                                              ? std::vector<double>{Percent(c.roll), 0.99, 0.99}
                                              : std::vector<double>{Percent(c.roll)};

        Cast(1, kSpell, 1, draws);

        EXPECT_EQ(MonsterAt(1, 1).conditions, c.conditions) << c.roll;
        EXPECT_EQ(game.battle.totals.killed, c.killed) << c.roll;
    }
}

TEST_F(SpellHarmTest, ArmourSpellsOnMonstersAnswerToTheirMagicResistance) {
    // Dice {2, 0, 0} raise the target's AC by 2. Against resistance 50, Percent(50) lets it
    // through and Percent(49) resists. 101 absorbs it and -1 reflects it onto the mage, both
    // without drawing.
    DefineSpell(kSpell, "YURUGA", 4, 1, {2, 0, 0});
    const struct {
        const char* what;
        std::int16_t resistance;
        std::vector<double> draws;
        std::int32_t goblinAc, mageAc;
        std::string text;
    } cases[] = {
        {"not resisted", 50, {Percent(50), 0.99}, 2, 0, "ゴブリン1は\nＡＣが2上がった"},
        {"resisted", 50, {Percent(49)}, 0, 0, "しかし何もおこらなかった"},
        {"absorbed", 101, {}, 0, 0, "しかし何もおこらなかった"},
        {"reflected", -1, {}, 0, 2, "ゴブリン1は\n反射した\nメイジは\nＡＣが2上がった"},
    };
    for (const auto& c : cases) {
        Goblin(1).resistances[Resist::kMagic] = c.resistance;
        Mage().ac = 0;

        const SpellOutcome outcome = Cast(1, kSpell, 1, c.draws);

        EXPECT_EQ(MonsterAt(1, 1).ac, c.goblinAc) << c.what;
        EXPECT_EQ(Mage().ac, c.mageAc) << c.what;
        EXPECT_EQ(outcome.texts, std::vector<std::string>{CastText("YURUGA") + "\n" + c.text})
            << c.what;
    }
}

TEST_F(SpellHarmTest, DrainHurtsTheVictimAndHealsTheCasterUnlessItIsAnAngel) {
    // Two resistance draws, then 2d6. 4 + 4 takes the goblin from 50 to 42 and heals the mage from
    // 20 to 28. 6 + 6 deals 12, but the mage stops at its maximum of 30. A caster of race 256 gets
    // no heal, and dark resistance 30 holds against Percent(29).
    DefineSpell(kSpell, "SUIDARA", 50, 1, {2, 6, 0}, Resist::kDark);
    const struct {
        const char* what;
        std::int16_t darkResistance;
        std::int16_t race;
        std::vector<double> draws;
        std::int32_t goblinHp, mageHp;
        std::string text;
    } cases[] = {
        {"drained",
         0,
         1,
         {0.99, 0.99, Face(4, 6), Face(4, 6)},
         42,
         28,
         "ゴブリン1は\n8のダメージをうけた"},
        {"more than the caster lacks",
         0,
         1,
         {0.99, 0.99, Face(6, 6), Face(6, 6)},
         38,
         30,
         "ゴブリン1は\n12のダメージをうけた"},
        {"an angel caster",
         0,
         256,
         {0.99, 0.99, Face(4, 6), Face(4, 6)},
         42,
         20,
         "ゴブリン1は\n8のダメージをうけた\nメイジは\n吸収できなかった"},
        {"resisted", 30, 1, {0.99, Percent(29)}, 50, 20, "ゴブリン1は\n抵抗した"},
    };
    for (const auto& c : cases) {
        Goblin(1).resistances[Resist::kDark] = c.darkResistance;
        Mage().race = c.race;
        Mage().hp = 20;

        const SpellOutcome outcome = Cast(1, kSpell, 1, c.draws);

        EXPECT_EQ(MonsterAt(1, 1).hp, c.goblinHp) << c.what;
        EXPECT_EQ(Mage().hp, c.mageHp) << c.what;
        EXPECT_EQ(outcome.texts, std::vector<std::string>{CastText("SUIDARA") + "\n" + c.text})
            << c.what;
    }
}

TEST_F(SpellHarmTest, ExorcismDrivesOutTheUndeadAndDemonsWhoseLevelRollIsLower) {
    DefineSpell(kSpell, "HARAELU", 51, 2, {}, Resist::kLight);
    // Class bits 2 and 1024 can be driven out and 1 cannot. One driven out dies and counts as
    // killed.
    Goblin(1).classBit = 2;
    Goblin(2).classBit = 1024;
    Goblin(3).classBit = 1;
    const std::vector<double> draws{
        0.99, 0.99, Face(3, 5), Face(2, 3),  // the undead: its roll is lower
        0.99, 0.99, Face(2, 5), Face(2, 3),  // the demon: a tie is not enough
        0.99, 0.99,                          // the third is neither
    };

    const SpellOutcome outcome = Cast(1, kSpell, 1, draws);

    EXPECT_EQ(outcome.texts,
              (std::vector<std::string>{
                  CastText("HARAELU") + "\nゴブリン1を\n退魔した\nゴブリン1は\n死んだ・・・",
                  CastText("HARAELU") + "\nゴブリン2を\n退魔できなかった",
                  CastText("HARAELU") + "\nゴブリン3を\n退魔できなかった"}));
    EXPECT_EQ(MonsterAt(1, 1).conditions, Condition::kDead);
    EXPECT_EQ(game.battle.totals.killed, 1);
    EXPECT_EQ(outcome.fallen, std::vector<Fighter>{MonsterFighter(game, 1, 1)});
}

TEST_F(SpellHarmTest, ExorcismFailsOnAMonsterThatResists) {
    DefineSpell(kSpell, "HARAELU", 51, 2, {}, Resist::kLight);
    // Light resistance 100 on every goblin, each of which uses a 0.99 and a 0.5 draw, and none is
    // driven out.
    for (int slot = 1; slot <= 3; ++slot) {
        Goblin(slot).classBit = 2;
        MonsterAt(1, slot).resistances[Resist::kLight] = 100;
    }

    const SpellOutcome outcome = Cast(1, kSpell, 1, {0.99, 0.5, 0.99, 0.5, 0.99, 0.5});

    EXPECT_EQ(outcome.texts.front(), CastText("HARAELU") + "\nゴブリン1を\n退魔できなかった");
    EXPECT_EQ(game.battle.totals.killed, 0);
}

TEST_F(SpellHarmTest, ChaosDoesWhatItsD10Says) {
    // After two resistance draws the d10 face decides. Faces 1 to 4 give conditions, 5 sets kDead
    // with a fled text yet killed stays 0, 6 heals to the maximum of 50, and 7, 8 and 10 change
    // nothing.
    DefineSpell(kSpell, "KONTOSA", 55, 1, {}, Resist::kMystic);
    const struct {
        int face;
        std::int32_t conditions;
        std::int32_t hp;
        std::string text;
    } cases[] = {
        {1, Condition::kAsleep, 20, "ゴブリン1は\n眠らされた"},
        {2, Condition::kConfused, 20, "ゴブリン1は\n混乱した"},
        {3, Condition::kBlind, 20, "ゴブリン1は\n目が見えなくなった"},
        {4, Condition::kSilenced, 20, "ゴブリン1は\n沈黙した"},
        {5, Condition::kDead, 20, "ゴブリン1は逃げた・・・"},
        {6, 0, 50, "ゴブリン1は\n全快した"},
        {7, 0, 20, "ゴブリン1は\n何の変化も無い"},
        {8, 0, 20, "ゴブリン1は\n何の変化も無い"},
        {10, 0, 20, "ゴブリン1は\n何の変化も無い"},
    };
    for (const auto& c : cases) {
        // Resets the goblin to 50/50, then lowers it to 20 so the face-6 heal is visible.
        Goblin(1).hp = 20;

        const SpellOutcome outcome = Cast(1, kSpell, 1, {0.99, 0.99, Face(c.face, 10)});

        EXPECT_EQ(MonsterAt(1, 1).conditions, c.conditions) << c.face;
        EXPECT_EQ(MonsterAt(1, 1).hp, c.hp) << c.face;
        EXPECT_EQ(outcome.texts, std::vector<std::string>{CastText("KONTOSA") + "\n" + c.text})
            << c.face;
    }
    EXPECT_EQ(game.battle.totals.killed, 0);
}

TEST_F(SpellHarmTest, ChaosMayStrikeWithTheCastersStrengthOrBeResisted) {
    DefineSpell(kSpell, "KONTOSA", 55, 1, {}, Resist::kMystic);
    Goblin(1).hp = 10;
    // Face 9 deals damage rolled from the caster's strength, and ten 1s make 10, enough to kill
    // the 10-hp goblin and count it.
    std::vector<double> draws{0.99, 0.99, Face(9, 10)};
    draws.insert(draws.end(), 10, Face(1, 10));  // roll(10, 10): the mage's strength is 10

    const SpellOutcome outcome = Cast(1, kSpell, 1, draws);

    EXPECT_EQ(outcome.texts,
              std::vector<std::string>{CastText("KONTOSA") + "\nゴブリン1は\n10のダメージをうけた\n"
                                                             "ゴブリン1は\n死んだ・・・"});
    EXPECT_EQ(game.battle.totals.killed, 1);

    // Magic resistance 101 resists with no draws, so a Cast with an empty script passes the
    // leftover-draw check.
    Goblin(1).resistances[Resist::kMagic] = 101;
    EXPECT_EQ(Cast(1, kSpell, 1).texts,
              std::vector<std::string>{CastText("KONTOSA") + "\nゴブリン1は\n呪文に抵抗した"});
}

TEST_F(SpellHarmTest, NearDeathLeavesOneHitPointOnTheVictimOrTheCaster) {
    // The struck goblin drops to 1 hp. Resistance 40 holds against Percent(39), and -1 reflects
    // the spell so the mage drops to 1 instead.
    DefineSpell(kSpell, "SHIKARA", 63, 1, {}, Resist::kMystic);
    const struct {
        const char* what;
        std::int16_t resistance;
        std::vector<double> draws;
        std::int32_t goblinHp, mageHp;
        std::string text;
    } cases[] = {
        {"struck", 0, {0.99, 0.99}, 1, 20, "ゴブリン1は\n瀕死状態におちいった"},
        {"resisted", 40, {Percent(39)}, 50, 20, "ゴブリン1は\n呪文に抵抗した"},
        {"reflected", -1, {}, 50, 1, "ゴブリン1は\n呪文を反射した"},
    };
    for (const auto& c : cases) {
        Goblin(1).resistances[Resist::kMagic] = c.resistance;
        Mage().hp = 20;

        const SpellOutcome outcome = Cast(1, kSpell, 1, c.draws);

        EXPECT_EQ(MonsterAt(1, 1).hp, c.goblinHp) << c.what;
        EXPECT_EQ(Mage().hp, c.mageHp) << c.what;
        EXPECT_EQ(outcome.texts, std::vector<std::string>{CastText("SHIKARA") + "\n" + c.text})
            << c.what;
    }
}

}  // namespace
}  // namespace zem
