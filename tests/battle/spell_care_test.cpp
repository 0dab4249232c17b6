// The effect codes that help the caster's side: raising, healing, curing, guarding, armour and
// spell points.

#include "core/abilities.h"
#include "tests/battle/spell_fixture.h"

namespace zem {
namespace {

// The spell slot each case redefines before casting.
constexpr int kSpell = 4;
// The party position of the warrior that every spell targets.
constexpr int kWarrior = 3;

// The priest, with points enough for every case of a table, helps the warrior (position 3).
class SpellCareTest : public testing::SpellTest {
  protected:
    // A maximum of 30 is what the full heals restore to. With 99 points in the level-1 priest
    // slot, every case in a table can cast without running out.
    SpellCareTest() {
        Character& warrior = Member("戦士");
        warrior.level = 5;
        warrior.maxHp = 30;
        Priest().spellPoints[SpellPointIndex(1, 1)] = 99;
    }

    Character& Warrior() { return PartyMember(kWarrior); }

    // A level-1 priest spell of `effect` on one member.
    void DefinePriestSpell(const std::string& name, int effect,
                           std::array<std::int16_t, 3> dice = {}, int targetType = 4) {
        // School 1 makes it a priest spell. Target type 4 aims at one member, while the armour
        // cases show 5 and 0 reaching the party.
        DefineSpell(kSpell, name, effect, targetType, dice).school = 1;
    }

    // The warrior, as the case sets it up, before each cast.
    void Prepare(std::int32_t conditions, std::int16_t race = 1) {
        Warrior().conditions = conditions;
        Warrior().race = race;
        Warrior().hp = 20;
        Warrior().deaths = 0;
        Warrior().stats[Stat::kVitality] = 10;
    }

