/*
 * Checks TempleFee, which prices a cure as the character's level times the rate of its first
 * condition in fee order, and TemplePatients, which picks the afflicted characters in town and
 * formats one listing line each.
 */
#include "town/temple_patients.h"

#include "tests/town/town_fixture.h"

namespace zem {
namespace {

using TemplePatientsTest = testing::TownTest;

std::string Blanks(int count) {
    std::string blanks;
    for (int i = 0; i < count; ++i)
        blanks += "　";
    return blanks;
}

// At level 3 the rates come out as 100 for paralysis, 500 for stone and disease, 250 for death,
// 1000 for ashes and fly, 700 for carrot and 0 for lost; poison alone costs nothing. Paralysis
// ranks before death, and stone before carrot.
TEST_F(TemplePatientsTest, TheFeeIsTheLevelTimesTheRateOfTheFirstConditionInFeeOrder) {
    struct Case {
        std::int32_t conditions;
        std::int64_t fee;
    };
    const Case cases[] = {
        {Condition::kParalysed, 300},
        {Condition::kStoned, 1500},
        {Condition::kDead, 750},
        {Condition::kAshes, 3000},
        {Condition::kDiseased, 1500},
        {Condition::kFly, 3000},
        {Condition::kCarrot, 2100},
        {Condition::kLost, 0},
        {Condition::kDead | Condition::kParalysed, 300},
        {Condition::kCarrot | Condition::kStoned, 1500},
        {Condition::kPoisoned, 0},
    };
    Character character;
    character.level = 3;
    for (const Case& c : cases) {
        character.conditions = c.conditions;
        EXPECT_EQ(TempleFee(character), c.fee) << c.conditions;
    }
    // 2,000,000,000 times the ashes rate of 1000 needs the 64-bit result.
    character.level = 2'000'000'000;  // a damaged record must not wrap around
    character.conditions = Condition::kAshes;
    EXPECT_EQ(TempleFee(character), 2'000'000'000'000);
    character.level = -5;  // nor pay the payer
    EXPECT_EQ(TempleFee(character), 0);
}

// Listed in slot order with level-1 fees: lost slot 2 at 0, paralysed party member 5 at 100, ashes
// slot 9 at 1000; poisoned slot 3 and the dead climber in slot 4 are left out.
TEST_F(TemplePatientsTest, PatientsAreTheAfflictedInTownInRosterOrder) {
    testing::PutCharacter(game, 9, "灰").conditions = Condition::kAshes;
    testing::PutCharacter(game, 2, "消").conditions = Condition::kLost;
    Join(5, "麻").conditions = Condition::kParalysed;  // the town party is in town too
    testing::PutCharacter(game, 3, "毒").conditions = Condition::kPoisoned;
    Character& inTower = testing::PutCharacter(game, 4, "塔");
    inTower.conditions = Condition::kDead;
    inTower.floor = 1;

    std::vector<int> slots;
    std::vector<std::int64_t> fees;
    for (const TemplePatient& patient : TemplePatients(game)) {
        slots.push_back(patient.rosterSlot);
        fees.push_back(patient.fee);
    }

    EXPECT_EQ(slots, (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(fees, (std::vector<std::int64_t>{0, 100, 1000}));
}

// ASCII in names and class codes comes out full width; the fees are 250 times level 10 and 700
// times level 1.
TEST_F(TemplePatientsTest, ALineHoldsNameClassConditionAndFeeInFullWidthColumns) {
    Character& ann = testing::PutCharacter(game, 1, "アン", 1);
    ann.level = 10;
    ann.conditions = Condition::kDead;
    Character& carrot = testing::PutCharacter(game, 2, "Bob", 4);
    carrot.classBit = 16;
    carrot.level = 1;
    carrot.conditions = Condition::kCarrot;

    const std::vector<TemplePatient> patients = TemplePatients(game);

    ASSERT_EQ(patients.size(), 2u);
    EXPECT_EQ(patients[0].line,
              "アン" + Blanks(9) + "Ｌ－Ｆｉｇ" + Blanks(3) + "死" + Blanks(8) + "２５００");
    EXPECT_EQ(patients[1].line,
              "Ｂｏｂ" + Blanks(8) + "Ｃ－Ｓａｇ" + Blanks(2) + "ニンジン" + Blanks(9) + "７００");
}

}  // namespace
}  // namespace zem
