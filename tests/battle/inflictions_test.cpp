/*
 * Tests inflictions.h, whose InflictEffect and ElementalDamage append their lines to a text passed
 * in, each after a newline when the text is not empty. InflictEffect takes an effect index, a
 * percent chance and a LuckCheck. ElementalDamage takes a hit with amount, index, optional second
 * index, follow-up and a no-reflect flag. The hero is party position 1, and the ogre stands at
 * group 2 slot 3, placed from MonsterKind 7.
 */
#include "battle/inflictions.h"

#include "core/abilities.h"
#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

using testing::Face;

constexpr double kAny = 0.5;

class InflictionsTest : public testing::BattleTest {
  protected:
    // The base setup runs first, so the hero and the ogre are added to a fresh battle; the ogre's
    // half-value rewards show rounding to even on death.
    void SetUp() override {
        BattleTest::SetUp();
        Member(1, "勇者");
        MonsterKind(7, "オーガ");
        Place(2, 3, 7);
        Ogre().hp = Ogre().maxHp = 30;
        Ogre().experience = 25.5f;
        Ogre().gold = 12.5f;
        Ogre().level = 6;
    }
    Character& Hero() { return *At(1); }
    Character& Ogre() { return game.battle.monsterGroups[2][3]; }
    Fighter OgreFighter() { return MonsterFighter(game, 2, 3); }
};

// Chance 40 throughout. Face 40 misses and appends nothing; face 39 lands. The luck face then
// decides between 9, which resists, and 10, which does not. With resistance 30, Face(29) resists
// and Face(30) passes, followed by one more die. Protection still uses the two later draws before
// resisting. A hiding hero rolls nothing.
TEST_F(InflictionsTest, AnEffectLandsBelowItsChanceUnlessLuckResistanceOrProtectionHolds) {
    const struct {
        const char* what;
        std::int32_t conditions;
        std::int16_t resistance;
        LuckCheck luck;
        std::vector<double> draws;
        const char* line;  // "" when nothing is said
        bool confused;
    } cases[] = {
        {"at the chance", 0, 0, LuckCheck::kYes, {Face(40, 100)}, "", false},
        {"below it, lucky",
         0,
         0,
         LuckCheck::kYes,
         {Face(39, 100), Face(9, 50)},
         "勇者は\n抵抗した",
         false},
        {"below it, luck not enough",
         0,
         0,
         LuckCheck::kYes,
         {Face(39, 100), Face(10, 50), kAny, kAny},
         "勇者は\n混乱した",
         true},
        {"without the luck check",
         0,
         0,
         LuckCheck::kNo,
         {Face(39, 100), kAny, kAny},
         "勇者は\n混乱した",
         true},
        {"resisted below the resistance",
         0,
         30,
         LuckCheck::kNo,
         {Face(39, 100), Face(29, 100)},
         "勇者は\n抵抗した",
         false},
        {"not at the resistance",
         0,
         30,
         LuckCheck::kNo,
         {Face(39, 100), Face(30, 100), kAny},
         "勇者は\n混乱した",
         true},
        {"status protection",
         Condition::kProtectedFromConditions,
         0,
         LuckCheck::kNo,
         {Face(39, 100), kAny, kAny},
         "勇者は\n抵抗した",
         false},
        {"hidden: no roll at all", Condition::kHiding, 0, LuckCheck::kYes, {}, "", false},
    };
    for (const auto& c : cases) {
        Hero().conditions = c.conditions;
        Hero().resistances[Resist::kConfusion] = c.resistance;
        game.random.Script(c.draws);
        std::string text = "呪いの言葉";

        // The outcome line is appended after the header; a miss leaves the text unchanged.
        InflictEffect(battle, text, OgreFighter(), At(1), Resist::kConfusion, 40, c.luck);

        EXPECT_EQ(text, *c.line ? std::string("呪いの言葉\n") + c.line : "呪いの言葉") << c.what;
        EXPECT_EQ(Has(Hero(), Condition::kConfused), c.confused) << c.what;
    }
}

// A chance of 0 ends before any draw, so nothing is scripted, and text and conditions stay empty.
TEST_F(InflictionsTest, AChanceOfNothingRollsNothing) {
    std::string text;

    InflictEffect(battle, text, OgreFighter(), At(1), Resist::kSleep, 0, LuckCheck::kYes);

    EXPECT_EQ(text, "");
    EXPECT_EQ(Hero().conditions, 0);
}

// Face 1 lands the death at chance 100, giving 26 experience, 12 gold, level 6 and one kill, the
// tally for kind 7, and a mark for the hero.
TEST_F(InflictionsTest, TheDeathEffectKillsAMonsterWithItsRewardsForTheParty) {
    Script({Face(1, 100), kAny, kAny});
    std::string text = "即死の呪い";

    InflictEffect(battle, text, At(1), OgreFighter(), Resist::kCritical, 100, LuckCheck::kNo);

    EXPECT_EQ(text, "即死の呪い\nオーガは\n死んだ・・・");
    EXPECT_EQ(Ogre().conditions, Condition::kDead);
    EXPECT_EQ(game.battle.totals.experience, 26);  // 25.5 rounds to the even 26
    EXPECT_EQ(game.battle.totals.gold, 12);        // 12.5 rounds to the even 12
    EXPECT_EQ(game.battle.totals.levels, 6);
    EXPECT_EQ(game.battle.totals.killed, 1);
    EXPECT_EQ(game.save.monsterKills[7], 1);
    EXPECT_EQ(Hero().marks, 1);
}

