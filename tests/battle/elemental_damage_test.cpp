/*
 * Tests ElementalDamage, which carries a spell's damage from a caster to a target and returns the
 * messages it produced, using a troll at 30 of 40 hit points and one party mage. Each case scripts
 * the random draws it expects, and Hit checks that every scripted draw was used, so the tests also
 * fix how many dice each path rolls. An ordinary hit rolls two resistance dice. No dice are rolled
 * when a resistance above 100 absorbs, when a negative one reflects, or when the target is fallen
 * or hidden. Out-of-table indexes are recorded in the fixture's problem list.
 */
#include "battle/elemental_damage.h"

#include "core/abilities.h"
#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

// A mage of the party burns a troll with a spell of fire.
class ElementalDamageTest : public testing::BattleTest {
  protected:
    // The troll sits below its maximum so absorption can be seen both raising and capping its hit
    // points; the reflection cases take the mage's starting hit points as 20.
    ElementalDamageTest() : mage(Member("メイジ")), troll(Monster(1, 1, "トロル")) {
        troll.hp = 30;
        troll.maxHp = 40;
    }

    // Always casts from party position 1 onto group 1 slot 1 under the same header, and fails if
    // any scripted draw is left over, so a path that rolls fewer dice than listed is caught.
    std::vector<std::string> Hit(const ElementalHit& hit, const std::vector<double>& draws) {
        game.random.Script(draws);
        std::vector<std::string> messages =
            ElementalDamage(battle, "炎の呪文", hit, At(1), MonsterFighter(game, 1, 1));
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u);
        return messages;
    }

    // Fire on the magic resistance, with no follow-up.
    static ElementalHit Fire(std::int32_t damage) {
        // Fields are damage, first index, second index, follow-up effect and a flag; the cases
        // below pass 0 where there is no second index or follow-up, and set the flag to forbid
        // reflection.
        return {damage, Resist::kMagic, Resist::kFire, 0, false};
    }
    // A draw of 0.99 is not below any resistance these cases use, so each resistance die it feeds
    // lets the hit through.
    static constexpr double kNotResisted = 0.99;

    Character& mage;
    Character& troll;
};

// Worked rows: 7 × 1.5 = 10.5 rounds to the even 10, 3 × 1.5 × 1.5 = 6.75 gives 7, and 5 × 0.5 =
// 2.5 gives 2. Negative damage and a zero multiplier both give 0, which is still reported as
// damage taken.
TEST_F(ElementalDamageTest, TheDamageIsScaledByBothMultipliersAndRoundedOnceToEven) {
    const struct {
        std::int32_t damage;
        float magic, fire;
        std::int32_t taken;
    } cases[] = {
        {10, 1.0f, 1.0f, 10}, {5, 1.0f, 0.5f, 2},  {7, 1.5f, 1.0f, 10},
        {3, 1.5f, 1.5f, 7},   {-4, 1.0f, 1.0f, 0}, {9, 1.0f, 0.0f, 0},
    };
    for (const auto& c : cases) {
        // The troll keeps its damage between rows, so hit points are reset each time.
        troll.hp = 30;
        troll.damageMultipliers[Resist::kMagic] = c.magic;
        troll.damageMultipliers[Resist::kFire] = c.fire;

        const std::vector<std::string> messages = Hit(Fire(c.damage), {kNotResisted, kNotResisted});

        EXPECT_EQ(troll.hp, 30 - c.taken) << c.damage;
        EXPECT_EQ(messages,
                  std::vector<std::string>{"炎の呪文\nトロルは\n" + std::to_string(c.taken) +
                                           "のダメージをうけた"})
            << c.damage;
    }
}

// The magic die is rolled first, and the fire die only if the magic die passes; a draw below a
// resistance resists. Percent(19) against 20 stops on the first die, so only one draw is scripted.
// At 20 and 60 both dice pass and the 8 damage lands (30 to 22).
TEST_F(ElementalDamageTest, EitherResistanceTurnsItAside) {
    troll.resistances[Resist::kMagic] = 20;
    troll.resistances[Resist::kFire] = 60;
    const struct {
        const char* what;
        std::vector<double> draws;
        std::int32_t hp;
    } cases[] = {
        {"magic die just below", {Percent(19)}, 30},
        {"fire die just below", {Percent(20), Percent(59)}, 30},
        {"both dice just at", {Percent(20), Percent(60)}, 22},
    };
    for (const auto& c : cases) {
        troll.hp = 30;

        const std::vector<std::string> messages = Hit(Fire(8), c.draws);

        EXPECT_EQ(troll.hp, c.hp) << c.what;
        // The resisted message must come first exactly when the hit points stayed at 30.
        EXPECT_EQ(messages.front() == "炎の呪文\nトロルは\n抵抗した", c.hp == 30) << c.what;
    }
}

