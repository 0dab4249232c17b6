#include "data/content_entries.h"

#include <algorithm>
#include <charconv>

#include "core/character_layout.h"
#include "data/toml_field_reader.h"
#include "data/toml_source.h"

namespace zem {
namespace {

namespace fs = std::filesystem;

constexpr int kNameALast = 30;
constexpr int kNameBLast = 20;
constexpr int kOfferCount = Inhabitant::kLastOffer - Inhabitant::kFirstOffer + 1;
constexpr int kSummonsPerCode = 6;
constexpr int kFirstSummonCode = 90;
constexpr int kLastSummonCode = 95;
constexpr int kSummonColumn = 2;
constexpr std::int16_t kMakesItem = 1;

EntryPlace PlaceOf(ContentTables& tables, const fs::path& file, std::string_view table,
                   std::optional<int> entry) {
    return {&tables.errors, file, std::string(table), entry};
}

void ExcludeNameCodes(TomlFieldReader& reader) {
    reader.Exclude("nameCodes", "names are given as text, in name");
    reader.Exclude("altNameCodes", "names are given as text, in altName");
}

// Hooks of the record kinds: Prepare sets what a record starts as and which keys the sources may
// not give; Finish derives what follows from the fields once they are read.
template <typename Record>
void Prepare(TomlFieldReader&, Record&) {}
template <typename Record>
void Finish(TomlFieldReader&, Record&, int) {}

void Prepare(TomlFieldReader& reader, Character& monster) {
    reader.Exclude("slot", "is the monster's own number; give it as number");
    ExcludeNameCodes(reader);
    // Damage a monster takes is multiplied by these: unless the author says otherwise, it takes
    // damage whole rather than none at all.
    monster.damageMultipliers.values.fill(1.0f);
}

void Finish(TomlFieldReader& reader, Character& monster, int number) {
    monster.slot = number;
    StoreName(reader, "name", monster.name, monster.nameCodes, kNameALast);
    StoreName(reader, "altName", monster.altName, monster.altNameCodes, kNameBLast);
}

void Prepare(TomlFieldReader& reader, ItemDef&) {
    ExcludeNameCodes(reader);
}

void Finish(TomlFieldReader& reader, ItemDef& item, int) {
    StoreName(reader, "name", item.name, item.nameCodes, kNameALast);
    StoreName(reader, "altName", item.altName, item.altNameCodes, kNameBLast);
}

void Prepare(TomlFieldReader& reader, Inhabitant&) {
    reader.NumberFrom("offers", 1);
}

// The wares may be given by themselves as offers (values 2..11).
void Finish(TomlFieldReader& reader, Inhabitant& inhabitant, int) {
    if (!reader.Has("offers"))
        return;
    if (reader.Has("values")) {
        reader.Claim("offers");
        reader.Error("offers", "give the wares either as offers or within values, not both");
        return;
    }
    std::array<std::int16_t, kOfferCount> offers{};
    reader("offers", offers);
    std::copy(offers.begin(), offers.end(), inhabitant.values.begin() + Inhabitant::kFirstOffer);
}

template <typename Record>
void ReadRecord(const toml::table& source, const fs::path& file, ContentTables& tables,
                std::string_view table, RecordTable<Record>& records) {
    const auto number =
        EntryNumber(source, "number", 1, records.Size() - 1, PlaceOf(tables, file, table, {}));
    if (!number)
        return;
    TomlFieldReader reader(source, PlaceOf(tables, file, table, *number));
    // Not every record keeps its number in a field of its own.
    reader.Claim("number");
    Record record{};
    Prepare(reader, record);
    VisitFields(reader, record);
    Finish(reader, record, *number);
    reader.ReportUnknownKeys();
    if (RegisterEntry(tables.sources, reader, *number))
        records.Records()[*number] = std::move(record);
}

// The grid tables are written as entries of their own, each a row (or slot) of the grid.

struct EncounterEntry {
    std::int16_t row = 0;
    std::int16_t reserved = 0;  // column 0, which no rule reads
    std::int16_t number = 0;  // column 1, the row the floor's list names: the row itself by default
    std::int16_t floor = 0;
    std::array<std::int16_t, 4> groups{};  // monsters of groups 1..4
};

template <typename Io>
void VisitFields(Io& io, EncounterEntry& entry) {
    io("row", entry.row);
    io("reserved", entry.reserved);
    io("number", entry.number);
    io("floor", entry.floor);
    io("groups", entry.groups);
}

void Prepare(TomlFieldReader& reader, EncounterEntry&) {
    reader.NumberFrom("groups", 1);
}

void Store(const TomlFieldReader& reader, const EncounterEntry& entry, ContentTables& tables) {
    auto& grid = tables.database.encounters;
    grid.At(entry.row, 0) = entry.reserved;
    grid.At(entry.row, EncounterColumn::kNumber) = reader.Has("number") ? entry.number : entry.row;
    grid.At(entry.row, EncounterColumn::kFloor) = entry.floor;
    for (int g = 0; g < 4; ++g)
        grid.At(entry.row, EncounterColumn::kFirstGroup + g) = entry.groups[g];
}

struct AlchemyEntry {
    std::int16_t row = 0;
    std::array<std::int16_t, 5> ingredients{};
    std::int16_t resultKind = 0;  // 0 casts a spell; by default 1 when the recipe makes an item
    std::int16_t spell = 0;
    std::int16_t item = 0;
};

template <typename Io>
void VisitFields(Io& io, AlchemyEntry& entry) {
    io("row", entry.row);
    io("ingredients", entry.ingredients);
    io("resultKind", entry.resultKind);
    io("spell", entry.spell);
    io("item", entry.item);
}

void Prepare(TomlFieldReader& reader, AlchemyEntry&) {
    reader.NumberFrom("ingredients", 1);
}

void Store(const TomlFieldReader& reader, const AlchemyEntry& entry, ContentTables& tables) {
    const bool makesItem = reader.Has("item");
    if (makesItem == reader.Has("spell")) {
        reader.Error("spell", "give either spell (the recipe casts it) or item (it makes it)");
        return;
    }
    auto& grid = tables.database.alchemy;
    grid.At(entry.row, AlchemyColumn::kIngredientCount) =
        static_cast<std::int16_t>(std::count_if(entry.ingredients.begin(), entry.ingredients.end(),
                                                [](std::int16_t item) { return item != 0; }));
    for (int i = 0; i < 5; ++i)
        grid.At(entry.row, AlchemyColumn::kFirstIngredient + i) = entry.ingredients[i];
    grid.At(entry.row, AlchemyColumn::kResultKind) =
        reader.Has("resultKind") ? entry.resultKind : (makesItem ? kMakesItem : 0);
    grid.At(entry.row, AlchemyColumn::kResult) = makesItem ? entry.item : entry.spell;
}

struct FusionEntry {
    std::int16_t row = 0;
    std::int16_t success = 0;         // what a fusion makes
    std::int16_t partialFailure = 0;  // what a half-failed fusion makes
    std::array<std::int16_t, 7> ingredients{};
};

template <typename Io>
void VisitFields(Io& io, FusionEntry& entry) {
    io("row", entry.row);
    io("success", entry.success);
    io("partialFailure", entry.partialFailure);
    io("ingredients", entry.ingredients);
}

void Prepare(TomlFieldReader& reader, FusionEntry&) {
    reader.NumberFrom("ingredients", 1);
}

void Store(const TomlFieldReader&, const FusionEntry& entry, ContentTables& tables) {
    auto& grid = tables.database.fusion;
    grid.At(entry.row, 0) = entry.success;
    grid.At(entry.row, 1) = entry.partialFailure;
    for (int i = 0; i < 7; ++i)
        grid.At(entry.row, 2 + i) = entry.ingredients[i];
}

struct TreasurePickEntry {
    std::int16_t slot = 0;
    std::array<std::int16_t, 10> rolls{};  // the item for each roll 1..10
};

template <typename Io>
void VisitFields(Io& io, TreasurePickEntry& entry) {
    io("slot", entry.slot);
    io("rolls", entry.rolls);
}

void Prepare(TomlFieldReader& reader, TreasurePickEntry&) {
    reader.NumberFrom("rolls", 1);
}

void Store(const TomlFieldReader&, const TreasurePickEntry& entry, ContentTables& tables) {
    for (int roll = 1; roll <= 10; ++roll)
        tables.database.treasurePicks.At(entry.slot, roll) = entry.rolls[roll - 1];
}

struct SummonEntry {
    std::int16_t code = 0;                                 // the special attack code 90..95
    std::array<std::int16_t, kSummonsPerCode> monsters{};  // the monster for each roll 1..6
};

template <typename Io>
void VisitFields(Io& io, SummonEntry& entry) {
    io("code", entry.code);
    io("monsters", entry.monsters);
}

void Prepare(TomlFieldReader& reader, SummonEntry&) {
    reader.NumberFrom("monsters", 1);
}

// Code c summons from rows 6 (c - 90) + 1 .. + 6 of the battle lookup table, in its third column.
void Store(const TomlFieldReader& reader, const SummonEntry& entry, ContentTables& tables) {
    for (int roll = 1; roll <= kSummonsPerCode; ++roll) {
        const int row = kSummonsPerCode * (entry.code - kFirstSummonCode) + roll;
        tables.database.battleLookup.At(row, kSummonColumn) = entry.monsters[roll - 1];
        tables.sources.Add("battleLookup", row,
                           {reader.Place().file, reader.EntryLine(), reader.FieldLines()});
    }
}

struct GridKind {
    std::string_view table;
    std::string_view numberKey;
    int first;
    int last;
};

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

constexpr int kLastEncounterRow = decltype(GameDatabase::encounters)::kRows - 1;
constexpr int kLastAlchemyRow = decltype(GameDatabase::alchemy)::kRows - 1;
constexpr int kLastFusionRow = decltype(GameDatabase::fusion)::kRows - 1;
constexpr int kLastTreasureSlot = decltype(GameDatabase::treasurePicks)::kRows - 1;

struct Section {
    std::string_view key;
    void (*read)(const toml::table& source, const fs::path& file, ContentTables& tables);
};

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
         ReadGridEntry<EncounterEntry>(s, f, t, {"encounters", "row", 1, kLastEncounterRow});
     }},
    {"alchemy",
     [](const toml::table& s, const fs::path& f, ContentTables& t) {
         ReadGridEntry<AlchemyEntry>(s, f, t, {"alchemy", "row", 1, kLastAlchemyRow});
     }},
    {"fusion",
     [](const toml::table& s, const fs::path& f, ContentTables& t) {
         ReadGridEntry<FusionEntry>(s, f, t, {"fusion", "row", 0, kLastFusionRow});
     }},
    {"treasurePick",
     [](const toml::table& s, const fs::path& f, ContentTables& t) {
         ReadGridEntry<TreasurePickEntry>(s, f, t, {"treasurePicks", "slot", 1, kLastTreasureSlot});
     }},
    {"summon",
     [](const toml::table& s, const fs::path& f, ContentTables& t) {
         ReadGridEntry<SummonEntry>(s, f, t,
                                    {"summons", "code", kFirstSummonCode, kLastSummonCode});
     }},
};

