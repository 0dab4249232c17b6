/*
 * Compares two GameDatabase values table by table and lists each difference as a DataProblem.
 * Record tables are compared field by field through VisitFields, with each field turned into the
 * bytes ByteWriter writes for it. Grid tables are compared cell by cell but reported once per row.
 * The maze is compared square by square over its wall, door and attribute planes. Problems are
 * appended in the order DatabaseDifferences calls the helpers.
 */
#include "data/database_difference.h"

#include <string>
#include <utility>

#include "core/binary_io.h"
#include "core/character_layout.h"

namespace zem {
namespace {

// Ending of every problem text; maze problems put the names of the differing planes in front of
// it.
constexpr const char* kDiffers = "differs";

// Each field of a record by name, as the file holds it.
class FieldBytes {
  public:
    // VisitFields calls this once per field. Each field is written alone to a fresh ByteWriter, so
    // its bytes can be compared apart from its neighbours.
    template <typename T>
    void operator()(std::string_view field, const T& value) {
        ByteWriter writer;
        writer(field, value);
        fields_.emplace_back(std::string(field), writer.Take());
    }
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& Fields() const {
        return fields_;
    }

  private:
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> fields_;
};

// Returns the names of the differing fields joined by ", ", such as "cost, power", or an empty
// text when every field matches. Both visits walk the same Record type, so the i-th entries of a
// and b are the same field, and a pair compares both its name and its bytes.
template <typename Record>
std::string DifferingFields(const Record& expected, const Record& actual) {
    FieldBytes a;
    FieldBytes b;
    VisitFields(a, expected);
    VisitFields(b, actual);
    std::string names;
    for (std::size_t i = 0; i < a.Fields().size(); ++i) {
        if (a.Fields()[i] != b.Fields()[i])
            names += (names.empty() ? "" : ", ") + a.Fields()[i].first;
    }
    return names;
}

template <typename Record>
void Records(std::string_view table, const RecordTable<Record>& expected,
             const RecordTable<Record>& actual, std::vector<DataProblem>& problems) {
    // By their bytes: a NaN is no different from itself, and -0.0 is.
    for (int n = 0; n < expected.Size(); ++n) {
        // Record n of expected is paired with record n of actual, and n becomes the problem's row.
        const std::string fields = DifferingFields(expected.Records()[n], actual.Records()[n]);
        if (!fields.empty())
            problems.push_back({std::string(table), n, fields, kDiffers});
    }
}

// A row is reported once, however many of its cells differ: the break leaves the column loop at
// the first difference, and the field name stays empty.
template <int Rows, int Columns>
void GridRows(std::string_view table, const Int16Grid<Rows, Columns>& expected,
              const Int16Grid<Rows, Columns>& actual, std::vector<DataProblem>& problems) {
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            if (expected.At(row, column) != actual.At(row, column)) {
                problems.push_back({std::string(table), row, "", kDiffers});
                break;
            }
        }
    }
}

void Squares(const MazePlanes& expected, const MazePlanes& actual,
             std::vector<DataProblem>& problems) {
    for (int floor = 0; floor < MazePlanes::kFloors; ++floor) {
        for (int y = 0; y < MazePlanes::kSide; ++y) {
            for (int x = 0; x < MazePlanes::kSide; ++x) {
                std::string planes;
                if (expected.Wall(floor, x, y) != actual.Wall(floor, x, y))
                    planes += "walls ";
                if (expected.Door(floor, x, y) != actual.Door(floor, x, y))
                    planes += "doors ";
                if (expected.Attribute(floor, x, y) != actual.Attribute(floor, x, y))
                    planes += "attributes ";
                if (!planes.empty()) {
                    // Drops the trailing space. For example, if walls and doors differ on square
                    // (3, 5) of floor 2, the problem has row 2, field "(3, 5)" and text "walls
                    // doors differs".
                    planes.pop_back();
                    problems.push_back({"floors", floor,
                                        "(" + std::to_string(x) + ", " + std::to_string(y) + ")",
                                        planes + " " + kDiffers});
                }
            }
        }
    }
}

}  // namespace

std::vector<DataProblem> DatabaseDifferences(const GameDatabase& expected,
                                             const GameDatabase& actual) {
    std::vector<DataProblem> problems;
    Records("spells", expected.spells, actual.spells, problems);
    Records("traps", expected.traps, actual.traps, problems);
    GridRows("encounters", expected.encounters, actual.encounters, problems);
    Squares(expected.maze, actual.maze, problems);
    Records("monsters", expected.monsters, actual.monsters, problems);
    Records("items", expected.items, actual.items, problems);
    GridRows("alchemy", expected.alchemy, actual.alchemy, problems);
    GridRows("fusion", expected.fusion, actual.fusion, problems);
    Records("inhabitants", expected.inhabitants, actual.inhabitants, problems);
    Records("skills", expected.skills, actual.skills, problems);
    GridRows("treasurePicks", expected.treasurePicks, actual.treasurePicks, problems);
    GridRows("battleLookup", expected.battleLookup, actual.battleLookup, problems);
    return problems;
}

}  // namespace zem