// A resistance above 100 rolls no dice and turns the damage into healing: 30 + 6 gives 36, and 30
// + 60 stops at the maximum of 40. A troll already over its maximum at 45 keeps 45 rather than
// being lowered.
TEST_F(ElementalDamageTest, AResistanceAbove100AbsorbsTheDamageUpToFullHealthAndNeverLowersIt) {
    troll.resistances[Resist::kFire] = 101;
    const struct {
        std::int32_t hp;
        std::int32_t damage;
        std::int32_t after;
    } cases[] = {{30, 6, 36}, {30, 60, 40}, {45, 6, 45}};
    for (const auto& c : cases) {
        troll.hp = c.hp;

        EXPECT_EQ(Hit(Fire(c.damage), {}),
                  std::vector<std::string>{"炎の呪文\nトロルは攻撃を吸収した！"});
        EXPECT_EQ(troll.hp, c.after) << c.hp << " + " << c.damage;
    }
}

// A resistance of -1 sends the whole 8 damage back to the mage (20 to 12) without a die, and the
// troll is untouched.
TEST_F(ElementalDamageTest, ANegativeResistanceTurnsTheDamageOnTheCaster) {
    troll.resistances[Resist::kMagic] = -1;

    EXPECT_EQ(Hit(Fire(8), {}), std::vector<std::string>{"炎の呪文\nトロルは攻撃を反射した！！\n"
                                                         "メイジは\n8のダメージをうけた"});
    EXPECT_EQ(mage.hp, 12);
    EXPECT_EQ(troll.hp, 30);
}

// The mirror ability reflects only when the first index is magic. The reflects-magic condition
// reflects both magic and breath, and it is cleared whenever it was set, even when the mirror did
// the reflecting. Reflected, the 5 damage takes the mage from 20 to 15; otherwise it takes the
// troll from 30 to 25.
TEST_F(ElementalDamageTest, MagicIsReflectedByTheMirrorAbilityOrByAReflectionThatIsUsedUp) {
    const struct {
        const char* what;
        int index;
        bool mirror;
        std::int32_t conditions;
        bool reflected;
        std::int32_t conditionsAfter;
    } cases[] = {
        {"mirror on magic", Resist::kMagic, true, 0, true, 0},
        {"mirror on fire alone", Resist::kFire, true, 0, false, 0},
        {"reflection on magic", Resist::kMagic, false, Condition::kReflectsMagic, true, 0},
        {"reflection on breath", Resist::kBreath, false, Condition::kReflectsMagic, true, 0},
        {"mirror and reflection: the reflection is used up all the same", Resist::kMagic, true,
         Condition::kReflectsMagic, true, 0},
    };
    for (const auto& c : cases) {
        mage.hp = 20;
        troll.hp = 30;
        // These cases use -1 to switch the mirror on and 0 to switch it off.
        troll.abilities[Ability::kMagicMirror] = c.mirror ? -1 : 0;
        troll.conditions = c.conditions;

        Hit({5, c.index, 0, 0, false}, {kNotResisted, kNotResisted});

        EXPECT_EQ(mage.hp, c.reflected ? 15 : 20) << c.what;
        EXPECT_EQ(troll.hp, c.reflected ? 30 : 25) << c.what;
        EXPECT_EQ(troll.conditions, c.conditionsAfter) << c.what;
    }
}

// With the no-reflect flag set, a resistance of -1 makes the hit count as resisted: no die is
// rolled and the mage keeps 20.
TEST_F(ElementalDamageTest, WithoutReflectionAReflectedHitCountsAsResisted) {
    troll.resistances[Resist::kMagic] = -1;

    EXPECT_EQ(Hit({8, Resist::kMagic, 0, 0, true}, {}),
              std::vector<std::string>{"炎の呪文\nトロルは\n抵抗した"});
    EXPECT_EQ(mage.hp, 20);
}

