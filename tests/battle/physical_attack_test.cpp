/*
 * Checks PhysicalAttack, one side's blow against the other, between a lone hero and a rat with 50
 * hit points. Each test sets abilities, conditions, resistances or a weapon on either side and
 * scripts the random draws in the order the attack takes them. It then checks the battle texts and
 * the hit points and conditions left. For an ordinary blow that order is the number of swings, the
 * damage die, the defender's two resistance rolls and the hit roll; blocking, draining and status
 * touches draw after that. Throughout, an ability is switched on with -1 and off with 0.
 */
#include "battle/physical_attack.h"

#include "core/abilities.h"
#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

// A draw whose value the case does not depend on.
constexpr double kAny = 0.5;

// A level-1 fighter with bare hands against a rat with 50 hit points.
class PhysicalAttackTest : public testing::BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        Member("勇者");
        MonsterKind(1, "ネズミ");
        Place(1, 1, 1);
        Rat().hp = Rat().maxHp = 50;
    }
    Character& Hero() { return *At(1); }
    // A reference into the battle's monster groups, so a test's changes reach the rat that is
    // fought.
    Character& Rat() { return game.battle.monsterGroups[1][1]; }
    Fighter RatFighter() { return MonsterFighter(game, 1, 1); }

    // The hero's bare-handed blow: one swing, the d4, the rat's two resistance rolls, the hit roll
    // showing `roll` (2..101).
    void ScriptBlow(int damageFace, int roll) {
        // The hit roll is one more than its d100 face, so a `roll` of 39 is scripted as face 38
        // and 101 as face 100.
        Script({Face(1, 1), Face(damageFace, 4), kAny, kAny, Face(roll - 1, 100)});
    }
    void HeroStrikes(int weapon = 0) {
        PhysicalAttack(battle, At(1), RatFighter(), weapon, battle.texts);
    }
    void RatStrikes() { PhysicalAttack(battle, RatFighter(), At(1), 0, battle.texts); }
};

TEST_F(PhysicalAttackTest, AHiddenAttackerAlwaysHitsAndComesOutOfHidingWhenTheDefenderLives) {
    Hero().conditions = Condition::kHiding;
    Rat().baseAC = -200;  // no ordinary roll could hit it
    // No hit roll is scripted, because a hidden attacker hits without one even against armour
    // class -200.
    Script({Face(1, 1), Face(3, 4), kAny, kAny});

    HeroStrikes();

    EXPECT_EQ(battle.texts,
              std::vector<std::string>{"勇者の攻撃！！\nネズミに　1あたり3のダメージ"});
    EXPECT_EQ(Rat().hp, 47);
    EXPECT_FALSE(Has(Hero(), Condition::kHiding));
}

TEST_F(PhysicalAttackTest, AHiddenKillerStaysHiddenUnlessItsAgilityRollIsBelowTen) {
    const struct {
        int agilityRoll;
        bool staysHidden;
    } cases[] = {{9, false}, {10, true}};
    for (const auto& c : cases) {
        Hero().conditions = Condition::kHiding;
        // Copying slot 0 of the group over the rat gives each case the same starting record before
        // its hit points drop to 3.
        Rat() = game.battle.monsterGroups[1][0];
        Rat().hp = 3;
        battle.texts.clear();
        // The d4's 3 kills the rat at 3 hit points, and no hit roll is drawn. The last draw is the
        // d10 agility roll that decides hiding after the kill.
        Script({Face(1, 1), Face(3, 4), kAny, kAny, Face(c.agilityRoll, 10)});

        HeroStrikes();

        EXPECT_EQ(battle.texts,
                  (std::vector<std::string>{"勇者の攻撃！！\nネズミに　1あたり3のダメージ",
                                            "ネズミは\n死んだ・・・"}))
            << c.agilityRoll;
        EXPECT_EQ(Has(Hero(), Condition::kHiding), c.staysHidden) << c.agilityRoll;
    }
}

