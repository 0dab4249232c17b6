/*
 * Checks TreatPatient, which charges the payer the fee, lifts a condition and saves, and for death
 * or ashes first rolls a die with as many sides as the patient's vitality. TempleTest adds a save
 * file, a paying party member and an idle level-10 patient; Visit builds a fresh game without a
 * save file for each table row and scripts exactly one draw.
 */
#include "town/temple.h"

#include "tests/town/town_fixture.h"

namespace zem {
namespace {

constexpr int kPayer = 1;
constexpr int kPatient = 2;

// A level-10 patient idle in town, and a payer in the town party.
class TempleTest : public testing::TownTest {
  protected:
    void SetUp() override {
        TownTest::SetUp();
        Join(kPayer, "払い手").gold = 5000;
        Character& patient = testing::PutCharacter(game, kPatient, "患者");
        patient.level = 10;
        patient.maxHp = 80;
        patient.deaths = 2;
        patient.stats[Stat::kVitality] = 10;
    }

    Character& Patient() { return game.roster()[kPatient]; }
};

// One case of a table: a payer with 1000 gold and a patient, with no save file.
struct Visit {
    // Here the payer is in the roster but in no party, and the patient keeps its default level.
    Visit(std::int32_t conditions, std::int16_t vitality) {
        testing::PutCharacter(game, kPayer, "払い手").gold = 1000;
        Character& patient = testing::PutCharacter(game, kPatient, "患者");
        patient.conditions = conditions;
        patient.stats[Stat::kVitality] = vitality;
    }
    void Treat(double draw) {
        game.random.Script({draw});
        // The fee of 1000 is passed straight in, with an empty line text.
        TreatPatient(game, TemplePatient{"", kPatient, 1000}, kPayer);
    }
    const Character& Patient() const { return game.roster()[kPatient]; }

