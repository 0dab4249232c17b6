#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"

namespace zem {

// The selection services every screen uses, built on the Ui seam.

// The character in roster slot `rosterSlot` (1..50), or nullptr for any other number.
Character* FindRosterCharacter(Game& game, int rosterSlot);
const Character* FindRosterCharacter(const Game& game, int rosterSlot);

// A party member by roster slot, or -1. Mode 1 opens the wide box that previews belongings.
int SelectPartyMember(Game& game, int mode, std::string_view prompt);

// A filled item slot 1..12 of the character in roster slot `rosterSlot`, or -1. A character without
// items is told so and no box opens.
int SelectItemSlot(Game& game, int rosterSlot);

// Every non-empty label (index 1 and up) becomes a line answering the value at the same index; -1
// when backed out.
int SelectFromLists(Game& game, const std::vector<std::string>& labels,
                    const std::vector<int>& values, std::string_view prompt);

// Element 0 is the prompt, elements 1..n the lines; the answer is the chosen position, or -1.
int SelectFromArray(Game& game, const std::vector<std::string>& lines);

// The two-character mark of an item slot in belongings lists: "- " cursed, "? " unidentified, "# "
// unusable, "* " equipped, else two spaces.
std::string_view ItemSlotMarker(std::int16_t flags);

// The name a slot shows: the unidentified name while the item is unidentified.
std::string_view ItemSlotName(const Game& game, const Character& character, int slot);

// " × 3" after the name of a stacking item: its quantity; "" for any other.
std::string QuantitySuffix(const Game& game, const Character& character, int slot);

// A belongings line: the running number `number` as one hexadecimal digit, ":", the slot's marker
// and its name.
std::string BelongingsLine(const Game& game, const Character& character, int slot, int number);

// The wide box's preview of a character's belongings.
BelongingsPreview PreviewBelongings(const Game& game, const Character& character);

}  // namespace zem