TEST_F(PhysicalAttackTest, TheHitRollMeetsFiftyLessLevelStrengthBonusAndArmourClass) {
    enum Outcome { kHit, kMiss, kFall };
    const struct {
        const char* what;
        int armourClass;  // to hit: 50 - 1 - 0 - armourClass
        int roll;
        bool lucky;
        Outcome outcome;
    } cases[] = {
        {"just below the mark", 10, 38, false, kMiss},
        {"on the mark", 10, 39, false, kHit},
        {"101 is an ordinary roll: below a mark of 102", -53, 101, false, kMiss},
        {"101 is an ordinary roll: on a mark of 101", -52, 101, false, kHit},
        {"100 always hits", -200, 100, false, kHit},
        {"3 and below fall", -200, 3, false, kFall},
        {"3 and below hit with a lucky strike", 200, 3, true, kHit},
        {"4 is an ordinary roll", 10, 4, true, kMiss},
    };
    // With armour class 10 the mark is 50 - 1 - 0 - 10 = 39, so 38 misses and 39 hits. Armour
    // class -53 raises the mark to 102, which a 101 falls below.
    for (const auto& c : cases) {
        Rat().baseAC = c.armourClass;
        // A lucky strike turns a 3 into a hit even against armour class 200, while a 4 stays an
        // ordinary roll.
        Hero().abilities[Ability::kLuckyStrike] = c.lucky ? -1 : 0;
        battle.texts.clear();
        ScriptBlow(1, c.roll);

        HeroStrikes();

        // Indexed by the case's Outcome, so this order must match kHit, kMiss, kFall.
        const std::string said[] = {"勇者の攻撃！！\nネズミに　1あたり1のダメージ",
                                    "勇者の攻撃！！\nネズミに ダメージをあたえられない！",
                                    "勇者の攻撃！！\n勇者は　ころんだ・・・"};
        EXPECT_EQ(battle.texts, std::vector<std::string>{said[c.outcome]}) << c.what;
    }
}

TEST_F(PhysicalAttackTest, ABlindAttackerMissesOnOneInTwoUnlessItFightsBlind) {
    const struct {
        int blindRoll;
        bool fightsBlind;
        bool hits;
    } cases[] = {{1, false, false}, {1, true, true}};
    Rat().baseAC = -200;
    for (const auto& c : cases) {
        Hero().conditions = Condition::kBlind;
        Hero().abilities[Ability::kBlindFighting] = c.fightsBlind ? -1 : 0;
        battle.texts.clear();
        // The fifth draw is the blind roll on a d2. For a blind attacker without the ability, a 1
        // ends the blow as a miss.
        Script({Face(1, 1), Face(2, 4), kAny, kAny, Face(c.blindRoll, 2)});

        HeroStrikes();

        EXPECT_EQ(battle.texts[0], c.hits ? "勇者の攻撃！！\nネズミに　1あたり2のダメージ"
                                          : "勇者の攻撃！！\nネズミに ダメージをあたえられない！")
            << c.fightsBlind;
    }
}

TEST_F(PhysicalAttackTest, ABlindAttackerWhoseBlindRollShowsTwoRollsToHitAsUsual) {
    Hero().conditions = Condition::kBlind;
    Rat().baseAC = 10;
    // A blind roll of 2 is followed by the ordinary hit roll. Face 38 gives 39, the mark against
    // armour class 10, so the blow lands.
    Script({Face(1, 1), Face(2, 4), kAny, kAny, Face(2, 2), Face(38, 100)});

    HeroStrikes();

    EXPECT_EQ(battle.texts[0], "勇者の攻撃！！\nネズミに　1あたり2のダメージ");
}