// With an empty text, the first line is appended without a leading newline; ashes give their own
// line before the death line.
TEST_F(InflictionsTest, AMonsterTurnedToAshesIsGoneFromTheFightAsIfKilled) {
    Script({Face(1, 100), kAny, kAny});
    std::string text;

    InflictEffect(battle, text, At(1), OgreFighter(), Resist::kAshes, 100, LuckCheck::kNo);

    EXPECT_EQ(text, "オーガは\n灰燼と化した！！\nオーガは\n死んだ・・・");
    EXPECT_TRUE(IsDead(Ogre()));
    EXPECT_EQ(game.battle.totals.killed, 1);
}

// The hero's multipliers for both indexes apply, and the freeze's line is appended after the
// damage line in the same text.
TEST_F(InflictionsTest, ElementalDamageIsMultipliedByBothIndexesAndFollowedByItsEffect) {
    Hero().damageMultipliers[Resist::kMagic] = 1.5f;
    Hero().damageMultipliers[Resist::kCold] = 0.5f;
    Hero().hp = 20;
    // Not resisted (two rolls); the freeze follows at 100 %: its chance, the luck check and the
    // resistance rolls.
    Script({kAny, kAny, Face(1, 100), Face(50, 50), kAny, kAny});
    std::string text = "オーガは\n吹雪の呪文を唱えた";

    ElementalDamage(battle, text, OgreFighter(), At(1),
                    {.amount = 7,
                     .index = Resist::kMagic,
                     .secondIndex = Resist::kCold,
                     .followUp = Resist::kFreeze});

    // 7 x 1.5 x 0.5 = 5.25, rounded to 5.
    EXPECT_EQ(text,
              "オーガは\n吹雪の呪文を唱えた\n勇者は\n5のダメージをうけた\n勇者は\n凍りついた");
    EXPECT_EQ(Hero().hp, 15);
}

// The hero starts at 10 of 20 against 6 magic damage. Resistance 50 resists on Face(49). A
// resistance of -1 reflects without dice. The reflects-magic condition and the reflection ability
// each reflect after the two resistance dice, taking the ogre from 30 to 24. With noReflect, -1 is
// a plain resistance. Resistance 101 absorbs, healing the hero from 10 to 16.
TEST_F(InflictionsTest, ElementalDamageResistedReflectedOrAbsorbed) {
    const struct {
        const char* what;
        std::int16_t resistance;
        std::int32_t conditions;
        bool reflectsMagicDamage;
        bool noReflect;
        std::vector<double> draws;
        const char* said;
        int heroHp;
        int ogreHp;
    } cases[] = {
        {"resisted", 50, 0, false, false, {Face(49, 100)}, "勇者は\n抵抗した", 10, 30},
        {"reflected by a negative resistance",
         -1,
         0,
         false,
         false,
         {},
         "勇者は攻撃を反射した！！\nオーガは\n6のダメージをうけた",
         10,
         24},
        {"reflected by magic reflection",
         0,
         Condition::kReflectsMagic,
         false,
         false,
         {kAny, kAny},
         "勇者は攻撃を反射した！！\nオーガは\n6のダメージをうけた",
         10,
         24},
        {"reflected by ability 35 against magic",
         0,
         0,
         true,
         false,
         {kAny, kAny},
         "勇者は攻撃を反射した！！\nオーガは\n6のダメージをうけた",
         10,
         24},
        {"a reflection that may not reflect is resisted",
         -1,
         0,
         false,
         true,
         {},
         "勇者は\n抵抗した",
         10,
         30},
        {"absorbed", 101, 0, false, false, {}, "勇者は攻撃を吸収した！", 16, 30},
    };
    for (const auto& c : cases) {
        Hero().hp = 10;
        Hero().maxHp = 20;
        Hero().conditions = c.conditions;
        Hero().resistances[Resist::kMagic] = c.resistance;
        Hero().abilities[Ability::kReflectsMagicDamage] = c.reflectsMagicDamage ? -1 : 0;
        Ogre().hp = 30;
        game.random.Script(c.draws);
        std::string text;

        ElementalDamage(battle, text, OgreFighter(), At(1),
                        {.amount = 6, .index = Resist::kMagic, .noReflect = c.noReflect});

        EXPECT_EQ(text, c.said) << c.what;
        EXPECT_EQ(Hero().hp, c.heroHp) << c.what;
        EXPECT_EQ(Ogre().hp, c.ogreHp) << c.what;
        // The reflects-magic condition is used up by its reflection, and no other case sets it.
        EXPECT_FALSE(Has(Hero(), Condition::kReflectsMagic)) << c.what;
    }
}

// Damage -5 becomes 0 and is still reported as taken. Then 30 damage takes the ogre from 30 to 0,
// adds the death line, counts the kill and gives the hero a mark.
TEST_F(InflictionsTest, NegativeElementalDamageIsNoDamageAndAFallenMonsterIsCounted) {
    std::string text;
    Script({kAny, kAny});

    ElementalDamage(battle, text, At(1), OgreFighter(), {.amount = -5, .index = Resist::kFire});

    EXPECT_EQ(text, "オーガは\n0のダメージをうけた");

    text.clear();
    Script({kAny, kAny});

    ElementalDamage(battle, text, At(1), OgreFighter(), {.amount = 30, .index = Resist::kFire});

    EXPECT_EQ(text, "オーガは\n30のダメージをうけた\nオーガは\n死んだ・・・");
    EXPECT_EQ(game.battle.totals.killed, 1);
    EXPECT_EQ(Hero().marks, 1);
}

}  // namespace
}  // namespace zem
