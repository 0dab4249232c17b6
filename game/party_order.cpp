/*
 * Reorders the party-order panel's list by single steps that wrap at the ends. It then writes a
 * chosen order into the roster's party positions and rebuilds the party. The move functions work
 * on copies and leave the game untouched; only ApplyPartyOrder changes it.
 */
#include "game/party_order.h"

#include <algorithm>
#include <utility>

#include "game/party_rules.h"

namespace zem {
namespace {

// One step by `step` lines; stepping off either end wraps the member round to the other end while
// the others keep their order.
PartyOrderMove Move(std::vector<int> order, int index, int step) {
    const int size = static_cast<int>(order.size());
    if (index < 0 || index >= size)
        return {std::move(order), index};
    const int target = index + step;
    if (target >= 0 && target < size) {
        std::swap(order[index], order[target]);
        return {std::move(order), target};
    }
    if (target < 0) {
        std::rotate(order.begin(), order.begin() + 1, order.end());
        return {std::move(order), size - 1};
    }
    std::rotate(order.begin(), order.end() - 1, order.end());
    return {std::move(order), 0};
}

}  // namespace

PartyOrderMove MoveUp(const std::vector<int>& order, int index) {
    return Move(order, index, -1);
}

PartyOrderMove MoveDown(const std::vector<int>& order, int index) {
    return Move(order, index, +1);
}

void ApplyPartyOrder(Game& game, const std::vector<int>& rosterSlots) {
    std::vector<int> members;
    for (const int slot : rosterSlots) {
        if (game.party.Contains(slot) &&
            std::find(members.begin(), members.end(), slot) == members.end()) {
            members.push_back(slot);
        }
    }
    // RebuildParty sorts by these positions. Party members missing from rosterSlots keep their old
    // positions and can tie with the new ones.
    for (std::size_t line = 0; line < members.size(); ++line)
        game.roster()[members[line]].partyPosition = static_cast<std::int16_t>(line + 1);
    RebuildParty(game);
}

}  // namespace zem
