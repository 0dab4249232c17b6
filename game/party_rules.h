#pragma once

#include "game/game.h"

namespace zem {

// The party becomes every used roster slot that stands on the current floor with the current party
// number, in roster order; incapacitated members move behind the able ones, and positions are
// renumbered 1..count.
void RebuildParty(Game& game);

// Conditions that keep a member from fighting: asleep, paralysed, afraid, frozen, shocked, carrot,
// stoned, dead, ashes, lost.
inline constexpr std::int32_t kIncapacitatingConditions = 0x1E837;

// Conditions that put a member out of action for good: paralysed, carrot, stoned, dead, ashes,
// lost.
inline constexpr std::int32_t kOutOfActionConditions = 0x1E802;

// The smallest party number 1..50 that no roster character holds (leaving the current party's
// members out unless `countingTheParty`); 0 when all fifty are taken.
int SmallestFreePartyNumber(const Game& game, bool countingTheParty);

// Roster slot `slot` leaves the marching order; the members behind it move up one place.
void LeaveParty(Game& game, int slot);

// True when every character of party `partyId` is out of action.
bool PartyIsAnnihilated(const Game& game, std::int16_t partyId);

// Calls `action` with the roster record of every party member, in marching order.
template <typename Action>
void ForEachPartyMember(Game& game, Action action) {
    for (const int slot : game.party.Members()) {
        if (slot >= 1 && slot < kRosterSlots)
            action(game.roster()[slot]);
    }
}

}  // namespace zem
