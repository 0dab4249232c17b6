/*
 * Turns a game database and its message table back into TOML sources and floor drawings, keyed by
 * file name relative to the content folder. Each entry holds only the fields that differ from what
 * the compiler would derive without them. To find them, a baseline entry is prepared, adjusted for
 * the kind, and compared field by field through TomlFieldWriter. Record tables go through
 * RecordEntries, grid tables get an entry builder per row, and maze floors become drawings plus
 * [[square]] entries for what a drawing cannot show. WriteContentSources writes the set into a new
 * or empty folder.
 */
#include "data/content_decompiler.h"

#include <algorithm>
#include <vector>

#include "core/binary_io.h"
#include "core/character_layout.h"
#include "core/cp932.h"
#include "data/content_entry_kinds.h"
#include "data/file_bytes.h"
#include "data/floor_drawing.h"
#include "data/name_codes.h"
#include "data/toml_field_reader.h"
#include "data/toml_field_writer.h"

namespace zem {
namespace {

namespace fs = std::filesystem;

std::string SectionHeader(std::string_view section) {
    return "\n[[" + std::string(section) + "]]\n";
}

// The lines of the fields of `entry` that differ from `baseline`, what the compiler makes of an
// entry of the kind that gives nothing, or that `always` names. `written` has been prepared for
// the kind.
template <typename Entry>
std::string FieldLines(TomlFieldWriter& written, const Entry& entry, const Entry& baseline,
                       const std::vector<std::string_view>& always = {}) {
    // The baseline is visited into its own writer so Lines can compare the two; only `written`
    // carries the kind's preparation and renames.
    TomlFieldWriter base;
    VisitFields(base, baseline);
    VisitFields(written, entry);
    return written.Lines(base, always);
}

// A name goes into the sources as text when the compiler stores that text as exactly these codes;
// otherwise the codes stay as they are.
template <std::size_t N>
void NameAsText(std::array<std::int16_t, N>& codes, std::string& text, int last) {
    // A name in the record's own text field, which the game never fills, has no place in the
    // sources; the rebuild check reports it.
    if (!text.empty())
        return;
    // Positions 1 to last are decoded, encoded again and compared, so only a name that comes back
    // as exactly the same codes becomes text.
    const std::string name = DecodeNameCodes(codes, 1, last);
    std::array<std::int16_t, N> encoded{};
    EncodeNameCodes(name, encoded, 1, last);
    if (encoded == codes && !HasControlCharacter(name)) {
        text = name;
        // Clearing the codes keeps them from being written next to the text.
        codes = {};
    }
}

// Whether the sources can give `text` as a text field: not empty, one line, and in the code page.
bool IsSourceText(std::string_view text) {
    // exact is false when some character has no code in the code page, and such a text stays out
    // of the sources.
    return !text.empty() && !HasControlCharacter(text) && Utf8ToCharacterCodes(text).exact;
}

// The texts the database file holds go into the stored keys; the entry gives the message
// table's texts for the strings it keeps empty.
template <typename Record>
std::string MessageTextLines(TomlFieldWriter& written, const Record& record, int number,
                             const MessageTable& messages) {
    std::string lines;
    for (const MessageText<Record>& text : MessageTexts(record)) {
        // The field is renamed to its stored key even when no message line follows, so a text held
        // in the record itself is written under that key.
        written.Rename(text.field, std::string(text.storedKey));
        // Each text has a message block: with firstMessage 1000, record 5 reads message 1005.
        const std::string_view message = messages.Text(text.firstMessage + number);
        // The message is written only when the record's own text is empty, so a stored text takes
        // its place.
        if ((record.*text.text).empty() && IsSourceText(message))
            lines += std::string(text.field) + " = " + TomlString(message) + "\n";
    }
    return lines;
}

template <typename Record>
std::string RecordEntry(std::string_view section, int number, Record record,
                        const MessageTable& messages) {
    TomlFieldWriter written;
    Record baseline{};
    // Prepare comes before the baseline is changed, so the changes below count as defaults and go
    // out only where the record differs.
    Prepare(written, baseline);
    // A record's own number field holds its place, unless the entry says otherwise.
    if constexpr (requires { record.number; }) {
        baseline.number = static_cast<std::int16_t>(number);
        written.Rename("number", "storedNumber");
    }
    if constexpr (requires { record.slot; })
        baseline.slot = number;
    if constexpr (requires { record.nameCodes; }) {
        // The record was passed by value, so the name conversion changes only this copy.
        NameAsText(record.nameCodes, record.name, kNameALastPosition);
        NameAsText(record.altNameCodes, record.altName, kNameBLastPosition);
    }
    const std::string texts = MessageTextLines(written, record, number, messages);
    // The place and the message lines always come first, then the fields that differ.
    return SectionHeader(section) + "number = " + std::to_string(number) + "\n" + texts +
           FieldLines(written, record, baseline);
}

// Whether the record's bytes are all zero (so -0.0 is not, and a NaN is not).
template <typename Record>
bool IsBlank(const Record& record) {
    ByteWriter writer;
    // Writing through ByteWriter gives the record's file bytes, which compare by bit pattern
    // rather than by value.
    VisitFields(writer, record);
    const std::vector<std::uint8_t>& bytes = writer.Bytes();
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t byte) { return byte == 0; });
}