TEST_F(PhysicalAttackTest, DamageIsMultipliedInTurnAndRoundedWithHalvesToEven) {
    const struct {
        const char* what;
        int die;
        void (*prepare)(Character& hero, Character& rat);
        int damage;
    } cases[] = {
        {"plain", 3, [](Character&, Character&) {}, 3},
        {"an asleep defender takes double", 3,
         [](Character&, Character& rat) { rat.conditions = Condition::kAsleep; }, 6},
        {"a light sleeper does not", 3,
         [](Character&, Character& rat) {
             rat.conditions = Condition::kAsleep;
             rat.abilities[Ability::kLightSleeper] = -1;
         },
         3},
        {"berserk: 3 x 1.5 = 4.5 rounds to 4", 3,
         [](Character& hero, Character&) { hero.abilities[Ability::kBerserk] = -1; }, 4},
        {"berserk: 1 x 1.5 = 1.5 rounds to 2", 1,
         [](Character& hero, Character&) { hero.abilities[Ability::kBerserk] = -1; }, 2},
        {"a berserk defender takes double", 3,
         [](Character&, Character& rat) { rat.abilities[Ability::kBerserk] = -1; }, 6},
        {"fury below an eighth of the hit points", 3,
         [](Character& hero, Character&) {
             hero.abilities[Ability::kDesperateFury] = -1;
             hero.hp = 1;
         },
         4},
        {"no fury at an eighth", 3,
         [](Character& hero, Character&) {
             hero.abilities[Ability::kDesperateFury] = -1;
             hero.hp = 2;
         },
         3},
        {"poison halves and drops the half", 3,
         [](Character& hero, Character&) { hero.conditions = Condition::kPoisoned; }, 1},
        {"not for one who fights poisoned", 3,
         [](Character& hero, Character&) {
             hero.conditions = Condition::kPoisoned;
             hero.abilities[Ability::kFightsPoisoned] = -1;
         },
         3},
        {"the defender's multiplier: 3 x 0.5 = 1.5 rounds to 2", 3,
         [](Character&, Character& rat) { rat.damageMultipliers[Resist::kPhysical] = 0.5f; }, 2},
        {"a hardened hide takes (100 - the attacker's vitality) percent", 4,
         [](Character& hero, Character& rat) {
             rat.abilities[Ability::kHardenedHide] = -1;
             hero.stats[Stat::kVitality] = 75;
         },
         1},
        {"attack reduction halves", 3,
         [](Character&, Character& rat) { rat.conditions = Condition::kDamageReduction; }, 1},
    };
    // Berserk and the defender's multiplier round halves to even, 4.5 to 4 and 1.5 to 2. Poison
    // and damage reduction both take 3 to 1, dropping the half. A hardened hide against vitality
    // 75 leaves 25 percent of 4, which is 1.
    for (const auto& c : cases) {
        // The party is formed anew, so the hero's abilities and conditions start clean in each
        // case.
        game.party.Form({});
        Member("勇者");
        Rat() = game.battle.monsterGroups[1][0];
        Rat().hp = 50;
        c.prepare(Hero(), Rat());
        battle.texts.clear();
        // A hit roll of 100 always hits, so only the damage steps decide the number.
        ScriptBlow(c.die, 100);

        HeroStrikes();

        EXPECT_EQ(battle.texts[0],
                  "勇者の攻撃！！\nネズミに　1あたり" + std::to_string(c.damage) + "のダメージ")
            << c.what;
        // The rat's hit points fall by exactly the damage in the text.
        EXPECT_EQ(Rat().hp, 50 - c.damage) << c.what;
    }
}

TEST_F(PhysicalAttackTest, APowerStrikeOnAnEightRollOfTwoHitsHalfAgainAsHard) {
    const struct {
        int eightRoll;
        int damage;
    } cases[] = {{2, 9}, {3, 6}};  // a die of 3 and 3 for strength 18
    Hero().abilities[Ability::kPowerStrike] = -1;
    Hero().stats[Stat::kStrength] = 18;
    for (const auto& c : cases) {
        Rat().hp = 50;
        battle.texts.clear();
        // The d8 power-strike roll comes right after the damage die. A 2 raises the 6 by half to
        // 9, while a 3 leaves 6.
        Script({Face(1, 1), Face(3, 4), Face(c.eightRoll, 8), kAny, kAny, Face(99, 100)});

        HeroStrikes();

        EXPECT_EQ(Rat().hp, 50 - c.damage) << c.eightRoll;
    }
}

