/*
 * Reads one parsed content file into ContentTables. Each top-level key goes to the [messages]
 * reader, the event-section reader, or the kSections reader whose key matches; anything else is
 * reported. Record sections pass through ReadRecord, which numbers the entry, reads its fields,
 * derives defaults in Finish and moves message-table texts out. Grid sections pass through
 * ReadGridEntry and the Store overload for their entry type, and squares overwrite single maze
 * plane values. Entries are kept only after RegisterEntry or tables.sources.Add accepts them, and
 * a problem is reported and reading goes on with the next key or entry.
 */
#include "data/content_entries.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/character_layout.h"
#include "data/content_entry_kinds.h"
#include "data/name_codes.h"
#include "data/toml_field_reader.h"
#include "data/toml_source.h"

namespace zem {
namespace {

namespace fs = std::filesystem;

// Inclusive count of the offer slots in values; with offers at values 2..11 it is 10.
constexpr int kOfferCount = Inhabitant::kLastOffer - Inhabitant::kFirstOffer + 1;
// resultKind stored for a recipe that gives item and no resultKind of its own; a spell recipe gets
// 0.
constexpr std::int16_t kMakesItem = 1;

// An entry of nullopt is for problems found before the entry's number is known, such as a bad
// number field.
EntryPlace PlaceOf(ContentTables& tables, const fs::path& file, std::string_view table,
                   std::optional<int> entry) {
    return {&tables.errors, file, std::string(table), entry};
}

// A name is given as text and stored as name codes; codes that spell no text (a decompiled file
// keeps them as they are) may be given instead.
void StoreNameOrCodes(TomlFieldReader& reader, std::string_view textField,
                      std::string_view codesField, std::string& text, std::span<std::int16_t> codes,
                      int last) {
    // Without a codes field, the name is read as text and turned into codes by StoreName, up to
    // position `last`.
    if (!reader.Has(codesField)) {
        StoreName(reader, textField, text, codes, last);
        return;
    }
    // Giving both is reported, but the codes still stand: the text is cleared either way.
    if (reader.Has(textField)) {
        reader.Error(codesField, "give the name either as text in " + std::string(textField) +
                                     " or as codes, not both");
    }
    text.clear();
}

// name and altName differ only in their fields and their last code position.
template <typename Record>
void StoreNames(TomlFieldReader& reader, Record& record) {
    StoreNameOrCodes(reader, "name", "nameCodes", record.name, record.nameCodes,
                     kNameALastPosition);
    StoreNameOrCodes(reader, "altName", "altNameCodes", record.altName, record.altNameCodes,
                     kNameBLastPosition);
}

// Derives what follows from the fields once they are read.
template <typename Record>
void Finish(TomlFieldReader&, Record&, int) {}

// A monster without slot takes its entry number: number = 7 gives slot 7.
void Finish(TomlFieldReader& reader, Character& monster, int number) {
    if (!reader.Has("slot"))
        monster.slot = number;
    StoreNames(reader, monster);
}

// Items have no slot; only their names are derived.
void Finish(TomlFieldReader& reader, ItemDef& item, int) {
    StoreNames(reader, item);
}

// The wares may be given by themselves as offers (values 2..11).
void Finish(TomlFieldReader& reader, Inhabitant& inhabitant, int) {
    // Without offers, values stands as VisitFields read it.
    if (!reader.Has("offers"))
        return;
    // Both ways given: reported, and values keeps what it read; offers is not copied over it.
    if (reader.Has("values")) {
        reader.Claim("offers");
        reader.Error("offers", "give the wares either as offers or within values, not both");
        return;
    }
    // offers is read into its own array and then copied over values from kFirstOffer on, so values
    // 0..1 and those past kLastOffer stay as read.
    std::array<std::int16_t, kOfferCount> offers{};
    reader("offers", offers);
    std::copy(offers.begin(), offers.end(), inhabitant.values.begin() + Inhabitant::kFirstOffer);
}

// A text an entry gives for the message table, once the entry is known to stand.
struct EntryMessage {
    std::string_view field;
    // Message number: the text's firstMessage plus the entry number.
    int number;
    // Moved out of the record, so the record's string ends empty unless storedKey is given.
    std::string text;
};

// Moves the texts the game reads from the message table out of the record, which then holds only
// what the entry gives as stored in the database file.
template <typename Record>
std::vector<EntryMessage> TakeMessageTexts(TomlFieldReader& reader, Record& record, int number) {
    // Most record types have no message texts; spells and skills have a name, traps a name and a
    // text. A trap numbered 4 with text "x" yields message kTrapText + 4 holding "x", and
    // TrapDef::text is left empty.
    std::vector<EntryMessage> messages;
    for (const MessageText<Record>& text : MessageTexts(record)) {
        std::string& stored = record.*text.text;
        if (!stored.empty())
            messages.push_back({text.field, text.firstMessage + number, std::exchange(stored, {})});
        // Both given is reported, but storedKey is still read into the emptied string below.
        if (reader.Has(text.field) && reader.Has(text.storedKey)) {
            reader.Error(text.storedKey, "give the text either in " + std::string(text.field) +
                                             " (the message table) or in " +
                                             std::string(text.storedKey) +
                                             " (the database file), not both");
        }
        reader(text.storedKey, stored);
    }
    return messages;
}

// Each text is registered under the "messages" table with its field's line, so a clash with a
// [messages] entry or another record's text names both places.
void StoreMessages(const TomlFieldReader& reader, std::vector<EntryMessage>& messages,
                   ContentTables& tables) {
    for (EntryMessage& message : messages) {
        const int line = reader.Line(message.field);
        if (const auto* earlier =
                tables.sources.Add("messages", message.number, {reader.Place().file, line, {}})) {
            reader.Error(message.field, "is message " + std::to_string(message.number) +
                                            ", which " + earlier->file.string() + ":" +
                                            std::to_string(earlier->line) + " gives already");
            // The clashing text is dropped; the first one stays in the table.
            continue;
        }
        tables.messages.Set(message.number, std::move(message.text));
    }
}

// Shared by all six record tables; the entry number is checked against 0..Size() - 1 and is the
// index the record is stored at.
template <typename Record>
void ReadRecord(const toml::table& source, const fs::path& file, ContentTables& tables,
                std::string_view table, RecordTable<Record>& records) {
    // Entry 0 is a placeholder the game does not use; it may be given all the same.
    const auto number =
        EntryNumber(source, "number", 0, records.Size() - 1, PlaceOf(tables, file, table, {}));
    // An entry without a usable number is skipped whole.
    if (!number)
        return;
    TomlFieldReader reader(source, PlaceOf(tables, file, table, *number));
    // Not every record keeps its number in a field of its own.
    reader.Claim("number");
    // Value-initialised first, so every field not given keeps the type's default; Prepare then
    // sets the defaults that are not zero.
    Record record{};
    Prepare(reader, record);
    VisitFields(reader, record);
    // A record whose own number field is not its place in the table (a decompiled file keeps it).
    if constexpr (requires { record.number; })
        reader("storedNumber", record.number);
    // Finish comes after VisitFields because it tests and reads the fields already given, such as
    // slot and the name codes.
    Finish(reader, record, *number);
    std::vector<EntryMessage> messages = TakeMessageTexts(reader, record, *number);
    // After every read, including those in Finish and TakeMessageTexts.
    reader.ReportUnknownKeys();
    // The record and its texts are stored only when the entry is registered, so a second entry
    // with the same number leaves neither the record nor any message behind.
    if (RegisterEntry(tables.sources, reader, *number)) {
        records.Records()[*number] = std::move(record);
        StoreMessages(reader, messages, tables);
    }
}

// Column 0 takes reserved, column 1 number, then floor and groups 1..4 in their columns.
void Store(const TomlFieldReader& reader, const EncounterEntry& entry, ContentTables& tables) {
    auto& grid = tables.database.encounters;
    grid.At(entry.row, 0) = entry.reserved;
    // A row given no number names itself: row 12 stores 12.
    grid.At(entry.row, EncounterColumn::kNumber) = reader.Has("number") ? entry.number : entry.row;
    grid.At(entry.row, EncounterColumn::kFloor) = entry.floor;
    for (int g = 0; g < 4; ++g)
        grid.At(entry.row, EncounterColumn::kFirstGroup + g) = entry.groups[g];
}

void Store(const TomlFieldReader& reader, const AlchemyEntry& entry, ContentTables& tables) {
    const bool makesItem = reader.Has("item");
    // Exactly one of spell and item must be given; both or neither is reported and the row is left
    // as it was.
    if (makesItem == reader.Has("spell")) {
        reader.Error("spell", "give either spell (the recipe casts it) or item (it makes it)");
        return;
    }
    auto& grid = tables.database.alchemy;
    // Column 0 defaults to the ingredients that are not 0: ingredients [3, 5, 0, 0, 0] store 2.
    grid.At(entry.row, AlchemyColumn::kIngredientCount) =
        reader.Has("ingredientCount") ? entry.ingredientCount : IngredientCount(entry);
    for (int i = 0; i < 5; ++i)
        grid.At(entry.row, AlchemyColumn::kFirstIngredient + i) = entry.ingredients[i];
    grid.At(entry.row, AlchemyColumn::kResultKind) =
        reader.Has("resultKind") ? entry.resultKind : (makesItem ? kMakesItem : 0);
    grid.At(entry.row, AlchemyColumn::kResult) = makesItem ? entry.item : entry.spell;
}

// Columns 0 and 1 hold success and partialFailure, columns 2..8 the seven ingredients.
void Store(const TomlFieldReader&, const FusionEntry& entry, ContentTables& tables) {
    auto& grid = tables.database.fusion;
    grid.At(entry.row, 0) = entry.success;
    grid.At(entry.row, 1) = entry.partialFailure;
    for (int i = 0; i < 7; ++i)
        grid.At(entry.row, 2 + i) = entry.ingredients[i];
}

// Column 0 holds reserved, columns 1..10 the item for each roll.
void Store(const TomlFieldReader&, const TreasurePickEntry& entry, ContentTables& tables) {
    auto& grid = tables.database.treasurePicks;
    grid.At(entry.slot, 0) = entry.reserved;
    for (int roll = 1; roll <= 10; ++roll)
        grid.At(entry.slot, roll) = entry.rolls[roll - 1];
}

// A summon fills six rows of the battle lookup table, which a [[battleLookup]] entry may not give
// as well.
void Store(const TomlFieldReader& reader, const SummonEntry& entry, ContentTables& tables) {
    // Code 92 fills rows 6 × (92 − 90) + 1..6, so rows 13..18, each in column kColumn.
    for (int roll = 1; roll <= Summons::kPerCode; ++roll) {
        const int row = Summons::Row(entry.code, roll);
        // Each row is registered as a battleLookup entry of its own, so a [[battleLookup]] row or
        // another summon that already gave it clashes here.
        const SourceMap::Origin* earlier = tables.sources.Add(
            "battleLookup", row, {reader.Place().file, reader.EntryLine(), reader.FieldLines()});
        if (earlier != nullptr) {
            reader.Error("code", "summons from row " + std::to_string(row) +
                                     " of the battle lookup table, which " +
                                     earlier->file.string() + ":" + std::to_string(earlier->line) +
                                     " gives already");
            // A clash skips only that row; the summon's other rows are still written.
            continue;
        }
        tables.database.battleLookup.At(row, Summons::kColumn) = entry.monsters[roll - 1];
    }
}

// Writes all three columns of the row, column kColumn included.
void Store(const TomlFieldReader&, const BattleLookupEntry& entry, ContentTables& tables) {
    for (int column = 0; column < static_cast<int>(entry.values.size()); ++column)
        tables.database.battleLookup.At(entry.row, column) = entry.values[column];
}

// table names the entries in errors and in the source map; numberKey is the field holding the
// entry's number, checked to lie in first..last.
struct GridKind {
    std::string_view table;
    std::string_view numberKey;
    int first;
    int last;
};

// Like ReadRecord, but with no names or message texts; the Store overload for Entry puts the
// fields into the grid.
template <typename Entry>
void ReadGridEntry(const toml::table& source, const fs::path& file, ContentTables& tables,
                   const GridKind& kind) {
    const auto number = EntryNumber(source, kind.numberKey, kind.first, kind.last,
                                    PlaceOf(tables, file, kind.table, {}));
    if (!number)
        return;
    TomlFieldReader reader(source, PlaceOf(tables, file, kind.table, *number));
    Entry entry{};
    Prepare(reader, entry);
    VisitFields(reader, entry);
    reader.ReportUnknownKeys();
    if (RegisterEntry(tables.sources, reader, *number))
        Store(reader, entry, tables);
}

// A square overrides the plane values its floor's drawing gave (the drawings are read first), one
// plane at a time: only the planes it gives.
void ReadSquare(const toml::table& source, const fs::path& file, ContentTables& tables) {
    const EntryPlace anyFloor = PlaceOf(tables, file, "floors", {});
    // The floor is checked first so that a problem with x or y can name the floor.
    const auto floor = EntryNumber(source, "floor", 0, MazePlanes::kFloors - 1, anyFloor);
    if (!floor)
        return;
    const EntryPlace place = PlaceOf(tables, file, "floors", *floor);
    const auto x = EntryNumber(source, "x", 0, MazePlanes::kSide - 1, place);
    const auto y = EntryNumber(source, "y", 0, MazePlanes::kSide - 1, place);
    // Both coordinates are checked before returning, so a bad x and a bad y are each reported.
    if (!x || !y)
        return;
    TomlFieldReader reader(source, place);
    SquareEntry square{};
    VisitFields(reader, square);
    reader.ReportUnknownKeys();
    // One key per square across all floors: floor 2, x 3, y 5 gives (2 × kSide + 5) × kSide + 3.
    const int key = (*floor * MazePlanes::kSide + *y) * MazePlanes::kSide + *x;
    const std::string where = "square (" + std::to_string(*x) + ", " + std::to_string(*y) + ")";
    // A square given twice is rejected before any plane changes, so the first one's values stand.
    if (const auto* earlier =
            tables.sources.Add("squares", key, {file, reader.EntryLine(), reader.FieldLines()})) {
        reader.Error("", where + " is given twice; it was first given at " +
                             earlier->file.string() + ":" + std::to_string(earlier->line));
        return;
    }
    MazePlanes& maze = tables.database.maze;
    // walls and doors share one index and attributes has its own. A plane whose key is not given
    // keeps the value its drawing set.
    const int sideIndex = MazePlanes::WallIndex(*floor, *x, *y);
    if (reader.Has("walls"))
        maze.walls[sideIndex] = square.walls;
    if (reader.Has("doors"))
        maze.doors[sideIndex] = square.doors;
    if (reader.Has("attributes"))
        maze.attributes[MazePlanes::AttributeIndex(*floor, *x, *y)] = square.attributes;
}

// The last row each grid holds; rows are checked against 0..kRows − 1.
constexpr int kLastEncounterRow = decltype(GameDatabase::encounters)::kRows - 1;
constexpr int kLastAlchemyRow = decltype(GameDatabase::alchemy)::kRows - 1;
constexpr int kLastFusionRow = decltype(GameDatabase::fusion)::kRows - 1;
constexpr int kLastTreasureSlot = decltype(GameDatabase::treasurePicks)::kRows - 1;
constexpr int kLastBattleLookupRow = decltype(GameDatabase::battleLookup)::kRows - 1;

// key is the name of a top-level array of tables; read handles one of its entries.
struct Section {
    std::string_view key;
    void (*read)(const toml::table& source, const fs::path& file, ContentTables& tables);
};

// Searched in order by key. The table names passed on are the plural ones used in errors and the
// source map, and "summons" has its own table name while its rows land in battleLookup.
constexpr Section kSections[] = {
    {"spell", [](const toml::table& s, const fs::path& f,
                 ContentTables& t) { ReadRecord(s, f, t, "spells", t.database.spells); }},
    {"trap", [](const toml::table& s, const fs::path& f,
                ContentTables& t) { ReadRecord(s, f, t, "traps", t.database.traps); }},
    {"monster", [](const toml::table& s, const fs::path& f,
                   ContentTables& t) { ReadRecord(s, f, t, "monsters", t.database.monsters); }},
    {"item", [](const toml::table& s, const fs::path& f,
                ContentTables& t) { ReadRecord(s, f, t, "items", t.database.items); }},
    {"inhabitant",
     [](const toml::table& s, const fs::path& f, ContentTables& t) {
         ReadRecord(s, f, t, "inhabitants", t.database.inhabitants);
     }},
    {"skill", [](const toml::table& s, const fs::path& f,
                 ContentTables& t) { ReadRecord(s, f, t, "skills", t.database.skills); }},
    {"encounter",
     [](const toml::table& s, const fs::path& f, ContentTables& t) {
         ReadGridEntry<EncounterEntry>(s, f, t, {"encounters", "row", 0, kLastEncounterRow});
     }},
    {"alchemy",
     [](const toml::table& s, const fs::path& f, ContentTables& t) {
         ReadGridEntry<AlchemyEntry>(s, f, t, {"alchemy", "row", 0, kLastAlchemyRow});
     }},
    {"fusion",
     [](const toml::table& s, const fs::path& f, ContentTables& t) {
         ReadGridEntry<FusionEntry>(s, f, t, {"fusion", "row", 0, kLastFusionRow});
     }},
    {"treasurePick",
     [](const toml::table& s, const fs::path& f, ContentTables& t) {
         ReadGridEntry<TreasurePickEntry>(s, f, t, {"treasurePicks", "slot", 0, kLastTreasureSlot});
     }},
    {"summon",
     [](const toml::table& s, const fs::path& f, ContentTables& t) {
         ReadGridEntry<SummonEntry>(s, f, t,
                                    {"summons", "code", Summons::kFirstCode, Summons::kLastCode});
     }},
    {"battleLookup",
     [](const toml::table& s, const fs::path& f, ContentTables& t) {
         ReadGridEntry<BattleLookupEntry>(s, f, t,
                                          {"battleLookup", "row", 0, kLastBattleLookupRow});
     }},
    {"square", ReadSquare},
};

// The whole key must be a non-negative decimal number: "12" gives 12, while "12a", "-1", "" and
// values too large for int give nullopt.
std::optional<int> MessageNumber(std::string_view key) {
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc{} || end != key.data() + key.size() || number < 0)
        return std::nullopt;
    return number;
}

// Line breaks are the only control characters a message shows; "\r\n" counts as one.
std::optional<std::string> MessageText(std::string_view text) {
    // "a\r\nb" gives "a\nb". A "\r" not followed by "\n", a tab, any other character below 0x20,
    // or 0x7F gives nullopt.
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if ((c < 0x20 && c != '\n') || c == 0x7F)
            return std::nullopt;
        result.push_back(text[i]);
    }
    return result;
}