template <typename Record>
std::string RecordEntries(std::string_view section, const RecordTable<Record>& table,
                          const MessageTable& messages = {}) {
    std::string text;
    for (int number = 0; number < table.Size(); ++number) {
        const Record& record = table.Records()[number];
        // Blank records get no entry, so their numbers are simply missing from the sources.
        if (!IsBlank(record))
            text += RecordEntry(section, number, record, messages);
    }
    return text;
}

// `derive` turns the baseline into what the compiler derives for an entry like `entry` when its
// fields are not given.
template <typename Entry, typename Derive>
std::string GridEntry(std::string_view section, const Entry& entry, Derive derive,
                      const std::vector<std::string_view>& always) {
    TomlFieldWriter written;
    Entry baseline{};
    Prepare(written, baseline);
    // derive runs after Prepare, so the fields it copies from the entry count as defaults and go
    // out only when named in `always`.
    derive(baseline);
    return SectionHeader(section) + FieldLines(written, entry, baseline, always);
}

template <int Rows, int Columns>
bool RowIsEmpty(const Int16Grid<Rows, Columns>& grid, int row) {
    // A row is skipped only when every column is zero.
    for (int column = 0; column < Columns; ++column) {
        if (grid.At(row, column) != 0)
            return false;
    }
    return true;
}

// Columns first..first + N - 1 of the row.
template <std::size_t N, int Rows, int Columns>
std::array<std::int16_t, N> RowValues(const Int16Grid<Rows, Columns>& grid, int row, int first) {
    std::array<std::int16_t, N> values{};
    for (std::size_t i = 0; i < N; ++i)
        values[i] = grid.At(row, first + static_cast<int>(i));
    return values;
}

std::int16_t Int16(int value) {
    return static_cast<std::int16_t>(value);
}

std::string Encounters(const GameDatabase& db) {
    const auto& grid = db.encounters;
    std::string text;
    for (int row = 0; row < grid.kRows; ++row) {
        if (RowIsEmpty(grid, row))
            continue;
        // Column 0 and the named columns fill the entry; derive sets the baseline's number to the
        // row, so a number equal to its row is left out.
        const EncounterEntry entry{Int16(row), grid.At(row, 0),
                                   grid.At(row, EncounterColumn::kNumber),
                                   grid.At(row, EncounterColumn::kFloor),
                                   RowValues<4>(grid, row, EncounterColumn::kFirstGroup)};
        text += GridEntry("encounter", entry,
                          [&](EncounterEntry& base) {
                              base.row = entry.row;
                              base.number = entry.row;
                          },
                          {"row"});
    }
    return text;
}

std::string Alchemy(const GameDatabase& db) {
    const auto& grid = db.alchemy;
    std::string text;
    for (int row = 0; row < grid.kRows; ++row) {
        if (RowIsEmpty(grid, row))
            continue;
        AlchemyEntry entry{};
        entry.row = Int16(row);
        entry.ingredientCount = grid.At(row, AlchemyColumn::kIngredientCount);
        entry.ingredients = RowValues<5>(grid, row, AlchemyColumn::kFirstIngredient);
        entry.resultKind = grid.At(row, AlchemyColumn::kResultKind);
        // Result kind 0 puts the result column into spell and any other kind into item; `always`
        // then writes whichever holds it.
        const bool castsSpell = entry.resultKind == 0;
        (castsSpell ? entry.spell : entry.item) = grid.At(row, AlchemyColumn::kResult);
        text += GridEntry("alchemy", entry,
                          [&](AlchemyEntry& base) {
                              base.row = entry.row;
                              // The baseline takes the count worked out from the entry, so a
                              // stored count is written only when it differs; a kind other than 0
                              // or 1 differs from the baseline's 1 and is written too.
                              base.ingredientCount = IngredientCount(entry);
                              base.resultKind = castsSpell ? 0 : 1;
                              base.spell = entry.spell;
                              base.item = entry.item;
                          },
                          {"row", castsSpell ? "spell" : "item"});
    }
    return text;
}

