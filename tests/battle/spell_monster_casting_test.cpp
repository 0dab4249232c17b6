/*
 * Tests CastMonsterSpell, which makes a monster pick one spell of a school and level, announce it
 * and apply its effect to the party or to the monsters' side. The helpers make dragon 1 of group 1
 * cast at school 0 and level 3. CastByDragon prepends the Face(1, 1) draw that picks the single
 * candidate, so the listed draws start with the effect's own. A party seal roll comes before the
 * pick. After a spell on the party, members with kSpellCounter may strike back at the caster.
 * Every helper checks that all scripted draws were taken, so the draw lists record the order of
 * rolls.
 */
#include "battle/spell_monster_casting.h"

#include "core/abilities.h"
#include "tests/battle/spell_fixture.h"

namespace zem {
namespace {

constexpr int kSpell = 10;
constexpr std::int16_t kLevel = 3;

// Two dragons of group 1 cast level-3 mage spells at the mage and the priest. The first dragon
// absorbs every blow, so a strike-back at it is two dice (its swings and its damage) and one text.
class MonsterCastingTest : public testing::SpellTest {
  protected:
    // Dragon 2 starts at 10 of 60 hp so group healing shows on it. The slime in group 2 checks
    // that group effects stay in group 1.
    MonsterCastingTest() {
        Dragon(1).hp = 40;
        Dragon(1).resistances[Resist::kPhysical] = 101;
        Dragon(2).hp = 10;
        Monster(2, 1, "スライム");
    }

    // Names the dragon and sets maxHp only on first use, so later calls keep any hp a test has
    // set; maxHp 60 is what the full heal reaches.
    Character& Dragon(int slot) {
        Character& dragon = game.battle.monsterGroups[1][slot];
        if (dragon.name.empty()) {
            Monster(1, slot, "ドラゴン");
            dragon.maxHp = 60;
        }
        return dragon;
    }

    // The only level-3 spell monsters may cast.
    SpellDef& DefineMonsterSpell(int effect, int targetType, std::array<std::int16_t, 3> dice = {},
                                 int element = 0) {
        // Every call writes entry kSpell, so a later call in the same test redefines the one
        // candidate.
        SpellDef& spell = DefineSpell(kSpell, "MAHOU", effect, targetType, dice, element);
        spell.level = kLevel;
        return spell;
    }

    // Dragon 1 casts; the draws after the pick of the one candidate.
    SpellOutcome CastByDragon(const std::vector<double>& draws) {
        std::vector<double> all{Face(1, 1)};
        all.insert(all.end(), draws.begin(), draws.end());
        return CastByDragonWith(all);
    }
    SpellOutcome CastByDragonWith(const std::vector<double>& draws) {
        game.random.Script(draws);
        SpellOutcome outcome = CastMonsterSpell(battle, MonsterFighter(game, 1, 1), 0, kLevel);
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u) << "draws left unused";
        return outcome;
    }

