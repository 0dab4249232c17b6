/*
 * Finds spells by the name the player types or by their own number. Both searches scan entries
 * from 1 to the smaller of lastEntry and the table's last index, and return the first match. Entry
 * 0 is never matched, so 0 means that nothing was found.
 */
#include "game/spell_lookup.h"

#include <algorithm>
#include <string>

#include "game/names.h"

namespace zem {
namespace {

int LastEntryIn(const GameDatabase& database, int lastEntry) {
    // For example, lastEntry 50 with a table of size 30 gives 29.
    return std::min(lastEntry, database.spells.Size() - 1);
}

}  // namespace

std::string UpperCaseLetters(std::string_view text) {
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
        // Only ASCII a to z are changed; the bytes of multibyte text pass through unchanged.
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    return upper;
}

int FindSpellByName(const Game& game, std::string_view typed, int lastEntry) {
    const std::string name = UpperCaseLetters(typed);
    // Empty input gives 0 without scanning.
    if (name.empty())
        return 0;
    for (int entry = 1; entry <= LastEntryIn(game.database, lastEntry); ++entry) {
        if (SpellName(game, entry) == name)
            return entry;
    }
    return 0;
}

int FindSpellByNumber(const GameDatabase& database, int number, int lastEntry) {
    for (int entry = 1; entry <= LastEntryIn(database, lastEntry); ++entry) {
        // Compares each record's stored number, not its entry index.
        if (database.spells.Records()[static_cast<std::size_t>(entry)].number == number)
            return entry;
    }
    return 0;
}

}  // namespace zem
