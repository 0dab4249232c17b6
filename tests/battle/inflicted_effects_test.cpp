/*
 * Tests the InflictEffect that returns its text: the header line plus the outcome, or an empty
 * string when nothing happens. An effect first rolls a chance die of 100, then an optional luck
 * die of 50 against the target's luck, then the effect's own resistance die and a second
 * resistance die. Status protection is checked only after those dice. Death, ashes and loss kill a
 * monster with its rewards, and effects that set no condition are reported.
 */
#include "battle/inflicted_effects.h"

#include "tests/battle/battle_fixture.h"

namespace zem {
namespace {

// A draw for dice whose result the case does not depend on.
constexpr double kAny = 0.5;

// An ogre (group 2, slot 3) puts effects on the hero, and the hero on the ogre.
class InflictedEffectsTest : public testing::BattleTest {
  protected:
    // The ogre's 25.5 experience and 12.5 gold let a death show rounding to even, and its level of
    // 6 goes into the totals.
    InflictedEffectsTest() {
        Member("勇者");
        Monster(2, 3, "オーガ");
        Ogre().hp = Ogre().maxHp = 30;
        Ogre().experience = 25.5f;
        Ogre().gold = 12.5f;
        Ogre().level = 6;
    }
    Character& Hero() { return *At(1); }
    Character& Ogre() { return game.battle.monsterGroups[2][3]; }
    Fighter OgreFighter() { return MonsterFighter(game, 2, 3); }