std::string Fusion(const GameDatabase& db) {
    const auto& grid = db.fusion;
    std::string text;
    for (int row = 0; row < grid.kRows; ++row) {
        if (RowIsEmpty(grid, row))
            continue;
        // Columns 0 and 1, then columns 2 to 8.
        const FusionEntry entry{Int16(row), grid.At(row, 0), grid.At(row, 1),
                                RowValues<7>(grid, row, 2)};
        text +=
            GridEntry("fusion", entry, [&](FusionEntry& base) { base.row = entry.row; }, {"row"});
    }
    return text;
}

std::string TreasurePicks(const GameDatabase& db) {
    const auto& grid = db.treasurePicks;
    std::string text;
    for (int slot = 0; slot < grid.kRows; ++slot) {
        if (RowIsEmpty(grid, slot))
            continue;
        // Column 0, then columns 1 to 10.
        const TreasurePickEntry entry{Int16(slot), grid.At(slot, 0), RowValues<10>(grid, slot, 1)};
        text += GridEntry("treasurePick", entry,
                          [&](TreasurePickEntry& base) { base.slot = entry.slot; }, {"slot"});
    }
    return text;
}

std::string BattleLookupRow(const GameDatabase& db, int row) {
    const auto& grid = db.battleLookup;
    // An empty row gives "", so the callers may append the result unconditionally.
    if (RowIsEmpty(grid, row))
        return {};
    const BattleLookupEntry entry{Int16(row), RowValues<3>(grid, row, 0)};
    return GridEntry("battleLookup", entry, [&](BattleLookupEntry& base) { base.row = entry.row; },
                     {"row"});
}

// The rows of a summon code are written as a summon unless their other columns hold anything.
std::string BattleLookup(const GameDatabase& db) {
    const auto& grid = db.battleLookup;
    // Row 0 is written on its own, ahead of the summon rows.
    std::string text = BattleLookupRow(db, 0);
    for (int code = Summons::kFirstCode; code <= Summons::kLastCode; ++code) {
        SummonEntry summon{Int16(code), {}};
        bool onlySummons = true;
        // Each roll's monster comes from Summons::kColumn; any nonzero value in another column of
        // these rows marks the code as not only summons.
        for (int roll = 1; roll <= Summons::kPerCode; ++roll) {
            const int row = Summons::Row(code, roll);
            summon.monsters[roll - 1] = grid.At(row, Summons::kColumn);
            for (int column = 0; column < grid.kColumns; ++column)
                onlySummons =
                    onlySummons && (column == Summons::kColumn || grid.At(row, column) == 0);
        }
        if (!onlySummons) {
            // Rows holding more than summons are written as plain battleLookup rows, which keep
            // every column.
            for (int roll = 1; roll <= Summons::kPerCode; ++roll)
                text += BattleLookupRow(db, Summons::Row(code, roll));
        } else if (summon.monsters != decltype(summon.monsters){}) {
            text += GridEntry("summon", summon, [&](SummonEntry& base) { base.code = summon.code; },
                              {"code"});
        }
    }
    return text;
}

std::string FloorFile(int floor, std::string_view extension) {
    // Floor 7 with "txt" gives "floors/floor07.txt", the two-digit name the compiler accepts.
    return "floors/floor" + std::string(floor < 10 ? "0" : "") + std::to_string(floor) + "." +
           std::string(extension);
}