// Unlike the other sections, [messages] is one table keyed by message number, not an array of
// entries.
void ReadMessages(const toml::node& section, const fs::path& file, ContentTables& tables) {
    const toml::table* texts = section.as_table();
    if (texts == nullptr) {
        PlaceOf(tables, file, "messages", {})
            .Add(LineOf(section), "", "write the texts as a [messages] table of number = text");
        return;
    }
    for (auto&& [key, value] : *texts) {
        const auto number = MessageNumber(key.str());
        // The place carries the number when the key parsed, so the error is tied to that message.
        const EntryPlace place = PlaceOf(tables, file, "messages", number);
        const auto* text = value.as_string();
        const auto message = text != nullptr ? MessageText(text->get()) : std::nullopt;
        // Only the first failing check is reported for a key; a message is stored only when all of
        // them pass.
        if (!number) {
            place.Add(LineOf(value), "", "\"" + std::string(key.str()) + "\" is no message number");
        } else if (text == nullptr) {
            place.Add(LineOf(value), "", "expects a text in quotes");
        } else if (!message) {
            place.Add(LineOf(value), "",
                      "holds a tab or other control character besides line breaks");
        } else if (const auto* earlier =
                       tables.sources.Add("messages", *number, {file, LineOf(value), {}})) {
            place.Add(LineOf(value), "",
                      "is given twice; it was first given at " + earlier->file.string() + ":" +
                          std::to_string(earlier->line));
        } else {
            tables.messages.Set(*number, *message);
        }
    }
}

}  // namespace

