#pragma once

#include "game/game.h"

namespace zem {

// The tavern forms the party. Adding a member goes through the roster window (add-to-party mode);
// removing and inspecting first ask RequireParty (town/castle.h) before the party list is offered.

// Opens the tavern: rebuilds the party for the party panel.
void EnterTavern(Game& game);

// True when the party has room for another member; otherwise tells the player it is full.
bool CanAddMember(Game& game);

// Sends the party member in roster slot `rosterSlot` back to idle in town and rebuilds the party.
// Anyone else is left alone. Like adding a member, this does not save: the membership is stored
// with the next save, and closing the game saves anyway.
void RemoveMember(Game& game, int rosterSlot);

// Pools the party's gold and gives every member the same whole share; the remainder is lost. Tells
// the player the share and saves.
void ShareGold(Game& game);

}  // namespace zem