// Floors 1..21 that hold anything are drawn; the squares whose values the drawing does not give
// (all of them on floor 0, which has no drawing) follow as [[square]] entries.
void Floors(const MazePlanes& maze, ContentSources& sources) {
    for (int floor = 0; floor < MazePlanes::kFloors; ++floor) {
        MazePlanes drawn;
        // Compared with empty planes: a floor that holds nothing gets no drawing, and floor 0
        // never gets one.
        if (floor > 0 && !DifferingSquares(maze, drawn, floor).empty()) {
            sources[FloorFile(floor, "txt")] = WriteFloorDrawing(maze, floor);
            // After drawing, `drawn` holds what the drawing alone reproduces, so the next
            // DifferingSquares lists only squares the drawing cannot carry.
            drawn = DrawnPlanes(maze, floor);
        }
        std::string squares;
        for (const auto [x, y] : DifferingSquares(maze, drawn, floor)) {
            SquareEntry entry{Int16(floor), Int16(x), Int16(y)};
            entry.walls = maze.Wall(floor, x, y);
            entry.doors = maze.Door(floor, x, y);
            entry.attributes = maze.Attribute(floor, x, y);
            squares += GridEntry("square", entry,
                                 [&, x = x, y = y](SquareEntry& base) {
                                     // The baseline is the entry with the drawn walls, doors and
                                     // attributes, so only those three can differ; floor, x and y
                                     // are always written so each square keeps its place.
                                     base = entry;
                                     base.walls = drawn.Wall(floor, x, y);
                                     base.doors = drawn.Door(floor, x, y);
                                     base.attributes = drawn.Attribute(floor, x, y);
                                 },
                                 {"floor", "x", "y"});
        }
        if (!squares.empty()) {
            // The squares go next to the drawing as floors/floorNN.toml; the compiler reads
            // drawings before TOML tables, so these entries replace what the drawing gives.
            sources[FloorFile(floor, "toml")] =
                "# The squares of floor " + std::to_string(floor) +
                " whose values no drawing shows; they replace what its drawing gives.\n" + squares;
        }
    }
}

}  // namespace

ContentSources DecompileDatabase(const GameDatabase& db, const MessageTable& messages) {
    ContentSources sources;
    const auto add = [&sources](const char* file, std::string_view what, std::string entries) {
        // A table with no entries makes no file.
        if (!entries.empty())
            sources[file] = "# " + std::string(what) + ", decompiled from a game database.\n" +
                            std::move(entries);
    };
    // Spells, traps and skills get the message table; the other record kinds use an empty one.
    add("spells.toml", "Spells", RecordEntries("spell", db.spells, messages));
    add("traps.toml", "Chest traps", RecordEntries("trap", db.traps, messages));
    add("encounters.toml", "Encounter rows", Encounters(db));
    add("monsters.toml", "Monsters", RecordEntries("monster", db.monsters));
    add("items.toml", "Items", RecordEntries("item", db.items));
    add("alchemy.toml", "Alchemy recipes", Alchemy(db));
    add("fusion.toml", "Fusion recipes", Fusion(db));
    add("inhabitants.toml", "Maze inhabitants", RecordEntries("inhabitant", db.inhabitants));
    add("skills.toml", "Skills", RecordEntries("skill", db.skills, messages));
    add("treasure_picks.toml", "Treasure picks", TreasurePicks(db));
    add("battle_lookup.toml", "Battle lookup table", BattleLookup(db));
    Floors(db.maze, sources);
    return sources;
}

std::string WriteContentSources(const ContentSources& sources, const fs::path& folder) {
    std::error_code error;
    if (fs::exists(folder, error)) {
        if (!fs::is_directory(folder, error))
            return folder.string() + " is not a folder";
        // A folder that already holds anything is refused, so no file already there is overwritten
        // or mixed into the new set.
        if (!fs::is_empty(folder, error))
            return folder.string() + " is not empty; the sources go into a new or empty folder";
    }
    fs::create_directories(folder, error);
    if (error)
        return "cannot create " + folder.string() + ": " + error.message();
    for (const auto& [file, text] : sources) {
        const fs::path path = folder / file;
        // Files may sit in subfolders such as floors/, so each parent folder is created first.
        fs::create_directories(path.parent_path(), error);
        if (error)
            return "cannot create " + path.parent_path().string() + ": " + error.message();
        const std::string failure =
            ReplaceFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()), {});
        // The first failure stops the writing; the files written before it stay in place.
        if (!failure.empty())
            return failure;
    }
    // "" means every file was written.
    return {};
}

}  // namespace zem
