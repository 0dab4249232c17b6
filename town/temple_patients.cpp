#include "town/temple_patients.h"

#include <algorithm>
#include <array>

#include "core/code_tables.h"
#include "core/full_width.h"
#include "core/text_layout.h"

namespace zem {
namespace {

struct FeeRate {
    std::int32_t condition;
    std::int64_t perLevel;
};

// In the order the fee is looked up, which is not the order of treatment: a character both dead
// and paralysed pays for the paralysis.
constexpr std::array<FeeRate, 7> kFeeRates{{
    {Condition::kParalysed, 100},
    {Condition::kStoned, 500},
    {Condition::kDead, 250},
    {Condition::kAshes, 1000},
    {Condition::kDiseased, 500},
    {Condition::kFly, 1000},
    {Condition::kCarrot, 700},
}};

std::string PatientLine(const Character& character, std::int64_t fee) {
    return ToFullWidth(AlignLeft(character.name, 10) + " " +
                       AlignRight(ClassAbbreviation(character.alignment, character.classBit), 5) +
                       "  " + AlignRight(ConditionName(character.conditions), 2) + "  " +
                       AlignRight(std::to_string(fee), 10));
}

}  // namespace

std::int64_t TempleFee(const Character& character) {
    for (const FeeRate& rate : kFeeRates) {
        // A damaged negative level must not turn the fee into a gift.
        if (character.conditions & rate.condition)
            return std::max<std::int64_t>(character.level, 0) * rate.perLevel;
    }
    return 0;
}

std::vector<TemplePatient> TemplePatients(const Game& game) {
    std::vector<TemplePatient> patients;
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        const Character& character = game.roster()[slot];
        if (character.slot == 0 || character.floor >= 1 ||
            (character.conditions & kTempleConditions) == 0) {
            continue;
        }
        const std::int64_t fee = TempleFee(character);
        patients.push_back({PatientLine(character, fee), slot, fee});
    }
    return patients;
}

}  // namespace zem
