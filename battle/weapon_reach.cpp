/*
 * Works out how far a member's main-hand weapon reaches and what that allows from a party
 * position. Only slots flagged exactly as held in the main hand count, and the longest range wins.
 * The front row needs no reach to fight, but range 2 or 3 is needed for the far groups.
 */
#include "battle/weapon_reach.h"

#include <algorithm>

namespace zem {
namespace {

constexpr int kFrontRow = 3;
// The flag must equal 1 exactly; a slot with any other bit set is ignored.
constexpr std::int16_t kHeldInMainHand = 1;  // main hand, identified, nothing else
constexpr int kMiddleRange = 2;
constexpr int kLongRange = 3;

}  // namespace

int MainHandRange(const Game& game, const Character& member) {
    int range = 0;
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        if (member.itemFlags[slot] != kHeldInMainHand || member.items[slot] == 0)
            continue;
        if (const ItemDef* item = game.database.items.Find(member.items[slot]))
            range = std::max<int>(range, item->range);
    }
    return range;
}

bool ReachesFromPosition(const Game& game, const Character& member, int position) {
    // Positions 1 to 3 always fight. From position 4 on, the weapon needs range 2 or more.
    return position <= kFrontRow || MainHandRange(game, member) >= kMiddleRange;
}

bool ReachesFarGroups(const Game& game, const Character& member, int position) {
    // Example: a range-2 spear reaches the far groups from position 2 but not from position 5,
    // which needs 3.
    const int needed = position <= kFrontRow ? kMiddleRange : kLongRange;
    return MainHandRange(game, member) >= needed;
}

}  // namespace zem
