/*
 * Builds ordered JSON trees from the save state and the database tables, then prints them with a
 * formatter of its own rather than the library's indented dump. Records pass through VisitFields
 * into FieldWriter, so their keys keep the visit order. Tables are chosen through kTables, whose
 * order and names also feed DatabaseTableNames.
 */
#include "data/json_dump.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "core/character_layout.h"

namespace zem {
namespace {

using Json = nlohmann::ordered_json;

// A float by its shortest decimal form, so 0.1f shows as 0.1; JSON has no infinity or NaN.
Json Value(float value) {
    // NaN and infinities become JSON null.
    if (!std::isfinite(value))
        return nullptr;
    char text[32];
    // to_chars gives the shortest text that reads back as the same float. Reading that text as a
    // double gives 0.1 for 0.1f instead of 0.100000001490116…, which would print long.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double widened = 0;
    std::from_chars(text, end, widened);
    return widened;
}

Json Value(const std::string& text) {
    return text;
}

template <typename T>
requires std::is_integral_v<T> Json Value(T value) {
    return value;
}

// Each element goes through Value, so float arrays also get their short forms.
template <typename T, std::size_t N>
Json Value(const std::array<T, N>& values) {
    Json list = Json::array();
    for (const T& value : values)
        list.push_back(Value(value));
    return list;
}

// Writes each visited field into a JSON object. The name code arrays are left out: the names they
// hold are shown as text by the name fields.
class FieldWriter {
  public:
    explicit FieldWriter(Json& object) : object_(object) {}

    template <typename T>
    void operator()(std::string_view name, const T& value) {
        // These names are the ones VisitFields passes for the name code arrays.
        if (name == "nameCodes" || name == "altNameCodes")
            return;
        // A field name seen twice keeps only its last value.
        object_[std::string(name)] = Value(value);
    }