TEST_F(PhysicalAttackTest, ZeroDamageStillCountsAsAHitAndWakesTheDefender) {
    Rat().damageMultipliers[Resist::kPhysical] = 0;
    Rat().conditions = Condition::kAsleep | Condition::kConfused;
    // A multiplier of 0 deals no damage, yet both sleep and confusion are cleared, so the rat's
    // conditions end at 0.
    ScriptBlow(4, 100);

    HeroStrikes();

    EXPECT_EQ(battle.texts,
              std::vector<std::string>{"勇者の攻撃！！\nネズミに　1あたり0のダメージ"});
    EXPECT_EQ(Rat().conditions, 0);
    EXPECT_EQ(Rat().hp, 50);
}

TEST_F(PhysicalAttackTest, ThePhysicalResistanceRollTurnsTheBlowAsideBelowTheResistance) {
    const struct {
        int roll;
        const char* said;
    } cases[] = {
        {39, "勇者の攻撃！！\nネズミは攻撃を無効化した！"},
        {40, "勇者の攻撃！！\nネズミに　1あたり2のダメージ"},
    };
    Rat().resistances[Resist::kPhysical] = 40;
    for (const auto& c : cases) {
        battle.texts.clear();
        // A face below the resistance of 40 turns the blow aside with no further draws. At 40, the
        // second resistance roll and the hit roll follow.
        if (c.roll < 40)
            Script({Face(1, 1), Face(2, 4), Face(c.roll, 100)});
        else
            Script({Face(1, 1), Face(2, 4), Face(c.roll, 100), kAny, Face(99, 100)});

        HeroStrikes();

        EXPECT_EQ(battle.texts, std::vector<std::string>{c.said}) << c.roll;
    }
}

TEST_F(PhysicalAttackTest, ANegativeResistanceSendsTheBlowBackAtTheAttacker) {
    Rat().resistances[Resist::kPhysical] = -1;
    // Only the swing and the die are drawn, since reflection takes no resistance or hit roll. The
    // hero takes the 3 itself and the rat keeps all 50.
    Script({Face(1, 1), Face(3, 4)});

    HeroStrikes();

    EXPECT_EQ(
        battle.texts,
        std::vector<std::string>{
            "勇者の攻撃！！\nネズミは攻撃を反射した！！1あたり\n勇者は\n3のダメージをうけた"});
    EXPECT_EQ(Hero().hp, 17);
    EXPECT_EQ(Rat().hp, 50);
}

TEST_F(PhysicalAttackTest, APowerStrikeIsNeitherReflectedNorAbsorbed) {
    // Against an ordinary blow, -1 would reflect and 101 would absorb. A power strike lands its 3
    // either way.
    const int resistances[] = {-1, 101};
    Hero().abilities[Ability::kPowerStrike] = -1;
    for (const int resistance : resistances) {
        Rat().resistances[Resist::kPhysical] = static_cast<std::int16_t>(resistance);
        Rat().hp = 50;
        battle.texts.clear();
        Script({Face(1, 1), Face(3, 4), Face(99, 100)});

        HeroStrikes();

        EXPECT_EQ(battle.texts[0], "勇者の攻撃！！\nネズミに　1あたり3のダメージ") << resistance;
    }
}

TEST_F(PhysicalAttackTest, AResistanceAboveAHundredAbsorbsTheBlow) {
    Rat().resistances[Resist::kPhysical] = 101;
    Rat().hp = 40;
    Script({Face(1, 1), Face(3, 4)});

    HeroStrikes();

    EXPECT_EQ(battle.texts, std::vector<std::string>{"勇者の攻撃！！\nネズミは攻撃を吸収した！"});
    // Absorbing heals the rat by the blow's damage: 40 + 3 = 43.
    EXPECT_EQ(Rat().hp, 43);
}

