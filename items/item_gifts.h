#pragma once

#include "game/game.h"

namespace zem {

// How a gift to the party is announced.
namespace GiftMessage {
inline constexpr int kSilent = 0;
inline constexpr int kGeneric = 1;  // "アイテムを手に入れた"
inline constexpr int kNamed = 2;    // the item's name and "を手に入れた"
}  // namespace GiftMessage

// Gives `quantity` of `item` to the first member with room (who becomes the selected character),
// unidentified when asked, announces it as `message` asks, and counts it in the collection tally
// when `countObtained`. Returns -1 when nobody has room (said unless silent), else what
// AddItemToCharacter placed.
int GiveItemToParty(Game& game, int item, bool unidentified, int quantity, int message,
                    bool countObtained);

}  // namespace zem
