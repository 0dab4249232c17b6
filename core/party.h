#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/character.h"

namespace zem {

// Slots 0..50 of character records; slot 0 is the blank template, 1..50 the adventurers.
inline constexpr int kRosterSlots = 51;
using Roster = std::array<Character, kRosterSlots>;

inline constexpr int kMaxPartySize = 6;

// The characters adventuring together: roster slots in marching order at positions 1..count.
struct Party {
    std::int16_t number = 0;
    int count = 0;
    std::array<std::int16_t, kMaxPartySize + 1> members{};  // index 0 unused
    // The character a menu is acting on, as a roster slot.
    std::int16_t selected = 0;

    void Clear() { *this = Party{}; }

    // The members' roster slots, front first; a count outside 0..6 is read as the nearest bound.
    std::span<const std::int16_t> Members() const;
    // The place of roster slot `slot` in marching order, 1..count; 0 when it does not march.
    int PositionOf(int slot) const;
    bool Contains(int slot) const { return PositionOf(slot) != 0; }

    // Nobody marches any more; the party number and the selection stay.
    void Disband();
    // The marching order becomes `slots`, front first; slots beyond the sixth stay behind.
    void Form(std::span<const std::int16_t> slots);
    // `slot` joins at the back of a party with room for it.
    void Join(int slot);
};

// The roster slot of the first member, in marching order, whose ability `ability` is non-zero; 0
// when nobody has it or the index lies outside 0..100.
int PartyHasAbility(const Roster& roster, const Party& party, int ability);

}  // namespace zem