TEST_F(PhysicalAttackTest, PhysicalReflectionSendsOneBlowBackAndIsUsedUp) {
    Rat().conditions = Condition::kReflectsPhysical;
    Script({Face(1, 1), Face(2, 4), kAny, kAny});

    HeroStrikes();

    EXPECT_EQ(battle.texts[0],
              "勇者の攻撃！！\nネズミは攻撃を反射した！！1あたり\n勇者は\n2のダメージをうけた");
    // The condition is cleared, so the next blow meets no reflection.
    EXPECT_FALSE(Has(Rat(), Condition::kReflectsPhysical));
}

TEST_F(PhysicalAttackTest, ASlayerWeaponStrikesTwiceAsHardAndPassesResistanceButNotReflection) {
    ItemDef& sword = *game.database.items.Find(10);
    sword.kind = 1;
    sword.name = "獣殺し";
    sword.damageDice = {1, 6, 0};
    sword.slayerBits = 1;
    // The sword's slayerBits 1 matches this classBit 1, which doubles the d6's 4 to 8.
    Rat().classBit = 1;
    Rat().resistances[Resist::kPhysical] = 100;
    // No resistance rolls are scripted, because the slayer passes the physical resistance of 100
    // straight to the hit roll.
    Script({Face(1, 1), Face(4, 6), Face(99, 100)});

    HeroStrikes(10);

    EXPECT_EQ(battle.texts[0], "勇者の攻撃！！\nネズミに　1あたり8のダメージ");

    Rat().conditions = Condition::kReflectsPhysical;
    battle.texts.clear();
    // Reflection still applies and sends the doubled 8 back at the hero.
    Script({Face(1, 1), Face(4, 6)});

    HeroStrikes(10);

    EXPECT_EQ(battle.texts[0],
              "勇者の攻撃！！\nネズミは攻撃を反射した！！1あたり\n勇者は\n8のダメージをうけた");
}

TEST_F(PhysicalAttackTest, ABlockCatchesTheBlowWhenTheAttackersAgilityRollIsAboveThirteen) {
    const struct {
        int agilityRoll;
        const char* said;
    } cases[] = {
        {14, "勇者の攻撃！！\nネズミは攻撃を受け止めた！"},
        {13, "勇者の攻撃！！\nネズミに　1あたり2のダメージ"},
    };
    Rat().abilities[Ability::kBlocking] = -1;
    Hero().stats[Stat::kAgility] = 20;
    for (const auto& c : cases) {
        battle.texts.clear();
        // The attacker's agility roll follows the hit roll. Above 13 the rat catches the blow, and
        // at 13 the damage lands.
        Script({Face(1, 1), Face(2, 4), kAny, kAny, Face(99, 100), Face(c.agilityRoll, 20)});

        HeroStrikes();

        EXPECT_EQ(battle.texts, std::vector<std::string>{c.said}) << c.agilityRoll;
    }
}

TEST_F(PhysicalAttackTest, AWeaponsDrainChanceGivesTheAttackerASixthOfTheDamage) {
    ItemDef& blade = *game.database.items.Find(11);
    blade.kind = 1;
    // 1d1 + 11 always deals 12, and the drain gives the hero a sixth of it, 12 / 6 = 2, taking it
    // from 10 to 12.
    blade.damageDice = {1, 1, 11};
    blade.effectChances[Resist::kDrain] = 30;
    const struct {
        int roll;
        int heroHp;
    } cases[] = {{29, 12}, {30, 10}};
    for (const auto& c : cases) {
        Hero().hp = 10;
        Rat().hp = 50;
        battle.texts.clear();
        // The swing, the blade's die, the two resistance rolls, the hit roll, then the drain:
        // the rat's two resistance rolls and the chance.
        Script({Face(1, 1), Face(1, 1), kAny, kAny, Face(99, 100), kAny, kAny, Face(c.roll, 100)});

        HeroStrikes(11);

        EXPECT_EQ(Hero().hp, c.heroHp) << c.roll;
        // The drain text appears only when the d100 face is below the chance of 30.
        EXPECT_EQ(battle.texts[0].ends_with("勇者は\nＨＰを吸収した"), c.roll < 30) << c.roll;
    }
}