// Keys are handled in the order the table yields them, and a problem with one section does not
// stop the others.
void ReadContentFile(const toml::table& root, const fs::path& file, ContentTables& tables) {
    for (auto&& [key, node] : root) {
        if (key.str() == "messages") {
            ReadMessages(node, file, tables);
            continue;
        }
        if (IsEventSection(key.str())) {
            ReadEventSection(key.str(), node, file, tables.events, tables.errors);
            continue;
        }
        const auto section =
            std::find_if(std::begin(kSections), std::end(kSections),
                         [name = key.str()](const Section& s) { return s.key == name; });
        const EntryPlace place = PlaceOf(tables, file, "", {});
        if (section == std::end(kSections)) {
            place.Add(LineOf(node), key.str(), "is no section of the content (content/README.md)");
            continue;
        }
        const toml::array* entries = node.as_array();
        // A key such as [spell] written as a single table, or an array holding anything but
        // tables, is reported and its entries are not read.
        if (entries == nullptr || !entries->is_array_of_tables()) {
            place.Add(LineOf(node), key.str(),
                      "write each entry as a [[" + std::string(key.str()) + "]] table");
            continue;
        }
        // Each element is a table here, having passed is_array_of_tables above.
        for (const toml::node& entry : *entries)
            section->read(*entry.as_table(), file, tables);
    }
}

}  // namespace zem
