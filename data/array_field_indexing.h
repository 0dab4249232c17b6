#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zem {

// How the keys of an array field written as a table ("{ fire = 1.5, 1-14 = 1 }") map onto its
// elements, shared by the content reader and the decompiler so that both count alike.
struct ArrayFieldIndexing {
    int firstIndex = 0;  // the game's index of the array's first element
    std::span<const std::string_view> names{};
    int firstName = 0;  // the index the first name stands for

    // The name of `index`, or "" when it has none.
    std::string_view NameOf(int index) const;
    // The index a key stands for: one of the names, or a whole number.
    std::optional<int> IndexOf(std::string_view key) const;
};

// The record fields whose keys start at another index than 0 or have names: the arrays indexed by
// resistance (resistances, damageMultipliers, effectChances) and stats.
ArrayFieldIndexing RecordFieldIndexing(std::string_view field);

}  // namespace zem