// The troll has luck 5. After the two resistance dice and Percent(99), the luck face decides the
// lightning follow-up: face 4 is below 5 and resists, while face 5 lets the shock go on to two
// more resistance dice and land. Either way a second message follows the damage message.
TEST_F(ElementalDamageTest, AHitThatLandsBringsItsFollowUpWithTheLuckCheck) {
    troll.stats[Stat::kLuck] = 5;
    const struct {
        int luckFace;
        std::vector<std::string> messages;
    } cases[] = {
        {4, {"炎の呪文\nトロルは\n3のダメージをうけた", "炎の呪文\nトロルは\n抵抗した"}},
        {5, {"炎の呪文\nトロルは\n3のダメージをうけた", "炎の呪文\nトロルは\n感電した"}},
    };
    for (const auto& c : cases) {
        troll.conditions = 0;
        std::vector<double> draws{kNotResisted, kNotResisted, Percent(99),
                                  Random::FaceDraw(c.luckFace, 50)};
        if (c.luckFace == 5)
            draws.insert(draws.end(), {kNotResisted, kNotResisted});

        EXPECT_EQ(Hit({3, Resist::kMagic, Resist::kLightning, Resist::kShock, false}, draws),
                  c.messages)
            << c.luckFace;
    }
}

// A magic resistance of 50 beats Percent(1) on the first die, so the second die and the freeze
// follow-up are never rolled and no condition is set.
TEST_F(ElementalDamageTest, AResistedHitBringsNoFollowUp) {
    troll.resistances[Resist::kMagic] = 50;

    EXPECT_EQ(Hit({3, Resist::kMagic, 0, Resist::kFreeze, false}, {Percent(1)}),
              std::vector<std::string>{"炎の呪文\nトロルは\n抵抗した"});
    EXPECT_EQ(troll.conditions, 0);
}

// A lethal hit goes through the monster-death rule: the troll is marked dead, the battle's kill
// count and the save's tally rise, and the caster gains a mark. The shock follow-up produces no
// line of its own.
TEST_F(ElementalDamageTest, AMonsterThatFallsDiesByTheMonsterDeathRuleForTheCaster) {
    troll.hp = 5;

    EXPECT_EQ(Hit({5, Resist::kMagic, 0, Resist::kShock, false}, {kNotResisted, kNotResisted}),
              std::vector<std::string>{
                  "炎の呪文\nトロルは\n5のダメージをうけた\nトロルは\n死んだ・・・"});
    EXPECT_EQ(troll.conditions, Condition::kDead);
    EXPECT_EQ(game.battle.totals.killed, 1);
    EXPECT_EQ(game.save.monsterKills[7], 1);
    EXPECT_EQ(mage.marks, 1);
}

// Here the troll casts on the mage, whose resistance of -1 reflects the 6 damage onto a troll with
// 4 hit points; the kill and its mark go to the mage.
TEST_F(ElementalDamageTest, AMonsterKilledByItsOwnReflectedSpellIsCreditedToTheReflector) {
    troll.hp = 4;
    mage.resistances[Resist::kMagic] = -1;
    const std::vector<std::string> messages = ElementalDamage(
        battle, "呪文", {6, Resist::kMagic, 0, 0, false}, MonsterFighter(game, 1, 1), At(1));

    EXPECT_EQ(messages,
              std::vector<std::string>{"呪文\nメイジは攻撃を反射した！！\n"
                                       "トロルは\n6のダメージをうけた\nトロルは\n死んだ・・・"});
    EXPECT_EQ(game.battle.totals.killed, 1);
    EXPECT_EQ(mage.marks, 1);
}

// Dead, ashes, lost and hiding targets produce no message, take no damage and use no draws.
TEST_F(ElementalDamageTest, SparesTheFallenAndTheHiddenWithoutADie) {
    for (const std::int32_t condition :
         {Condition::kDead, Condition::kAshes, Condition::kLost, Condition::kHiding}) {
        troll.conditions = condition;

        EXPECT_TRUE(Hit(Fire(8), {}).empty()) << condition;
        EXPECT_EQ(troll.hp, 30);
    }
}

// First indexes 0 and 34 lie outside the table and end the hit with no message or draw. A second
// index of 99 is dropped and the damage lands as if there were none. Each of the three adds one
// problem.
TEST_F(ElementalDamageTest, IndexesOutsideTheTableAreDescribed) {
    EXPECT_TRUE(Hit({8, 0, 0, 0, false}, {}).empty());
    EXPECT_TRUE(Hit({8, 34, 0, 0, false}, {}).empty());
    EXPECT_EQ(Hit({8, Resist::kMagic, 99, 0, false}, {kNotResisted, kNotResisted}),
              std::vector<std::string>{"炎の呪文\nトロルは\n8のダメージをうけた"});
    EXPECT_EQ(problems.problems.size(), 3u);
}

}  // namespace
}  // namespace zem