TEST_F(PhysicalAttackTest, StatusProtectionLetsTheDamageThroughButNothingAfterIt) {
    Rat().effectChances[Resist::kSleep] = 100;
    // A sleep chance of 100 would always take effect. Protection stops it, so only the damage text
    // is said and the hero's conditions stay as they were.
    Hero().conditions = Condition::kProtectedFromConditions;
    Script({Face(1, 1), Face(1, 1), kAny, kAny, Face(99, 100)});

    RatStrikes();

    EXPECT_EQ(battle.texts,
              std::vector<std::string>{"ネズミの攻撃！！\n勇者に　1あたり1のダメージ"});
    EXPECT_EQ(Hero().conditions, Condition::kProtectedFromConditions);
}

TEST_F(PhysicalAttackTest, AMonstersTouchPutsToSleepBelowItsChanceUnlessLuckOrResistanceHolds) {
    const struct {
        const char* what;
        std::vector<double> effectDraws;
        bool asleep;
        const char* line;
    } cases[] = {
        {"the chance fails", {Face(50, 100)}, false, ""},
        {"luck holds", {Face(49, 100), Face(9, 50)}, false, "\n勇者は\n抵抗した"},
        {"nothing holds", {Face(49, 100), Face(10, 50), kAny, kAny}, true, "\n勇者は\n眠らされた"},
    };
    Rat().effectChances[Resist::kSleep] = 50;
    for (const auto& c : cases) {
        Hero().conditions = 0;
        battle.texts.clear();
        Script({Face(1, 1), Face(1, 1), kAny, kAny, Face(99, 100)});
        // The sleep draws follow the blow's. First comes the chance on a d100, where 50 fails a
        // chance of 50. Then a luck roll on a d50 resists at 9 but not at 10, and two resistance
        // rolls follow.
        game.random.Script(c.effectDraws);

        RatStrikes();

        EXPECT_EQ(battle.texts[0],
                  std::string("ネズミの攻撃！！\n勇者に　1あたり1のダメージ") + c.line)
            << c.what;
        EXPECT_EQ(Has(Hero(), Condition::kAsleep), c.asleep) << c.what;
    }
}

TEST_F(PhysicalAttackTest, AMonsterBeheadsBelowItsDeathChanceUnlessTheVictimIsWarded) {
    const struct {
        const char* what;
        int roll;
        int ability;  // 0 for none
        std::int32_t ward;
        bool beheaded;
    } cases[] = {
        {"below the chance", 19, 0, 0, true},
        {"at the chance", 20, 0, 0, false},
        {"a neck guard", 19, Ability::kNeckGuard, 0, false},
        {"no neck", 19, Ability::kNoNeck, 0, false},
        {"warded by a spell", 0, 0, Condition::kWardedFromBeheading, false},
    };
    Rat().effectChances[Resist::kCritical] = 20;
    for (const auto& c : cases) {
        Hero().conditions = c.ward;
        Hero().hp = 20;
        // Abilities are cleared so a neck ability from an earlier case does not carry over.
        Hero().abilities.fill(0);
        if (c.ability != 0)
            Hero().abilities[c.ability] = -1;
        battle.texts.clear();
        Script({Face(1, 1), Face(1, 1), kAny, kAny, Face(99, 100)});
        // The beheading roll is drawn only without a spell ward. The two extra resistance rolls
        // are drawn only when neither the roll nor a neck ability stops the beheading.
        if (c.roll != 0)
            Script({Face(c.roll, 100)});
        if (c.roll < 20 && c.ability == 0 && c.ward == 0)
            Script({kAny, kAny});

        RatStrikes();

        EXPECT_EQ(IsDead(Hero()), c.beheaded) << c.what;
        // A beheading adds the death line as a second text.
        EXPECT_EQ(battle.texts.size(), c.beheaded ? 2u : 1u) << c.what;
        if (c.beheaded) {
            EXPECT_EQ(battle.texts[0],
                      "ネズミの攻撃！！\n勇者に　1あたり1のダメージ\n勇者は\nくびをはねられた！");
            EXPECT_EQ(battle.texts[1], "勇者は\n死んだ・・・");
        }
    }
}

