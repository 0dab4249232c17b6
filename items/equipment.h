#pragma once

#include "game/game.h"

namespace zem {

// "E)装備": the character in roster slot `rosterSlot` puts on its equipment again, position by
// position (main hand, off hand, armour, gauntlets, boots, helmet, accessory). Cursed items are
// taken again without asking; a two-handed weapon leaves no off hand. Ends with the release of
// hidden powers and the skill window (when the character has any skill to choose from), and saves.
void EquipItems(Game& game, int rosterSlot);

// Offers each carried item with a hidden power to have it released, and applies what the player
// accepts; a released item may break afterwards and leave its successor behind.
void ReleaseHiddenPowers(Game& game, int rosterSlot);

}  // namespace zem