    const std::string kCastText = "ドラゴンは\nMAHOUの呪文を唱えた";
    static std::vector<std::string> StrikeBackTexts(const std::string& name) {
        return {name + "は反撃にでた", name + "の攻撃！！\nドラゴンは攻撃を吸収した！"};
    }
    // The texts after the spell's own `count`.
    static std::vector<std::string> After(const SpellOutcome& outcome, std::size_t count) {
        // Skips the first count texts, which belong to the spell itself, leaving only strike-back
        // lines.
        return {outcome.texts.begin() + static_cast<std::ptrdiff_t>(count), outcome.texts.end()};
    }
};

TEST_F(MonsterCastingTest, APartyMembersSealHoldsWhenItsLuckDieShowsExactly5) {
    // Only the priest holds the seal, and Face(face, 10) is its roll. A 5 alone seals, and then no
    // pick is drawn. A 4 or 6 lets the dragon pick and raise the monsters' magic shield.
    DefineMonsterSpell(46, 0);
    Priest().abilities[Ability::kSpellSeal] = -1;
    const struct {
        int face;
        bool sealed;
    } cases[] = {{4, false}, {5, true}, {6, false}};
    for (const auto& c : cases) {
        // The shield is reset so each pass shows its own cast.
        game.battle.monsterShields = {};
        std::vector<double> draws{Face(c.face, 10)};
        if (!c.sealed)
            draws.push_back(Face(1, 1));

        const SpellOutcome outcome = CastByDragonWith(draws);

        EXPECT_EQ(outcome.cast, !c.sealed) << c.face;
        EXPECT_EQ(game.battle.monsterShields.magic, c.sealed ? 0 : 1) << c.face;
        if (c.sealed) {
            EXPECT_EQ(outcome.texts,
                      std::vector<std::string>{"ドラゴンの呪文は\nワルプルギスの夜に封じられた"});
        }
    }
}

TEST_F(MonsterCastingTest, TheSpellIsPickedAmongSpells1To81OfTheSchoolAndLevelThatMonstersCast) {
    DefineMonsterSpell(46, 0);
    // Entry 11 drops out once its flags are kInBattle alone, entry 12 by its school and entry 82
    // by lying past 81. Entries 10 and 13 remain, and Face(2, 2) picks the second, IKIFUSA, whose
    // effect raises the monsters' breath shield.
    DefineSpell(11, "NOTMINE", 46, 0).level = kLevel;
    game.database.spells.Records()[11].flags = SpellFlag::kInBattle;
    DefineSpell(12, "PRIEST", 46, 0).level = kLevel;
    game.database.spells.Records()[12].school = 1;
    DefineSpell(13, "IKIFUSA", 47, 0).level = kLevel;
    DefineSpell(82, "BEYOND", 46, 0).level = kLevel;

    const SpellOutcome outcome = CastByDragonWith({Face(2, 2)});

    EXPECT_EQ(outcome.texts, std::vector<std::string>{"ドラゴンは\nIKIFUSAの呪文を唱えた\n"
                                                      "モンスターににブレスのシールドが張られた"});
    EXPECT_EQ(game.battle.monsterShields.breath, 1);
}

TEST_F(MonsterCastingTest, WithoutACandidateTheMonsterDoesNothing) {
    // Raising the level to 4 leaves no candidate: no draw, no text and no problem, so this is not
    // treated as an error.
    DefineMonsterSpell(46, 0).level = kLevel + 1;

    const SpellOutcome outcome = CastByDragonWith({});

    EXPECT_TRUE(outcome.texts.empty());
    EXPECT_FALSE(outcome.cast);
    EXPECT_TRUE(problems.problems.empty());
}

TEST_F(MonsterCastingTest, ASilencedMonsterCastsNothing) {
    DefineMonsterSpell(46, 0);
    // The silence check comes after the pick, so the pick draw is still taken. The cast is
    // announced and then fails, leaving the shield at 0.
    Dragon(1).conditions = Condition::kSilenced;

    const SpellOutcome outcome = CastByDragon({});

    EXPECT_EQ(outcome.texts,
              std::vector<std::string>{kCastText + "\nしかし呪文は音にならなかった"});
    EXPECT_FALSE(outcome.cast);
    EXPECT_EQ(game.battle.monsterShields.magic, 0);
}

TEST_F(MonsterCastingTest, ASchoolOrLevelOutsideTheBookIsDescribed) {
    // School 3, level 0 and level 10 each return no texts and record one problem.
    for (const auto& [school, level] : {std::pair{3, 1}, std::pair{0, 0}, std::pair{0, 10}}) {
        EXPECT_TRUE(
            CastMonsterSpell(battle, MonsterFighter(game, 1, 1), school, level).texts.empty());
    }
    // A caster at slot 3 of group 1 also yields no texts, bringing the problems to 4.
    EXPECT_TRUE(CastMonsterSpell(battle, MonsterFighter(game, 1, 3), 0, 1).texts.empty());
    EXPECT_EQ(problems.problems.size(), 4u);
}

TEST_F(MonsterCastingTest, DamageGoesToTheWholePartyOrToOneRandomMemberUnderTheirShields) {
    // With the party's magic shield at 2, a rolled 10 leaves each victim 6 hp lower (20 to 14).
    // Type 1 first draws Face(2, 2), choosing the priest. Type 2 hits both members, each with its
    // own roll and two further draws. Either way the last text is the priest's.
    game.battle.partyShields.magic = 2;
    const struct {
        int targetType;
        std::vector<double> draws;
        std::int32_t mageHp, priestHp;
    } cases[] = {
        {1, {Face(2, 2), Face(10, 10), 0.99, 0.99}, 20, 14},
        {2, {Face(10, 10), 0.99, 0.99, Face(10, 10), 0.99, 0.99}, 14, 14},
    };
    for (const auto& c : cases) {
        DefineMonsterSpell(2, c.targetType, {1, 10, 0});
        Mage().hp = 20;
        Priest().hp = 20;

        const SpellOutcome outcome = CastByDragon(c.draws);

        EXPECT_EQ(Mage().hp, c.mageHp) << c.targetType;
        EXPECT_EQ(Priest().hp, c.priestHp) << c.targetType;
        EXPECT_EQ(outcome.texts.back(), kCastText + "\nプリーストは\n6のダメージをうけた");
    }
}

TEST_F(MonsterCastingTest, ConditionsAndArmourGoToTheParty) {
    // Effect 17 on both members takes a percent roll and two draws for each member and leaves both
    // afraid. Effect 4 with dice {3, 0, 0} then raises the mage's AC to 3, taking four draws.
    DefineMonsterSpell(17, 2);
    CastByDragon({Percent(99), 0.99, 0.99, Percent(99), 0.99, 0.99});
    EXPECT_EQ(Mage().conditions, Condition::kAfraid);
    EXPECT_EQ(Priest().conditions, Condition::kAfraid);

    DefineMonsterSpell(4, 2, {3, 0, 0});
    const SpellOutcome outcome = CastByDragon({0.99, 0.99, 0.99, 0.99});
    EXPECT_EQ(Mage().ac, 3);
    EXPECT_EQ(outcome.texts.front(), kCastText + "\nメイジは\nＡＣが3上がった");
}

TEST_F(MonsterCastingTest, HealingGoesToTheCasterOrItsGroup) {
    const struct {
        int code;
        std::vector<double> draws;
        std::int32_t first, second;
    } cases[] = {
        {7, {Face(5, 8)}, 45, 10},
        {52, {Face(5, 8), Face(5, 8)}, 45, 15},
        {53, {}, 60, 60},
    };
    // Code 7 heals the caster by a rolled 5 (40 to 45). Code 52 rolls 5 for each dragon of group 1
    // (10 to 15 for dragon 2). Code 53 takes no draw and brings both to maxHp 60. In all three,
    // the slime and the mage stay unchanged and the caster is the first victim.
    for (const auto& c : cases) {
        DefineMonsterSpell(c.code, 4, {1, 8, 0});
        Dragon(1).hp = 40;
        Dragon(2).hp = 10;

        const SpellOutcome outcome = CastByDragon(c.draws);

        EXPECT_EQ(Dragon(1).hp, c.first) << c.code;
        EXPECT_EQ(Dragon(2).hp, c.second) << c.code;
        EXPECT_EQ(game.battle.monsterGroups[2][1].hp, 10) << c.code;
        EXPECT_EQ(Mage().hp, 20) << c.code;
        EXPECT_EQ(outcome.victims.front(), MonsterFighter(game, 1, 1)) << c.code;
    }
}

TEST_F(MonsterCastingTest, ArmourOnTheMonstersGoesToTheCasterOrItsGroup) {
    const struct {
        int targetType;
        std::int32_t first, second;
    } cases[] = {{4, -2, 0}, {5, -2, -2}};
    for (const auto& c : cases) {
        // Target type 4 lowers only the caster's AC by 2, and type 5 lowers the whole group's. No
        // draws are taken, and the mage's AC stays 0.
        DefineMonsterSpell(5, c.targetType, {2, 0, 0});
        Dragon(1).ac = 0;
        Dragon(2).ac = 0;

        CastByDragon({});

        EXPECT_EQ(Dragon(1).ac, c.first) << c.targetType;
        EXPECT_EQ(Dragon(2).ac, c.second) << c.targetType;
        EXPECT_EQ(Mage().ac, 0) << c.targetType;
    }
}

TEST_F(MonsterCastingTest, ShieldsAndStormsWorkForTheMonstersSide) {
    // SideShields holds magic then breath: effect 48 zeroes the party's magic shield and leaves
    // breath at 2.
    game.battle.partyShields = {2, 2};
    DefineMonsterSpell(48, 0);
    EXPECT_EQ(CastByDragon({}).texts,
              std::vector<std::string>{kCastText + "\nパーティーの魔法のシールドを打ち消した"});
    EXPECT_EQ(game.battle.partyShields, (SideShields{0, 2}));

    DefineMonsterSpell(46, 0);
    EXPECT_EQ(CastByDragon({}).texts,
              std::vector<std::string>{kCastText + "\nモンスターに魔法のシールドが張られた"});
    EXPECT_EQ(game.battle.monsterShields.magic, 1);

    // The water entry keeps the dice {3, 6, 0} with 3 as its second field. None of these three
    // casts takes a draw beyond the pick.
    DefineMonsterSpell(65, 2, {3, 6, 0}, Resist::kWater);
    CastByDragon({});
    EXPECT_EQ(game.battle.partyLingering[Resist::kWater], (LingeringEffect{{3, 6, 0}, 3}));
}

TEST_F(MonsterCastingTest, ASpellMonstersDoNotCastIsDescribedAndDoesNothing) {
    // Effect 1 is not one monsters cast. Only the announcement appears, the dead mage is untouched
    // and one problem is recorded.
    DefineMonsterSpell(1, 4);
    Mage().conditions = Condition::kDead;

    const SpellOutcome outcome = CastByDragon({});

    EXPECT_EQ(outcome.texts, std::vector<std::string>{kCastText});
    EXPECT_EQ(Mage().conditions, Condition::kDead);
    EXPECT_EQ(problems.problems.size(), 1u);
}

TEST_F(MonsterCastingTest, AfterASpellOnThePartyAbleMembersWithTheSkillStrikeBackOnAnAgilityOf11) {
    // Both members take two resistance draws. Then only the mage rolls Face(face, 11) against
    // agility 11, since the sleeping priest rolls nothing. A strike adds the swing and damage
    // dice, and against the absorbing dragon it gives the two strike-back texts.
    DefineMonsterSpell(2, 2, {0, 0, 4});
    for (Character* member : {&Mage(), &Priest()}) {
        member->abilities[Ability::kSpellCounter] = -1;
        member->stats[Stat::kAgility] = 11;
    }
    Priest().conditions = Condition::kAsleep;
    const struct {
        int face;
        bool strikes;
    } cases[] = {{10, false}, {11, true}};
    for (const auto& c : cases) {
        std::vector<double> draws{0.99, 0.99, 0.99, 0.99, Face(c.face, 11)};
        if (c.strikes)
            draws.insert(draws.end(), {Face(1, 1), Face(1, 4)});

        const SpellOutcome outcome = CastByDragon(draws);

        EXPECT_EQ(After(outcome, 2),
                  c.strikes ? StrikeBackTexts("メイジ") : std::vector<std::string>{})
            << c.face;
    }
}

TEST_F(MonsterCastingTest, TheOneVictimOfASpellStrikesBackOnAnIqOf11) {
    // Type 1 picks the priest with Face(2, 2). Only that victim rolls, against wisdom 11, so the
    // mage's skill plays no part.
    DefineMonsterSpell(2, 1, {0, 0, 4});
    Priest().abilities[Ability::kSpellCounter] = -1;
    Priest().stats[Stat::kWisdom] = 11;
    Mage().abilities[Ability::kSpellCounter] = -1;
    const struct {
        int face;
        bool strikes;
    } cases[] = {{10, false}, {11, true}};
    for (const auto& c : cases) {
        std::vector<double> draws{Face(2, 2), 0.99, 0.99, Face(c.face, 11)};
        if (c.strikes)
            draws.insert(draws.end(), {Face(1, 1), Face(1, 4)});

        const SpellOutcome outcome = CastByDragon(draws);

        EXPECT_EQ(After(outcome, 1),
                  c.strikes ? StrikeBackTexts("プリースト") : std::vector<std::string>{})
            << c.face;
    }
}

TEST_F(MonsterCastingTest, AStrikeBackThatKillsTheCasterCountsItOnceAndLeavesNoMoreStrikes) {
    DefineMonsterSpell(2, 2, {0, 0, 4});
    for (Character* member : {&Mage(), &Priest()}) {
        member->abilities[Ability::kSpellCounter] = -1;
        member->stats[Stat::kAgility] = 11;
    }
    // Without its physical resistance and at 2 hp, dragon 1 dies to the mage's blow of 4. It is
    // listed once among the fallen, and the kill total and the mage's marks each rise by 1.
    Dragon(1).resistances[Resist::kPhysical] = 0;
    Dragon(1).hp = 2;
    // The spell's four resistance rolls, the mage's strike-back roll and its blow (a sure hit);
    // the priest rolls for nothing.
    const SpellOutcome outcome = CastByDragon(
        {0.99, 0.99, 0.99, 0.99, Face(11, 11), Face(1, 1), Face(4, 4), 0.99, 0.99, Face(99, 100)});

    EXPECT_EQ(After(outcome, 2),
              (std::vector<std::string>{"メイジは反撃にでた",
                                        "メイジの攻撃！！\nドラゴンに　1あたり4のダメージ",
                                        "ドラゴンは\n死んだ・・・"}));
    EXPECT_EQ(outcome.fallen, std::vector<Fighter>{MonsterFighter(game, 1, 1)});
    EXPECT_EQ(game.battle.totals.killed, 1);
    EXPECT_EQ(Mage().marks, 1);
}

TEST_F(MonsterCastingTest, NobodyStrikesBackAtAFallenCaster) {
    // With 40 damage, the two draws are all the cast takes. The dragon ends among the fallen, and
    // no strike-back text follows even though the mage has the skill.
    DefineMonsterSpell(2, 2, {0, 0, 40});
    Mage().abilities[Ability::kSpellCounter] = -1;
    Mage().resistances[Resist::kMagic] = -1;
    Priest().hp = 50;

    const SpellOutcome outcome = CastByDragon({0.99, 0.99});

    EXPECT_EQ(outcome.texts.size(), 2u);
    EXPECT_EQ(outcome.fallen, std::vector<Fighter>{MonsterFighter(game, 1, 1)});
}

}  // namespace
}  // namespace zem
