/*
 * Maps the keys of array fields to game indexes. RecordFieldIndexing chooses, by field name, the
 * index of the array's first element and the name list that applies. NameOf and IndexOf then
 * translate between an index and a key, with names offset by firstName.
 */
#include "data/array_field_indexing.h"

#include <charconv>

namespace zem {
namespace {

// Resistance indexes 1..33 by name.
constexpr std::string_view kResistanceNames[] = {
    "physical", "magic",      "breath",    "fire",      "water",  "wind",     "earth",
    "cold",     "lightning",  "poisonGas", "mind",      "light",  "dark",     "mystic",
    "sleep",    "paralysis",  "fear",      "confusion", "freeze", "shock",    "charm",
    "poison",   "silence",    "blindness", "fly",       "carrot", "sickness", "drain",
    "stoning",  "levelDrain", "critical",  "ashes",     "loss"};
constexpr std::string_view kStatNames[] = {"strength", "wisdom",  "faith",
                                           "vitality", "agility", "luck"};

}  // namespace

std::string_view ArrayFieldIndexing::NameOf(int index) const {
    // For resistances, firstName is 1, so index 4 gives position 3, "fire"; indexes 0 and 34 fall
    // outside and give "".
    const int position = index - firstName;
    if (position < 0 || position >= static_cast<int>(names.size()))
        return {};
    return names[static_cast<std::size_t>(position)];
}

std::optional<int> ArrayFieldIndexing::IndexOf(std::string_view key) const {
    // Names are tried before numbers, so a key that is a name is never read as a number.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == key)
            return firstName + static_cast<int>(i);
    }
    int index = 0;
    // from_chars accepts a leading minus but not "+" or blanks; a key such as "1-14" stops early
    // and fails the end check.
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (error != std::errc{} || end != key.data() + key.size())
        return std::nullopt;
    return index;
}

ArrayFieldIndexing RecordFieldIndexing(std::string_view field) {
    if (field == "resistances")
        return {0, kResistanceNames, 1};
    if (field == "damageMultipliers")
        return {1, kResistanceNames, 1};
    if (field == "effectChances")
        return {15, kResistanceNames, 1};
    if (field == "stats")
        return {0, kStatNames, 0};
    // Any other field gets no names and first index 0, so only numeric keys map for it.
    return {};
}

}  // namespace zem