    // With an empty `line` the expected text is the casting line alone. Otherwise the line is
    // appended after a newline.
    std::vector<std::string> Texts(const std::string& spell, const std::string& line) {
        const std::string castText = "プリーストは\n" + spell + "の呪文を唱えた";
        return {line.empty() ? castText : castText + "\n" + line};
    }
};

// Code 1 raises the dead only on a roll above 5 of ten. Either way the roll costs a point of
// vitality (10 to 9).
TEST_F(SpellCareTest, RaisingTheDeadTakesAVitalityRollAbove5) {
    DefinePriestSpell("YOMIRA", 1);
    const struct {
        const char* what;
        std::int32_t conditions;
        std::int16_t race;
        std::vector<double> draws;
        std::int32_t conditionsAfter, hp, deaths;
        std::int16_t vitality;
        std::string line;
    } cases[] = {
        {"dead, a 6", Condition::kDead, 1, {Face(6, 10)}, 0, 1, 1, 9, "戦士は\n生き返った"},
        {"dead, a 5",
         Condition::kDead,
         1,
         {Face(5, 10)},
         Condition::kAshes,
         20,
         0,
         9,
         "戦士は\n灰燼と化した！！"},
        {"ashes", Condition::kAshes, 1, {}, Condition::kAshes, 20, 0, 10, ""},
        {"lost", Condition::kLost, 1, {}, Condition::kLost, 20, 0, 10, ""},
        {"alive",
         Condition::kPoisoned,
         1,
         {},
         Condition::kPoisoned,
         20,
         0,
         10,
         "しかし何もおこらなかった"},
        {"an angel",
         Condition::kDead,
         256,
         {},
         Condition::kDead,
         20,
         0,
         10,
         "戦士は\n呪文を無効化した"},
    };
    for (const auto& c : cases) {
        Prepare(c.conditions, c.race);

        // Cast with the caster at position 2. The draws must match what each case consumes.
        const SpellOutcome outcome = Cast(2, kSpell, kWarrior, c.draws);

        EXPECT_EQ(Warrior().conditions, c.conditionsAfter) << c.what;
        EXPECT_EQ(Warrior().hp, c.hp) << c.what;
        EXPECT_EQ(Warrior().deaths, c.deaths) << c.what;
        EXPECT_EQ(Warrior().stats[Stat::kVitality], c.vitality) << c.what;
        EXPECT_EQ(outcome.texts, Texts("YOMIRA", c.line)) << c.what;
    }
}

// Code 9 raises both the dead and ashes to the full 30 on a 6. On a 5 it pushes the target one
// step further (dead to ashes, ashes to lost). Vitality drops to 9 in all four cases.
TEST_F(SpellCareTest, FullRevivalRaisesAshesTooWithFullHealthOrSinksOneStepFurther) {
    DefinePriestSpell("YOMIGAERA", 9);
    const struct {
        const char* what;
        std::int32_t conditions;
        double draw;
        std::int32_t conditionsAfter, hp;
        std::string line;
    } cases[] = {
        {"dead, a 6", Condition::kDead, Face(6, 10), 0, 30, "戦士は\n生き返った"},
        {"ashes, a 6", Condition::kAshes, Face(6, 10), 0, 30, "戦士は\n生き返った"},
        {"dead, a 5", Condition::kDead, Face(5, 10), Condition::kAshes, 20,
         "戦士は\n灰燼と化した！！"},
        {"ashes, a 5", Condition::kAshes, Face(5, 10), Condition::kLost, 20,
         "戦士は\n消滅した！！"},
    };
    for (const auto& c : cases) {
        Prepare(c.conditions);

        const SpellOutcome outcome = Cast(2, kSpell, kWarrior, {c.draw});

        EXPECT_EQ(Warrior().conditions, c.conditionsAfter) << c.what;
        EXPECT_EQ(Warrior().hp, c.hp) << c.what;
        EXPECT_EQ(Warrior().stats[Stat::kVitality], 9) << c.what;
        EXPECT_EQ(outcome.texts, Texts("YOMIGAERA", c.line)) << c.what;
    }
    // A lost warrior gets only the casting line, while a living one hears that nothing happened.
    Prepare(Condition::kLost);
    EXPECT_EQ(Cast(2, kSpell, kWarrior).texts, Texts("YOMIGAERA", ""));
    Prepare(0);
    EXPECT_EQ(Cast(2, kSpell, kWarrior).texts, Texts("YOMIGAERA", "しかし何もおこらなかった"));
}

// Codes 7, 52, 53 and 74 each refuse a different set of conditions. The die {1,8,0} with a roll of
// 5 of eight gives 20 + 5 = 25 where a heal lands.
TEST_F(SpellCareTest, EachHealingCodeHasItsOwnPatientsBeyondHelp) {
    const std::vector<double> rollOf5{Face(5, 8)};
    const struct {
        int code;
        const char* state;
        std::int32_t conditions;
        std::int16_t race;
        std::vector<double> draws;
        std::int32_t hp, conditionsAfter;
        std::string line;
    } cases[] = {
        {7, "well", 0, 1, rollOf5, 25, 0, "戦士は\n5ポイント回復した"},
        {7, "stoned", Condition::kStoned, 1, {}, 20, Condition::kStoned, "戦士は\n効果がなかった"},
        {7, "sick", Condition::kDiseased, 1, rollOf5, 20, Condition::kDiseased,
         "戦士は\n効果がなかった"},
        {7, "dead", Condition::kDead, 1, {}, 20, Condition::kDead, "戦士は\n効果がなかった"},
        {7, "an angel", 0, 256, {}, 20, 0, "戦士は\n呪文を無効化した"},
        {52, "well", 0, 1, rollOf5, 25, 0, "戦士は\n5ポイント回復した"},
        {52, "stoned", Condition::kStoned, 1, rollOf5, 25, Condition::kStoned,
         "戦士は\n5ポイント回復した"},
        {52,
         "sick",
         Condition::kDiseased,
         1,
         {},
         20,
         Condition::kDiseased,
         "戦士は\n効果がなかった"},
        {52, "ashes", Condition::kAshes, 1, {}, 20, Condition::kAshes, "戦士は\n効果がなかった"},
        {52, "an angel", 0, 256, {}, 20, 0, "戦士は\n呪文を無効化した"},
        {53, "well", 0, 1, {}, 30, 0, "戦士は\n全快した"},
        {53,
         "stoned and poisoned",
         Condition::kStoned | Condition::kPoisoned,
         1,
         {},
         30,
         0,
         "戦士は\n全快した"},
        {53,
         "sick",
         Condition::kDiseased,
         1,
         {},
         20,
         Condition::kDiseased,
         "戦士は\n効果がなかった"},
        {53, "lost", Condition::kLost, 1, {}, 20, Condition::kLost, "戦士は\n効果がなかった"},
        {53, "an angel", 0, 256, {}, 20, 0, "戦士は\n呪文を無効化した"},
        {74, "well", 0, 1, {}, 30, 0, "戦士は\n全快した"},
        {74,
         "stoned and poisoned",
         Condition::kStoned | Condition::kPoisoned,
         1,
         {},
         30,
         0,
         "戦士は\n全快した"},
        {74,
         "sick",
         Condition::kDiseased,
         1,
         {},
         20,
         Condition::kDiseased,
         "戦士は\n病気なので回復できない"},
        {74, "dead", Condition::kDead, 1, {}, 20, Condition::kDead, "戦士は\n効果がなかった"},
        {74, "an angel", 0, 256, {}, 30, 0, "戦士は\n全快した"},
    };
    // The spell is redefined each pass because the code changes from case to case.
    for (const auto& c : cases) {
        DefinePriestSpell("IYASHI", c.code, {1, 8, 0});
        Prepare(c.conditions, c.race);

        const SpellOutcome outcome = Cast(2, kSpell, kWarrior, c.draws);

        EXPECT_EQ(Warrior().hp, c.hp) << c.code << " " << c.state;
        EXPECT_EQ(Warrior().conditions, c.conditionsAfter) << c.code << " " << c.state;
        EXPECT_EQ(outcome.texts, Texts("IYASHI", c.line)) << c.code << " " << c.state;
        // Whatever happens, only the warrior is listed as a victim.
        EXPECT_EQ(outcome.victims, std::vector<Fighter>{At(kWarrior)});
    }
}

// Each case keeps one condition the cure should not touch: poison, or paralysis for code 43. This
// shows each code lifts only its own conditions.
TEST_F(SpellCareTest, EachCureLiftsItsOwnConditions) {
    constexpr std::int32_t kMindConditions = Condition::kAsleep | Condition::kAfraid |
                                             Condition::kConfused | Condition::kCharmed |
                                             Condition::kBlind;
    const struct {
        int code;
        std::int32_t conditions, after;
    } cases[] = {
        {10, Condition::kParalysed | Condition::kPoisoned, Condition::kPoisoned},
        {43, Condition::kParalysed | Condition::kPoisoned, Condition::kParalysed},
        {60, kMindConditions | Condition::kPoisoned, Condition::kPoisoned},
        {73, Condition::kStoned | Condition::kPoisoned, Condition::kPoisoned},
    };
    for (const auto& c : cases) {
        DefinePriestSpell("TOKASU", c.code);
        Prepare(c.conditions);

        const SpellOutcome outcome = Cast(2, kSpell, kWarrior);

        EXPECT_EQ(Warrior().conditions, c.after) << c.code;
        EXPECT_EQ(outcome.texts, Texts("TOKASU", "戦士は\n回復した")) << c.code;

        // Race 256 nullifies the cure and leaves every condition in place.
        Prepare(c.conditions, 256);
        EXPECT_EQ(Cast(2, kSpell, kWarrior).texts, Texts("TOKASU", "戦士は\n呪文を無効化した"))
            << c.code;
        EXPECT_EQ(Warrior().conditions, c.conditions) << c.code;
    }
}

// A dead warrior is not cured of poison. With the party cure ability on the priest, target 0
// reaches all three members, one text each.
TEST_F(SpellCareTest, CuresDoNothingForTheFallenAndReachTheWholePartyWithAbility87) {
    DefinePriestSpell("GEDOKA", 43);
    Prepare(Condition::kDead | Condition::kPoisoned);
    EXPECT_EQ(Cast(2, kSpell, kWarrior).texts, Texts("GEDOKA", "戦士は\n効果がなかった"));

    Prepare(Condition::kPoisoned);
    Mage().conditions = Condition::kPoisoned;
    Priest().abilities[Ability::kPartyCure] = -1;

    const SpellOutcome outcome = Cast(2, kSpell, 0);

    EXPECT_EQ(outcome.victims, (std::vector<Fighter>{At(1), At(2), At(3)}));
    EXPECT_EQ(Mage().conditions, 0);
    EXPECT_EQ(Warrior().conditions, 0);
    EXPECT_EQ(outcome.texts.size(), 3u);
}

// The warrior starts poisoned so the check shows each guard adds its own bit without clearing the
// others.
TEST_F(SpellCareTest, EachGuardAddsItsOwnProtection) {
    const struct {
        int code;
        std::int32_t condition;
    } cases[] = {
        {61, 1048576},
        {62, 2097152},
        {67, Condition::kDamageReduction},
        {68, Condition::kReflectsMagic},
        {69, Condition::kReflectsPhysical},
        {70, Condition::kProtectedFromConditions},
    };
    for (const auto& c : cases) {
        DefinePriestSpell("KUBIMORI", c.code);
        Prepare(Condition::kPoisoned);

        const SpellOutcome outcome = Cast(2, kSpell, kWarrior);

        EXPECT_EQ(Warrior().conditions, Condition::kPoisoned | c.condition) << c.code;
        EXPECT_EQ(outcome.texts, Texts("KUBIMORI", "戦士は\n守られた")) << c.code;

        // Race 256 refuses the guard, so no bit is added.
        Prepare(0, 256);
        EXPECT_EQ(Cast(2, kSpell, kWarrior).texts, Texts("KUBIMORI", "戦士は\n呪文を無効化した"));
        EXPECT_EQ(Warrior().conditions, 0) << c.code;
    }
}

// The warrior is race 256 throughout the table, so it ignores every form of the spell.
TEST_F(SpellCareTest, ArmourSpellsLowerTheArmourClassOfOneMemberOrOfTheWholeParty) {
    Warrior().race = 256;
    const struct {
        int targetType;
        std::vector<std::int32_t> ac;
        std::size_t texts;
    } cases[] = {
        {4, {0, 0, 0}, 1},
        {5, {-2, -2, 0}, 3},
        {0, {-2, -2, 0}, 3},
    };
    for (const auto& c : cases) {
        DefinePriestSpell("MAMORI", 5, {2, 0, 0}, c.targetType);
        for (int position = 1; position <= 3; ++position)
            PartyMember(position).ac = 0;

        const SpellOutcome outcome = Cast(2, kSpell, kWarrior);

        for (int position = 1; position <= 3; ++position)
            EXPECT_EQ(PartyMember(position).ac, c.ac[position - 1]) << c.targetType;
        EXPECT_EQ(outcome.texts.size(), c.texts) << c.targetType;
    }
    // As race 1 the warrior takes the single-member form: 0 - 2 = -2.
    Warrior().race = 1;
    DefinePriestSpell("MAMORI", 5, {2, 0, 0}, 4);
    EXPECT_EQ(Cast(2, kSpell, kWarrior).texts, Texts("MAMORI", "戦士は\nＡＣが2下がった"));
    EXPECT_EQ(Warrior().ac, -2);
}

TEST_F(SpellCareTest, RestoringMagicGivesBackEveryPoint) {
    DefinePriestSpell("MARYOKA", 72);
    // Points start below the maximum in two slots, at 0 of 4 and at 1 of 2. Every slot must end
    // equal to its maximum.
    Warrior().maxSpellPoints[SpellPointIndex(0, 2)] = 4;
    Warrior().maxSpellPoints[SpellPointIndex(1, 7)] = 2;
    Warrior().spellPoints[SpellPointIndex(1, 7)] = 1;

    const SpellOutcome outcome = Cast(2, kSpell, kWarrior);

    EXPECT_EQ(Warrior().spellPoints, Warrior().maxSpellPoints);
    EXPECT_EQ(outcome.texts, Texts("MARYOKA", "戦士の魔力が復活した"));
}

}  // namespace
}  // namespace zem