    std::string OnHero(const Affliction& affliction) {
        return InflictEffect(battle, "呪いの声", OgreFighter(), At(1), affliction);
    }
    std::string OnOgre(const Affliction& affliction) {
        return InflictEffect(battle, "呪いの声", At(1), OgreFighter(), affliction);
    }
};

// The hero has luck 10, confusion resistance 30 and magic resistance 40. Face 40 of 100 misses at
// chance 40 and says nothing; face 39 lands. Luck face 9 resists and face 10 does not. Percent(29)
// resists on the effect's own die, and Percent(39) on the second die.
TEST_F(InflictedEffectsTest, AnEffectLandsBelowItsChanceUnlessLuckResistanceOrProtectionHolds) {
    const struct {
        const char* what;
        int chance;
        std::int32_t conditions;
        bool luckCheck;
        std::vector<double> draws;
        const char* line;  // "" when nothing is said
    } cases[] = {
        {"at the chance", 40, 0, true, {Face(40, 100)}, ""},
        {"a chance of nothing rolls nothing", 0, 0, true, {}, ""},
        {"below it, the luck die below the luck",
         40,
         0,
         true,
         {Face(39, 100), Face(9, 50)},
         "勇者は\n抵抗した"},
        {"below it, the luck die at the luck",
         40,
         0,
         true,
         {Face(39, 100), Face(10, 50), Percent(30), Percent(40)},
         "勇者は\n混乱した"},
        {"without the luck check",
         40,
         0,
         false,
         {Face(39, 100), Percent(30), Percent(40)},
         "勇者は\n混乱した"},
        {"the effect's own resistance die just below",
         40,
         0,
         false,
         {Face(39, 100), Percent(29)},
         "勇者は\n抵抗した"},
        {"the second resistance die just below",
         40,
         0,
         false,
         {Face(39, 100), Percent(30), Percent(39)},
         "勇者は\n抵抗した"},
        {"status protection after the rolls",
         40,
         Condition::kProtectedFromConditions,
         false,
         {Face(39, 100), Percent(30), Percent(40)},
         "勇者は\n抵抗した"},
    };
    Hero().stats[Stat::kLuck] = 10;
    Hero().resistances[Resist::kConfusion] = 30;
    Hero().resistances[Resist::kMagic] = 40;
    for (const auto& c : cases) {
        Hero().conditions = c.conditions;
        game.random.Script(c.draws);

        const std::string said =
            OnHero({Resist::kConfusion, c.chance, c.luckCheck, Resist::kMagic});

        // A landed or resisted effect puts the header line before its outcome; a miss returns an
        // empty string.
        EXPECT_EQ(said, *c.line ? std::string("呪いの声\n") + c.line : "") << c.what;
        EXPECT_EQ(Has(Hero(), Condition::kConfused), said.ends_with("混乱した")) << c.what;
        // A leftover draw fails the row, so each row lists exactly the dice its path rolls.
        EXPECT_EQ(game.random.ScriptedDrawsLeft(), 0u) << c.what;
    }
}

// Even at chance 100 with no luck check, a fallen or hidden hero is skipped and keeps its
// condition.
TEST_F(InflictedEffectsTest, SparesTheFallenAndTheHiddenWithoutADie) {
    for (const std::int32_t condition :
         {Condition::kDead, Condition::kAshes, Condition::kLost, Condition::kHiding}) {
        Hero().conditions = condition;

        EXPECT_EQ(OnHero({Resist::kSleep, 100, false, 0}), "") << condition;
        EXPECT_EQ(Hero().conditions, condition);
    }
}

// On the hero, death sets dead and 0 hit points but adds nothing to the totals. On the ogre, the
// totals gain the rounded rewards, level 6 and one kill, the tally counts it, and the hero gains a
// mark.
TEST_F(InflictedEffectsTest, DeathKillsAMemberByTheCharacterRulesAndAMonsterWithItsRewards) {
    Script({Percent(1), kAny, kAny});

    EXPECT_EQ(OnHero({Resist::kCritical}), "呪いの声\n勇者は\n死んだ・・・");
    EXPECT_EQ(Hero().conditions, Condition::kDead);
    EXPECT_EQ(Hero().hp, 0);
    EXPECT_EQ(game.battle.totals, BattleTotals{});

    Hero().conditions = 0;
    Hero().hp = 20;
    Script({Percent(1), kAny, kAny});

    EXPECT_EQ(OnOgre({Resist::kCritical}), "呪いの声\nオーガは\n死んだ・・・");
    EXPECT_EQ(Ogre().conditions, Condition::kDead);
    // 25.5 and 12.5 round to the even 26 and 12.
    EXPECT_EQ(game.battle.totals, (BattleTotals{26, 12, 6, 1}));
    EXPECT_EQ(game.save.monsterKills[7], 1);
    EXPECT_EQ(Hero().marks, 1);
}

// Ashes or loss gives its own line followed by the death line, and the monster ends plainly dead.
// The two kills give two marks.
TEST_F(InflictedEffectsTest, AMonsterTurnedToAshesOrLostIsGoneFromTheFightAsIfKilled) {
    const struct {
        int effect;
        const char* said;
    } cases[] = {
        {Resist::kAshes, "呪いの声\nオーガは\n灰燼と化した！！\nオーガは\n死んだ・・・"},
        {Resist::kLoss, "呪いの声\nオーガは\nロストした！！！\nオーガは\n死んだ・・・"},
    };
    for (const auto& c : cases) {
        Ogre().conditions = 0;
        Ogre().hp = 30;
        Script({Percent(1), kAny, kAny});

        EXPECT_EQ(OnOgre({c.effect}), c.said) << c.effect;
        EXPECT_EQ(Ogre().conditions, Condition::kDead) << c.effect;
    }
    EXPECT_EQ(game.battle.totals.killed, 2);
    EXPECT_EQ(Hero().marks, 2);
}

TEST_F(InflictedEffectsTest, AnEffectWithoutAConditionIsDescribedAndDoesNothing) {
    // None of these effect indexes maps to a condition, so each one says nothing, changes nothing
    // and adds one problem.
    for (const int effect : {0, 14, Resist::kDrain, Resist::kLevelDrain, 34}) {
        EXPECT_EQ(OnHero({effect, 100, false, 0}), "") << effect;
    }
    EXPECT_EQ(problems.problems.size(), 5u);
    EXPECT_EQ(Hero().conditions, 0);
}

// The second index of 40 is outside the table and is reported once, yet the blindness still lands.
TEST_F(InflictedEffectsTest, ASecondIndexOutsideTheTableIsDescribedAndLeftOut) {
    Script({Percent(1), kAny, kAny});

    EXPECT_EQ(OnHero({Resist::kBlindness, 100, false, 40}), "呪いの声\n勇者は\n目が見えなくなった");
    EXPECT_EQ(problems.problems.size(), 1u);
}

}  // namespace
}  // namespace zem
