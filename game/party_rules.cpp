/*
 * Derives the marching party from the roster and keeps the roster's party positions in step with
 * it. RebuildParty picks members by floor and party number, and LeaveParty drops one; after
 * Party::Form, both renumber the positions 1..count. The remaining functions only read the roster,
 * to find a free party number or to tell whether a party is wiped out.
 */
#include "game/party_rules.h"

#include <algorithm>
#include <bitset>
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

    // Incapacitated members get positions above kMaxPartySize in roster order. The stable sort
    // therefore puts them after every able member while the able ones keep their previous order.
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

int SmallestFreePartyNumber(const Game& game, bool countingTheParty) {
    constexpr int kHighestNumber = 50;
    std::bitset<kHighestNumber + 1> held;
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        const Character& character = game.roster()[slot];
        // With countingTheParty false, the current members do not hold their number, so the
        // party's own number can come back as free.
        const bool counted = countingTheParty || !game.party.Contains(slot);
        if (character.slot != 0 && counted && character.partyId >= 1 &&
            character.partyId <= kHighestNumber)
            held.set(static_cast<std::size_t>(character.partyId));
    }
    for (int number = 1; number <= kHighestNumber; ++number) {
        if (!held.test(static_cast<std::size_t>(number)))
            return number;
    }
    return 0;
}

void LeaveParty(Game& game, int slot) {
    std::vector<std::int16_t> staying;
    for (const std::int16_t member : game.party.Members()) {
        if (member != slot)
            staying.push_back(member);
    }
    game.party.Form(staying);
    std::int16_t position = 0;
    for (const int member : game.party.Members()) {
        if (member >= 1 && member < kRosterSlots)
            game.roster()[member].partyPosition = ++position;
    }
    // A selection on the leaving member moves to members[1], or to 0 when nobody is left.
    if (game.party.selected == slot)
        game.party.selected = game.party.count > 0 ? game.party.members[1] : 0;
}

// A partyId that no used slot holds also counts as annihilated, since nothing stops the loop.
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
