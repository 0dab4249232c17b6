#include "town/temple.h"

#include <array>
#include <cstdint>

#include "game/party_rules.h"
#include "game/session.h"

namespace zem {
namespace {

// Conditions the temple lifts one at a time, in the order it treats them.
constexpr std::array<std::int32_t, 5> kSingleCures{Condition::kStoned, Condition::kParalysed,
                                                   Condition::kDiseased, Condition::kCarrot,
                                                   Condition::kFly};

bool ValidSlot(int slot) {
    return slot >= 1 && slot < kRosterSlots;
}

// A raising succeeds unless a die of the patient's vitality shows 1.
bool RaisingSucceeds(Game& game, const Character& patient) {
    return game.random.Dice(1, patient.stats[Stat::kVitality], 0) != 1;
}

// Back to life and health; the body pays with a point of vitality while it has one to spare. A
// curse from equipment is not the temple's to lift.
void Revive(Game& game, Character& patient) {
    patient.conditions &= Condition::kCursedByEquipment;
    patient.hp = patient.maxHp;
    ++patient.deaths;
    std::int16_t& vitality = patient.stats[Stat::kVitality];
    if (vitality > 1)
        --vitality;
    game.ui.Notice("", "回復した");
}

// A failed raising from ashes: the character is gone for good.
void Vanish(Game& game, Character& patient) {
    game.ui.Notice("", patient.name + "は\n消滅した！！");
    patient = Character{};
}

void TurnToAshes(Game& game, Character& patient) {
    game.ui.Notice("", patient.name + "は\n灰燼と化した！！");
    patient.conditions = Condition::kAshes;
}

// Ashes first, then death, then the lesser conditions one at a time.
void Treat(Game& game, Character& patient) {
    if (patient.conditions & (Condition::kAshes | Condition::kDead)) {
        if (RaisingSucceeds(game, patient)) {
            Revive(game, patient);
        } else if (patient.conditions & Condition::kAshes) {
            Vanish(game, patient);
        } else {
            TurnToAshes(game, patient);
        }
        return;
    }
    for (const std::int32_t condition : kSingleCures) {
        if (patient.conditions & condition) {
            patient.conditions &= ~condition;
            game.ui.Notice("", "回復した");
            return;
        }
    }
}

}  // namespace

void TreatPatient(Game& game, const TemplePatient& patient, int payerSlot) {
    if (!ValidSlot(patient.rosterSlot) || !ValidSlot(payerSlot))
        return;
    Character& payer = game.roster()[payerSlot];
    // Written so that a damaged purse (not a number) counts as too little.
    if (!(payer.gold >= static_cast<double>(patient.fee))) {
        game.ui.Notice("", "貧乏人め！！");
        return;
    }
    payer.gold = static_cast<float>(payer.gold - static_cast<double>(patient.fee));
    Treat(game, game.roster()[patient.rosterSlot]);
    RebuildParty(game);
    SaveGame(game);
}

}  // namespace zem
