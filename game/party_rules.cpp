#include "game/party_rules.h"

#include <algorithm>
#include <vector>

namespace zem {

void RebuildParty(Game& game) {
    Roster& roster = game.roster();
    std::vector<std::int16_t> members;
    for (std::int16_t slot = 1; slot < kRosterSlots; ++slot) {
        const Character& character = roster[slot];
        if (character.slot != 0 && character.floor == game.maze.currentFloor &&
            character.partyId == game.party.number) {
            members.push_back(slot);
        }
    }

    std::int16_t nextBehind = kMaxPartySize + 1;
    for (const std::int16_t slot : members) {
        if (roster[slot].conditions & kIncapacitatingConditions) {
            roster[slot].partyPosition = nextBehind++;
        }
    }
    std::stable_sort(members.begin(), members.end(), [&roster](std::int16_t a, std::int16_t b) {
        return roster[a].partyPosition < roster[b].partyPosition;
    });

    // More than six matching characters can only come from a damaged save; the first six march.
    game.party.Form(members);
    std::int16_t position = 0;
    for (const int slot : game.party.Members())
        roster[slot].partyPosition = ++position;
}

bool PartyIsAnnihilated(const Game& game, std::int16_t partyId) {
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        const Character& character = game.roster()[slot];
        if (character.slot != 0 && character.partyId == partyId &&
            (character.conditions & kOutOfActionConditions) == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace zem
