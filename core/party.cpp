/*
 * Party keeps its marching order in members[1..count], and queries read it through Members().
 * Members() clamps count to 0..6, so an out-of-range count never reads past the array.
 */
#include "core/party.h"

#include <algorithm>

namespace zem {

std::span<const std::int16_t> Party::Members() const {
    return std::span(members).subspan(
        1, static_cast<std::size_t>(std::clamp(count, 0, kMaxPartySize)));
}

int Party::PositionOf(int slot) const {
    // Empty entries hold 0, so slots below 1 are rejected before searching.
    if (slot < 1)
        return 0;
    const std::span<const std::int16_t> marching = Members();
    const auto found = std::find(marching.begin(), marching.end(), slot);
    return found == marching.end() ? 0 : static_cast<int>(found - marching.begin()) + 1;
}

void Party::Disband() {
    count = 0;
    members.fill(0);
}

void Party::Form(std::span<const std::int16_t> slots) {
    // Clearing first zeroes any entries past the new count.
    Disband();
    count = static_cast<int>(std::min<std::size_t>(slots.size(), kMaxPartySize));
    std::copy_n(slots.begin(), count, members.begin() + 1);
}

void Party::Join(int slot) {
    if (count < 0 || count >= kMaxPartySize)
        return;
    // count rises before the write, so a party of 2 puts the newcomer at members[3].
    members[static_cast<std::size_t>(++count)] = static_cast<std::int16_t>(slot);
}

int PartyHasAbility(const Roster& roster, const Party& party, int ability) {
    if (ability < 0 || ability >= kAbilityCount)
        return 0;
    for (const int slot : party.Members()) {
        if (slot < 1 || slot >= kRosterSlots)
            continue;
        if (roster[slot].abilities[ability] != 0)
            return slot;
    }
    return 0;
}

}  // namespace zem
