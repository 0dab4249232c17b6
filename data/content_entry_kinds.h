#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/character.h"
#include "core/database_records.h"
#include "data/record_texts.h"

namespace zem {

// The entries of the content sources beyond the records themselves, and how every entry starts
// out. The compiler reads them and the decompiler writes them through the same field lists, so the
// two cannot drift apart.

// Special attacks 90..95 summon from the battle lookup table: code c from rows 6 (c - 90) + 1 ..
// + 6, in its third column.
namespace Summons {
inline constexpr int kFirstCode = 90;
inline constexpr int kLastCode = 95;
inline constexpr int kPerCode = 6;
inline constexpr int kColumn = 2;
constexpr int Row(int code, int roll) {
    return kPerCode * (code - kFirstCode) + roll;
}
}  // namespace Summons

// A text of a record that the game reads from the message table: an entry gives it in `field`
// and the compiler puts it into message `firstMessage` + the entry's number, keeping the record's
// string empty as the database file stores it. A file made elsewhere may hold texts in its
// strings; an entry gives such a string in `storedKey`.
template <typename Record>
struct MessageText {
    std::string_view field;
    std::string_view storedKey;
    std::string Record::*text;
    int firstMessage;
};

template <typename Record>
constexpr std::array<MessageText<Record>, 0> MessageTexts(const Record&) {
    return {};
}

constexpr std::array<MessageText<SpellDef>, 1> MessageTexts(const SpellDef&) {
    return {{{"name", "storedName", &SpellDef::name, RecordMessage::kSpellName}}};
}

constexpr std::array<MessageText<TrapDef>, 2> MessageTexts(const TrapDef&) {
    return {{{"name", "storedName", &TrapDef::name, RecordMessage::kTrapName},
             {"text", "storedText", &TrapDef::text, RecordMessage::kTrapText}}};
}

constexpr std::array<MessageText<SkillDef>, 1> MessageTexts(const SkillDef&) {
    return {{{"name", "storedName", &SkillDef::name, RecordMessage::kSkillName}}};
}

// The grid tables are written as entries of their own, each a row (or slot) of the grid.

struct EncounterEntry {
    std::int16_t row = 0;
    std::int16_t reserved = 0;  // column 0, which no rule reads
    std::int16_t number = 0;  // column 1, the row the floor's list names: the row itself by default
    std::int16_t floor = 0;
    std::array<std::int16_t, 4> groups{};  // monsters of groups 1..4
};

template <typename Io, typename Entry>
requires std::is_same_v<std::remove_const_t<Entry>, EncounterEntry>
void VisitFields(Io& io, Entry& entry) {
    io("row", entry.row);
    io("reserved", entry.reserved);
    io("number", entry.number);
    io("floor", entry.floor);
    io("groups", entry.groups);
}

struct AlchemyEntry {
    std::int16_t row = 0;
    // Column 0; by default the number of ingredients given, as the game expects.
    std::int16_t ingredientCount = 0;
    std::array<std::int16_t, 5> ingredients{};
    std::int16_t resultKind = 0;  // 0 casts a spell; by default 1 when the recipe makes an item
    std::int16_t spell = 0;
    std::int16_t item = 0;
};

template <typename Io, typename Entry>
requires std::is_same_v<std::remove_const_t<Entry>, AlchemyEntry>
void VisitFields(Io& io, Entry& entry) {
    io("row", entry.row);
    io("ingredientCount", entry.ingredientCount);
    io("ingredients", entry.ingredients);
    io("resultKind", entry.resultKind);
    io("spell", entry.spell);
    io("item", entry.item);
}

// The ingredients a recipe names, which is what the game expects in its column 0.
inline std::int16_t IngredientCount(const AlchemyEntry& entry) {
    return static_cast<std::int16_t>(std::count_if(entry.ingredients.begin(),
                                                   entry.ingredients.end(),
                                                   [](std::int16_t item) { return item != 0; }));
}

struct FusionEntry {
    std::int16_t row = 0;
    std::int16_t success = 0;         // what a fusion makes
    std::int16_t partialFailure = 0;  // what a half-failed fusion makes
    std::array<std::int16_t, 7> ingredients{};
};

template <typename Io, typename Entry>
requires std::is_same_v<std::remove_const_t<Entry>, FusionEntry>
void VisitFields(Io& io, Entry& entry) {
    io("row", entry.row);
    io("success", entry.success);
    io("partialFailure", entry.partialFailure);
    io("ingredients", entry.ingredients);
}

struct TreasurePickEntry {
    std::int16_t slot = 0;
    std::int16_t reserved = 0;             // roll 0, which no roll of a d10 reaches
    std::array<std::int16_t, 10> rolls{};  // the item for each roll 1..10
};

template <typename Io, typename Entry>
requires std::is_same_v<std::remove_const_t<Entry>, TreasurePickEntry>
void VisitFields(Io& io, Entry& entry) {
    io("slot", entry.slot);
    io("reserved", entry.reserved);
    io("rolls", entry.rolls);
}

struct SummonEntry {
    std::int16_t code = 0;                                   // the special attack code 90..95
    std::array<std::int16_t, Summons::kPerCode> monsters{};  // the monster for each roll 1..6
};

template <typename Io, typename Entry>
requires std::is_same_v<std::remove_const_t<Entry>, SummonEntry>
void VisitFields(Io& io, Entry& entry) {
    io("code", entry.code);
    io("monsters", entry.monsters);
}

// A row of the battle lookup table given whole, for the columns the summons do not cover.
struct BattleLookupEntry {
    std::int16_t row = 0;
    std::array<std::int16_t, 3> values{};  // columns 0..2
};

template <typename Io, typename Entry>
requires std::is_same_v<std::remove_const_t<Entry>, BattleLookupEntry>
void VisitFields(Io& io, Entry& entry) {
    io("row", entry.row);
    io("values", entry.values);
}

// A square of a maze floor given by its plane values, replacing what its floor's drawing gives:
// for what no drawing can show (sides its neighbour does not share, bits beyond the four sides).
struct SquareEntry {
    std::int16_t floor = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t walls = 0;
    std::int16_t doors = 0;
    std::int16_t attributes = 0;
};

template <typename Io, typename Entry>
requires std::is_same_v<std::remove_const_t<Entry>, SquareEntry>
void VisitFields(Io& io, Entry& entry) {
    io("floor", entry.floor);
    io("x", entry.x);
    io("y", entry.y);
    io("walls", entry.walls);
    io("doors", entry.doors);
    io("attributes", entry.attributes);
}

// What an entry holds before its fields are read, and where keyed arrays start counting (the
// game's index of their first element, when it is not 0).
template <typename Io, typename Entry>
void Prepare(Io&, Entry&) {}

template <typename Io>
void Prepare(Io&, Character& monster) {
    // Damage a monster takes is multiplied by these: unless the author says otherwise, it takes
    // damage whole rather than none at all.
    monster.damageMultipliers.values.fill(1.0f);
}

template <typename Io>
void Prepare(Io& io, Inhabitant&) {
    io.NumberFrom("offers", 1);
}

template <typename Io>
void Prepare(Io& io, EncounterEntry&) {
    io.NumberFrom("groups", 1);
}

template <typename Io>
void Prepare(Io& io, AlchemyEntry&) {
    io.NumberFrom("ingredients", 1);
}

template <typename Io>
void Prepare(Io& io, FusionEntry&) {
    io.NumberFrom("ingredients", 1);
}

template <typename Io>
void Prepare(Io& io, TreasurePickEntry&) {
    io.NumberFrom("rolls", 1);
}

template <typename Io>
void Prepare(Io& io, SummonEntry&) {
    io.NumberFrom("monsters", 1);
}

}  // namespace zem