TEST_F(PhysicalAttackTest, ALevelDrainTakesAsManyLevelsAsTheAttackHadHits) {
    Rat().effectChances[Resist::kLevelDrain] = 50;
    Rat().attacks = 2;
    Hero().level = 5;
    Hero().hp = Hero().maxHp = 100;
    // Two hits of 1 each; the drain chance, the resistance rolls; then the hit points each lost
    // level takes (a loss die and six attribute dice).
    Script(
        {Face(2, 2), Face(1, 1), Face(1, 1), kAny, kAny, Face(99, 100), Face(49, 100), kAny, kAny});
    Script({Face(1, 11), 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, Face(1, 11), 0.9, 0.9, 0.9, 0.9, 0.9, 0.9});

    RatStrikes();

    // One level is lost per hit, so two hits take the hero from 5 to 3.
    EXPECT_EQ(Hero().level, 3);
    EXPECT_EQ(battle.texts[0],
              "ネズミの攻撃！！\n勇者に　2あたり2のダメージ\n勇者は\nレベルを下げられた！");
}

TEST_F(PhysicalAttackTest, TheTrainedStrikeCriticallyBelowARollOfTheirLevelAndBareHands) {
    const struct {
        const char* what;
        bool bareHandedKill;
        std::vector<double> draws;
        bool killed;
    } cases[] = {
        // Level 10 with nothing equipped: c = 1d32 + 1, and a 1d100 + 1 below it kills.
        {"just below", false, {kAny, kAny, Face(20, 32), Face(19, 100)}, true},
        {"at", false, {kAny, kAny, Face(20, 32), Face(20, 100)}, false},
        // Bare-handed killers need no roll for c: it is 100.
        {"a bare-handed killer below 100", true, {kAny, kAny, Face(98, 100)}, true},
        {"a bare-handed killer at 100", true, {kAny, kAny, Face(99, 100)}, false},
    };
    for (const auto& c : cases) {
        Hero().level = 10;
        Hero().abilities.fill(0);
        Hero().abilities[Ability::kCriticalHits] = -1;
        Hero().abilities[Ability::kBareHandedKill] = c.bareHandedKill ? -1 : 0;
        // The count is reset so the check below sees this case's kills alone.
        Hero().criticalKills = 0;
        Rat() = game.battle.monsterGroups[1][0];
        Rat().hp = 50;
        battle.texts.clear();
        ScriptBlow(1, 100);
        // The critical draws come after the blow's hit roll of 100. For the level-10 hero, face 20
        // of 32 makes c 21, and a d100 face of 19 gives 20, which is below it.
        game.random.Script(c.draws);

        HeroStrikes();

        EXPECT_EQ(IsDead(Rat()), c.killed) << c.what;
        EXPECT_EQ(Hero().criticalKills, c.killed ? 1 : 0) << c.what;
    }
}

TEST_F(PhysicalAttackTest, AKillerWithAbility88TakesTheMonstersExperienceForItself) {
    Hero().abilities[Ability::kTakesExperience] = -1;
    Rat().hp = 1;
    Rat().experience = 40;
    ScriptBlow(1, 100);

    HeroStrikes();

    // The experience goes to the hero and the battle total stays at 0. The kill still counts in
    // the totals, in the save's count for kind 1 and in the hero's marks.
    EXPECT_EQ(Hero().experience, 40);
    EXPECT_EQ(game.battle.totals.experience, 0);
    EXPECT_EQ(game.battle.totals.levels, 1);
    EXPECT_EQ(game.battle.totals.killed, 1);
    EXPECT_EQ(game.save.monsterKills[1], 1);
    EXPECT_EQ(Hero().marks, 1);
}

}  // namespace
}  // namespace zem
