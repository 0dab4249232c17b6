#include "core/party.h"

namespace zem {

int PartyHasAbility(const Roster& roster, const Party& party, int ability) {
    if (ability < 0 || ability >= kAbilityCount)
        return 0;
    for (int position = 1; position <= party.count && position <= kMaxPartySize; ++position) {
        const int slot = party.members[position];
        if (slot < 1 || slot >= kRosterSlots)
            continue;
        if (roster[slot].abilities[ability] != 0)
            return slot;
    }
    return 0;
}

}  // namespace zem