    testing::ScriptedUi ui;
    testing::RecordingMusic music;
    Game game{ui, music, 1};
};

// 2499 gold is one short of the 2500 fee, so treatment stops before the die: the roster matches
// the copy, the scripted draw is still there and no save file exists.
TEST_F(TempleTest, TooLittleGoldChangesNothing) {
    Patient().conditions = Condition::kDead;
    game.roster()[kPayer].gold = 2499;
    const Roster before = game.roster();
    game.random.Script({Random::FaceDraw(2, 10)});

    TreatPatient(game, TemplePatient{"", kPatient, 2500}, kPayer);

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |貧乏人め！！"});
    EXPECT_TRUE(game.roster() == before);
    EXPECT_EQ(game.random.ScriptedDrawsLeft(), 1u);
    EXPECT_FALSE(Saved());
}

// The fee of 1000 is paralysis's rate of 100 times level 10, leaving the payer at 0. A 2 on the
// d10 raises the patient: conditions cleared, hp back to maxHp 80, deaths 2 to 3, vitality 10 to
// 9, in memory and in the save alike.
TEST_F(TempleTest, TheDeadAndParalysedPayForParalysisAreRaisedAndTheGameIsSaved) {
    Patient().conditions = Condition::kDead | Condition::kParalysed;
    game.roster()[kPayer].gold = 1000;
    const std::vector<TemplePatient> patients = TemplePatients(game);
    ASSERT_EQ(patients.size(), 1u);
    ASSERT_EQ(patients[0].fee, 1000);
    game.random.Script({Random::FaceDraw(2, 10)});

    TreatPatient(game, patients[0], kPayer);

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |回復した"});
    const SaveState saved = Reload();
    const Roster* const rosters[] = {&game.roster(), &saved.roster};
    for (const Roster* roster : rosters) {
        EXPECT_EQ((*roster)[kPayer].gold, 0);
        const Character& raised = (*roster)[kPatient];
        EXPECT_EQ(raised.conditions, 0);
        EXPECT_EQ(raised.hp, 80);
        EXPECT_EQ(raised.deaths, 3);
        EXPECT_EQ(raised.stats[Stat::kVitality], 9);
    }
}

// A 1 on the d10 turns ashes to nothing: the record becomes a blank Character, the party shrinks
// from 2 to 1, the payer still pays 1000 of 5000, and the saved slot is empty.
TEST_F(TempleTest, AshesThatCannotBeRaisedLeaveNoRecord) {
    Character& member = Join(3, "灰の仲間");
    member.conditions = Condition::kAshes;
    member.stats[Stat::kVitality] = 10;
    game.random.Script({Random::FaceDraw(1, 10)});

    TreatPatient(game, TemplePatient{"", 3, 1000}, kPayer);

    EXPECT_EQ(ui.Calls(), std::vector<std::string>{"NOTICE |灰の仲間は\n消滅した！！"});
    EXPECT_TRUE(game.roster()[3] == Character{});
    EXPECT_EQ(game.party.count, 1);
    EXPECT_EQ(game.roster()[kPayer].gold, 4000);
    const SaveState saved = Reload();
    EXPECT_EQ(saved.roster[3].slot, 0);
    EXPECT_EQ(saved.roster[3].name, "");
}

// Vitality 1 gives a one-sided die, which fails even on the highest draw. Failure turns death to
// ashes and leaves vitality and deaths alone; success lowers vitality by one, adds a death, and
// clears poison and sleep but keeps the curse from equipment.
TEST(TempleRaising, FailsWhenTheVitalityDieShowsOne) {
    const struct {
        const char* what;
        std::int32_t conditions;
        std::int16_t vitality;
        double draw;
        std::int32_t after;
        int vitalityAfter;
        const char* notice;
    } cases[] = {
        {"dead, vitality 1, the highest draw", Condition::kDead, 1, 0.99, Condition::kAshes, 1,
         "NOTICE |患者は\n灰燼と化した！！"},
        {"dead, vitality 10, a 1", Condition::kDead, 10, Random::FaceDraw(1, 10), Condition::kAshes,
         10, "NOTICE |患者は\n灰燼と化した！！"},
        {"dead and poisoned, vitality 10, a 2", Condition::kDead | Condition::kPoisoned, 10,
         Random::FaceDraw(2, 10), 0, 9, "NOTICE |回復した"},
        {"ashes, vitality 2, a 2", Condition::kAshes, 2, Random::FaceDraw(2, 2), 0, 1,
         "NOTICE |回復した"},
        {"cursed, asleep and dead, vitality 5, a 5",
         Condition::kDead | Condition::kCursedByEquipment | Condition::kAsleep, 5,
         Random::FaceDraw(5, 5), Condition::kCursedByEquipment, 4, "NOTICE |回復した"},
    };
    for (const auto& c : cases) {
        Visit visit(c.conditions, c.vitality);

        visit.Treat(c.draw);

        const Character& patient = visit.Patient();
        EXPECT_EQ(patient.conditions, c.after) << c.what;
        EXPECT_EQ(patient.stats[Stat::kVitality], c.vitalityAfter) << c.what;
        EXPECT_EQ(patient.deaths, c.after == Condition::kAshes ? 0 : 1) << c.what;
        EXPECT_EQ(visit.ui.Calls(), std::vector<std::string>{c.notice}) << c.what;
    }
}

// Without death or ashes no draw is used, and only the first condition in the order stone,
// paralysis, disease, carrot, fly, poison is lifted, paralysis even beside lost. Lost alone brings
// no notice, yet every row leaves the payer at 0.
TEST(TempleCures, LiftOneConditionWithoutADie) {
    const struct {
        std::int32_t conditions;
        std::int32_t after;
        std::vector<std::string> notices;
    } cases[] = {
        {Condition::kStoned | Condition::kParalysed, Condition::kParalysed, {"NOTICE |回復した"}},
        {Condition::kParalysed | Condition::kDiseased, Condition::kDiseased, {"NOTICE |回復した"}},
        {Condition::kDiseased | Condition::kCarrot, Condition::kCarrot, {"NOTICE |回復した"}},
        {Condition::kCarrot | Condition::kFly, Condition::kFly, {"NOTICE |回復した"}},
        {Condition::kFly | Condition::kPoisoned, Condition::kPoisoned, {"NOTICE |回復した"}},
        {Condition::kLost | Condition::kParalysed, Condition::kLost, {"NOTICE |回復した"}},
        {Condition::kLost, Condition::kLost, {}},  // beyond help
    };
    for (const auto& c : cases) {
        Visit visit(c.conditions, 10);

        visit.Treat(0.5);

        EXPECT_EQ(visit.Patient().conditions, c.after) << c.conditions;
        EXPECT_EQ(visit.ui.Calls(), c.notices) << c.conditions;
        EXPECT_EQ(visit.game.roster()[kPayer].gold, 0) << c.conditions;
        EXPECT_EQ(visit.game.random.ScriptedDrawsLeft(), 1u) << c.conditions;
    }
}

}  // namespace
}  // namespace zem
