/*
 * Lists the items a member can use in battle. A slot counts only when it holds a known item that
 * casts a spell. Instruments and amulets also need the matching ability mastered. Each line shows
 * the alternate name while the slot is unidentified.
 */
#include "battle/usable_items.h"

#include "core/abilities.h"

namespace zem {
namespace {

constexpr std::int16_t kInstrumentKind = 9;
constexpr std::int16_t kAmuletKind = 12;
// Only -1 counts as mastered; any other value locks instruments and amulets.
constexpr std::int16_t kAbilityMastered = -1;

bool IsUsable(const Character& member, const ItemDef& item) {
    // Items whose spell is 0 or negative cast nothing and are never listed.
    if (item.spell <= 0)
        return false;
    if (item.kind == kInstrumentKind)
        return member.abilities[Ability::kPlaysInstruments] == kAbilityMastered;
    if (item.kind == kAmuletKind)
        return member.abilities[Ability::kInvokesAmulets] == kAbilityMastered;
    return true;
}

}  // namespace

std::vector<ItemLine> UsableItems(const Game& game, const Character& member) {
    std::vector<ItemLine> lines;
    for (int slot = 1; slot <= kItemSlots; ++slot) {
        const ItemDef* item =
            member.items[slot] != 0 ? game.database.items.Find(member.items[slot]) : nullptr;
        if (item == nullptr || !IsUsable(member, *item))
            continue;
        const bool unidentified = (member.itemFlags[slot] & ItemFlag::kUnidentified) != 0;
        lines.push_back({unidentified ? item->altName : item->name, member.items[slot]});
    }
    return lines;
}

}  // namespace zem