std::optional<int> MessageNumber(std::string_view key) {
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc{} || end != key.data() + key.size() || number < 0)
        return std::nullopt;
    return number;
}

// Line breaks are the only control characters a message shows; "\r\n" counts as one.
std::optional<std::string> MessageText(std::string_view text) {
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

void ReadMessages(const toml::node& section, const fs::path& file, ContentTables& tables) {
    const toml::table* texts = section.as_table();
    if (texts == nullptr) {
        PlaceOf(tables, file, "messages", {})
            .Add(LineOf(section), "", "write the texts as a [messages] table of number = text");
        return;
    }
    for (auto&& [key, value] : *texts) {
        const auto number = MessageNumber(key.str());
        const EntryPlace place = PlaceOf(tables, file, "messages", number);
        const auto* text = value.as_string();
        const auto message = text != nullptr ? MessageText(text->get()) : std::nullopt;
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

void ReadContentFile(const toml::table& root, const fs::path& file, ContentTables& tables) {
    for (auto&& [key, node] : root) {
        if (key.str() == "messages") {
            ReadMessages(node, file, tables);
            continue;
        }
        const auto section = std::find_if(std::begin(kSections), std::end(kSections),
                                          [&](const Section& s) { return s.key == key.str(); });
        const EntryPlace place = PlaceOf(tables, file, "", {});
        if (section == std::end(kSections)) {
            place.Add(LineOf(node), key.str(), "is no section of the content (content/README.md)");
            continue;
        }
        const toml::array* entries = node.as_array();
        if (entries == nullptr || !entries->is_array_of_tables()) {
            place.Add(LineOf(node), key.str(),
                      "write each entry as a [[" + std::string(key.str()) + "]] table");
            continue;
        }
        for (const toml::node& entry : *entries)
            section->read(*entry.as_table(), file, tables);
    }
}

}  // namespace zem
