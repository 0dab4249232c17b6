#pragma once

#include "game/game.h"
#include "town/temple_patients.h"

namespace zem {

// The party member in roster slot `payerSlot` pays the patient's fee and the patient is treated for
// its gravest condition; raising the dead and the ashes may fail. Too little gold changes nothing.
// The party is rebuilt and the game saved after a treatment.
void TreatPatient(Game& game, const TemplePatient& patient, int payerSlot);

}  // namespace zem