  private:
    Json& object_;
};

template <typename Record>
Json RecordJson(const Record& record) {
    Json object = Json::object();
    FieldWriter writer(object);
    VisitFields(writer, record);
    return object;
}

template <typename T, std::size_t N>
Json NonZeroEntries(const std::array<T, N>& values) {
    Json object = Json::object();
    for (std::size_t i = 0; i < N; ++i) {
        // The index becomes the key, so values[5] == 3 gives "5": 3; zero entries are left out.
        if (values[i] != 0)
            object[std::to_string(i)] = values[i];
    }
    return object;
}

template <typename Record>
Json Records(const RecordTable<Record>& table) {
    // A value-initialised record is the comparison, so only entries that differ from it in some
    // field are written, entry 0 included.
    const Record blank{};
    Json object = Json::object();
    for (int n = 0; n < table.Size(); ++n) {
        const Record& record = table.Records()[n];
        if (!(record == blank))
            object[std::to_string(n)] = RecordJson(record);
    }
    return object;
}

template <int Rows, int Columns>
Json GridRows(const Int16Grid<Rows, Columns>& grid) {
    Json object = Json::object();
    // A row with any non-zero column is written whole, zeros included, under its row index; an
    // all-zero row is left out.
    for (int row = 0; row < Rows; ++row) {
        Json columns = Json::array();
        bool empty = true;
        for (int column = 0; column < Columns; ++column) {
            columns.push_back(grid.At(row, column));
            empty = empty && grid.At(row, column) == 0;
        }
        if (!empty)
            object[std::to_string(row)] = std::move(columns);
    }
    return object;
}

using PlaneReader = std::int16_t (MazePlanes::*)(int floor, int x, int y) const;

// The member-function pointer picks which plane is read. A floor is written as all 20 rows of 20
// values when any square of it is non-zero, and left out otherwise.
Json Plane(const MazePlanes& maze, PlaneReader read) {
    Json object = Json::object();
    for (int floor = 0; floor < MazePlanes::kFloors; ++floor) {
        Json rows = Json::array();
        bool empty = true;
        for (int y = 0; y < MazePlanes::kSide; ++y) {
            Json row = Json::array();
            for (int x = 0; x < MazePlanes::kSide; ++x) {
                const std::int16_t value = (maze.*read)(floor, x, y);
                row.push_back(value);
                empty = empty && value == 0;
            }
            rows.push_back(std::move(row));
        }
        if (!empty)
            object[std::to_string(floor)] = std::move(rows);
    }
    return object;
}

struct TableDump {
    std::string_view name;
    Json (*dump)(const GameDatabase&);
};

// The order follows VisitTables, which makes the output follow file order. Captureless lambdas
// convert to plain function pointers, which lets the array be constexpr.
constexpr TableDump kTables[] = {
    {"spells", [](const GameDatabase& db) { return Records(db.spells); }},
    {"traps", [](const GameDatabase& db) { return Records(db.traps); }},
    {"encounters", [](const GameDatabase& db) { return GridRows(db.encounters); }},
    {"walls", [](const GameDatabase& db) { return Plane(db.maze, &MazePlanes::Wall); }},
    {"doors", [](const GameDatabase& db) { return Plane(db.maze, &MazePlanes::Door); }},
    {"attributes", [](const GameDatabase& db) { return Plane(db.maze, &MazePlanes::Attribute); }},
    {"monsters", [](const GameDatabase& db) { return Records(db.monsters); }},
    {"items", [](const GameDatabase& db) { return Records(db.items); }},
    {"alchemy", [](const GameDatabase& db) { return GridRows(db.alchemy); }},
    {"fusion", [](const GameDatabase& db) { return GridRows(db.fusion); }},
    {"inhabitants", [](const GameDatabase& db) { return Records(db.inhabitants); }},
    {"skills", [](const GameDatabase& db) { return Records(db.skills); }},
    {"treasurePicks", [](const GameDatabase& db) { return GridRows(db.treasurePicks); }},
    {"battleLookup", [](const GameDatabase& db) { return GridRows(db.battleLookup); }},
};

// The names are copied at compile time, so DatabaseTableNames can return a span over static
// storage.
constexpr auto kTableNames = [] {
    std::array<std::string_view, std::size(kTables)> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = kTables[i].name;
    return names;
}();

bool IsScalar(const Json& value) {
    return !value.is_object() && !value.is_array();
}

std::string Scalar(const Json& value) {
    // Compact dump with no indent; invalid UTF-8 in text is replaced instead of throwing.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Objects and nested arrays one member per line; arrays of plain values on one line.
void Format(const Json& value, int depth, std::string& out) {
    if (IsScalar(value)) {
        out += Scalar(value);
        return;
    }
    // Arrays whose elements are all scalars stay on one line, as in [1, 2, 3]; objects and arrays
    // holding containers put one member on each line. An empty array passes all_of but returns
    // "[]" just below.
    const bool inlineList = value.is_array() && std::all_of(value.begin(), value.end(), IsScalar);
    const char* brackets = value.is_object() ? "{}" : "[]";
    out += brackets[0];
    if (value.empty()) {
        out += brackets[1];
        return;
    }
    const std::string indent(2 * (depth + 1), ' ');
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        out += first ? "" : ",";
        // Inline members are separated by ", " and broken ones by ",\n" plus the indent of the
        // next depth.
        out += inlineList ? (first ? "" : " ") : "\n" + indent;
        if (value.is_object())
            out += Scalar(Json(it.key())) + ": ";
        Format(*it, depth + 1, out);
        first = false;
    }
    // The closing bracket lines up with the parent's indent.
    if (!inlineList)
        out += "\n" + std::string(2 * depth, ' ');
    out += brackets[1];
}

std::string Formatted(const Json& value) {
    std::string out;
    Format(value, 0, out);
    out += '\n';
    return out;
}

}  // namespace

std::string SaveStateJson(const SaveState& state) {
    Json json = Json::object();
    json["gameState"] = Value(state.gameState);
    Json roster = Json::array();
    // Slot 0 is never written, and a slot whose character has slot 0 counts as empty.
    for (int slot = 1; slot < kRosterSlots; ++slot) {
        const Character& character = state.roster[slot];
        if (character.slot == 0)
            continue;
        Json entry = Json::object();
        entry["index"] = slot;
        // "index" is set before the fields are merged in, so it comes first in each entry.
        entry.update(RecordJson(character));
        roster.push_back(std::move(entry));
    }
    json["roster"] = std::move(roster);
    json["monsterKills"] = NonZeroEntries(state.monsterKills);
    json["itemsObtained"] = NonZeroEntries(state.itemsObtained);
    json["shopStock"] = NonZeroEntries(state.shopStock);
    return Formatted(json);
}

std::span<const std::string_view> DatabaseTableNames() {
    return kTableNames;
}

std::optional<std::string> DatabaseJson(const GameDatabase& db, std::string_view table) {
    Json json = Json::object();
    for (const TableDump& dump : kTables) {
        // An empty name selects every table. An unknown name selects none, which leaves the object
        // empty and gives nullopt below.
        if (table.empty() || table == dump.name)
            json[std::string(dump.name)] = dump.dump(db);
    }
    if (json.empty())
        return std::nullopt;
    return Formatted(json);
}

}  // namespace zem
