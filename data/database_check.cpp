/*
 * Runs the structural checks over a loaded game database and collects what it finds. CheckDatabase
 * wraps the database and the optional message table in a ProblemLog. It runs the record-table
 * checks first and then the grid-table checks, and each check appends its findings to the log, so
 * reports come out in that order. ProblemLog::Reference carries the shared rule for numeric links:
 * 0 names nothing, and other values must fall in the target's range and name a defined entry. The
 * grid checks here cover encounters, maze walls and doors, alchemy, fusion, inhabitants' offers,
 * treasure picks and summon rows. CheckDatabaseImage is separate and reports only size mismatches
 * of the raw file.
 */
#include "data/database_check.h"

#include <map>

#include "data/database_check_internal.h"
#include "data/record_texts.h"

namespace zem {
namespace database_check {

void ProblemLog::Report(std::string_view table, int entry, std::string_view field,
                        std::string text) {
    // Every problem reported through the log has an entry number, even when the entry is 0.
    problems_.push_back({std::string(table), entry, std::string(field), std::move(text)});
}

std::string_view ProblemLog::RecordText(const std::string& stored, int firstMessage,
                                        int entry) const {
    // With no message table, the stored string is used as it is. With one, the choice is left to
    // zem::RecordText.
    return messages_ == nullptr ? std::string_view(stored)
                                : zem::RecordText(stored, *messages_, firstMessage, entry);
}

bool ProblemLog::Reference(std::string_view table, int entry, std::string_view field,
                           const ReferenceTarget& target, int value, const std::string& label) {
    // Nothing is reported for 0. The call still returns false, so callers never treat 0 as a
    // defined entry.
    if (value == 0)
        return false;
    // For example, a label of "group 2: " with monster 5000 gives "group 2: monster 5000 ..." at
    // the start of the report.
    const std::string named = label + target.noun + " " + Text(value);
    // The range test comes first, so defined() never indexes the records outside the table.
    // Negative values fail here too.
    if (value < target.first || value > target.last) {
        Report(table, entry, field,
               named + " is outside the " + target.noun + " table (" + Text(target.first) + ".." +
                   Text(target.last) + ")");
        return false;
    }
    // An entry counts as defined when its own number field holds its index, as
    // ReferenceTarget::defined tests.
    if (!target.defined(db_, value)) {
        Report(table, entry, field, named + " is not defined");
        return false;
    }
    return true;
}

namespace {

// Encounter floors run 1..21. Floor 0 marks an event row.
constexpr int kLastFloor = 21;
constexpr int kMinIngredients = 2;
constexpr int kMaxIngredients = 5;
// An encounter row holds four monster groups in consecutive columns, starting at kFirstGroup.
constexpr int kGroups = 4;
// Any bit of a wall or door value outside this four-bit mask is reported.
constexpr std::int16_t kSideBits =
    MazePlanes::kNorth | MazePlanes::kEast | MazePlanes::kSouth | MazePlanes::kWest;

bool HasGroup(const GameDatabase& db, int row) {
    for (int g = 0; g < kGroups; ++g) {
        // Only a positive monster number fills a group. A value of 0 or less leaves the group
        // empty.
        if (db.encounters.At(row, EncounterColumn::kFirstGroup + g) > 0)
            return true;
    }
    return false;
}

// A monster number of 0 or less leaves its group empty.
void EncounterGroups(ProblemLog& log, int row) {
    for (int g = 0; g < kGroups; ++g) {
        const int monster = log.Database().encounters.At(row, EncounterColumn::kFirstGroup + g);
        if (monster > 0) {
            // Groups are numbered from 1 in the label, so column kFirstGroup + 0 reads "group 1:
            // ".
            log.Reference("encounters", row, "groups", kMonster, monster,
                          "group " + Text(g + 1) + ": ");
        }
    }
}

// The row a floor's encounter list names when the party meets this row's encounter.
void EncounterNumber(ProblemLog& log, int row) {
    const auto& table = log.Database().encounters;
    const int number = table.At(row, EncounterColumn::kNumber);
    // Row 0 and rows past the table are rejected. The text names the range 1..1062 as a fixed
    // number.
    if (number < 1 || number >= table.kRows) {
        log.Report(
            "encounters", row, "number",
            "is " + Text(number) + "; the floor's encounter list uses it as a row number 1..1062");
    } else if (!HasGroup(log.Database(), number)) {
        log.Report("encounters", row, "number",
                   "names row " + Text(number) + ", which has no monster group");
    }
}

void Encounters(ProblemLog& log) {
    // Keyed by floor. A floor seen for the first time starts at a count of 0.
    std::map<int, int> rowsPerFloor;
    const auto& table = log.Database().encounters;
    // Row 0 is never checked.
    for (int row = 1; row < table.kRows; ++row) {
        EncounterGroups(log, row);
        const int floor = table.At(row, EncounterColumn::kFloor);
        if (floor < 0 || floor > kLastFloor) {
            log.Report("encounters", row, "floor",
                       "is " + Text(floor) + "; floors are 1..21, and 0 marks an event row");
            // A row with an out-of-range floor is neither checked further nor counted toward any
            // floor.
            continue;
        }
        // Event rows skip the number check and do not count toward a floor's list.
        if (floor == 0)
            continue;
        EncounterNumber(log, row);
        // The test is for equality, so only the first row past capacity is reported. For a
        // capacity of N, row N+1 of a floor is reported and row N+2 is not.
        if (++rowsPerFloor[floor] == FloorEncounterList::kCapacity + 1) {
            log.Report("encounters", row, "floor",
                       "is row " + Text(FloorEncounterList::kCapacity + 1) + " of floor " +
                           Text(floor) + ", but a floor's encounter list holds " +
                           Text(FloorEncounterList::kCapacity));
        }
    }
}

void SideBits(ProblemLog& log, std::string_view plane, int floor, int x, int y,
              std::int16_t value) {
    // For example, the value 17 has bit 16 set, which lies outside the mask, so it is reported.
    // The value 9 is accepted.
    if ((value & ~kSideBits) != 0) {
        // For a plane, the entry is the floor and the field is the cell, written as "(x, y)".
        log.Report(plane, floor, "(" + Text(x) + ", " + Text(y) + ")",
                   "holds " + Text(value) + "; only the side bits 1, 2, 4 and 8 exist");
    }
}

void Maze(ProblemLog& log) {
    const MazePlanes& maze = log.Database().maze;
    // Maze floors are indexed from 0 here, unlike the 1-based floors of the encounter rows.
    for (int floor = 0; floor < MazePlanes::kFloors; ++floor) {
        for (int x = 0; x < MazePlanes::kSide; ++x) {
            for (int y = 0; y < MazePlanes::kSide; ++y) {
                SideBits(log, "walls", floor, x, y, maze.Wall(floor, x, y));
                SideBits(log, "doors", floor, x, y, maze.Door(floor, x, y));
            }
        }
    }
}

// Works for any grid that has kColumns and At(row, column).
template <typename Grid>
bool RowIsEmpty(const Grid& table, int row) {
    for (int column = 0; column < table.kColumns; ++column) {
        if (table.At(row, column) != 0)
            return false;
    }
    return true;
}

// A recipe matches on its first `count` ingredients; the others are never read.
void RecipeIngredients(ProblemLog& log, int row) {
    const auto& table = log.Database().alchemy;
    const int count = table.At(row, AlchemyColumn::kIngredientCount);
    // A bad count is reported, but the slot checks below still use it.
    if (count < kMinIngredients || count > kMaxIngredients) {
        log.Report("alchemy", row, "ingredients",
                   "count is " + Text(count) + "; a recipe takes 2..5 ingredients");
    }
    // All five slots are always examined. With a count of 3, for example, an empty slot 2 is
    // "missing" and an item in slot 4 is "never used". Every slot that is not 0 is also checked as
    // an item reference.
    for (int i = 1; i <= kMaxIngredients; ++i) {
        const int item = table.At(row, AlchemyColumn::kFirstIngredient + i - 1);
        const std::string label = "ingredient " + Text(i);
        if (i <= count && item == 0)
            log.Report("alchemy", row, "ingredients", label + " is missing");
        if (i > count && item != 0) {
            log.Report("alchemy", row, "ingredients",
                       label + " is item " + Text(item) + ", but the recipe counts " + Text(count) +
                           " ingredients, so it is never used");
        }
        log.Reference("alchemy", row, "ingredients", kItem, item, label + ": ");
    }
}

void Alchemy(ProblemLog& log) {
    const auto& table = log.Database().alchemy;
    for (int row = 1; row < table.kRows; ++row) {
        // An all-zero row counts as unused and is skipped without any report.
        if (RowIsEmpty(table, row))
            continue;
        RecipeIngredients(log, row);
        const int result = table.At(row, AlchemyColumn::kResult);
        // A result kind of 0 means the result column holds a spell number. Any other kind means it
        // holds an item number.
        const bool castsSpell = table.At(row, AlchemyColumn::kResultKind) == 0;
        const char* field = castsSpell ? "spell" : "item";
        if (result == 0) {
            // A result of 0 is reported here because Reference stays silent on 0.
            log.Report("alchemy", row, field, castsSpell ? "names no spell" : "makes no item");
        } else {
            log.Reference("alchemy", row, field, castsSpell ? kSpell : kItem, result);
        }
    }
}

void Fusion(ProblemLog& log) {
    const auto& table = log.Database().fusion;
    // Fusion rows start at 0, unlike the alchemy and encounter rows.
    for (int row = 0; row < table.kRows; ++row) {
        if (RowIsEmpty(table, row))
            continue;
        // Column 0 holds the success item. Reference below skips 0 without a report, so this
        // problem is reported only once.
        if (table.At(row, 0) == 0)
            log.Report("fusion", row, "success", "names no item");
        log.Reference("fusion", row, "success", kItem, table.At(row, 0));
        log.Reference("fusion", row, "partialFailure", kItem, table.At(row, 1));
        // Columns 2 and on hold ingredients, labelled from 1, so column 2 is "ingredient 1".
        for (int column = 2; column < table.kColumns; ++column) {
            log.Reference("fusion", row, "ingredients", kItem, table.At(row, column),
                          "ingredient " + Text(column - 1) + ": ");
        }
    }
}

void Inhabitants(ProblemLog& log) {
    const auto& inhabitants = log.Database().inhabitants;
    // Inhabitant 0 is never checked.
    for (int n = 1; n < inhabitants.Size(); ++n) {
        const Inhabitant& inhabitant = inhabitants.Records()[n];
        // Offers are values[kFirstOffer..kLastOffer], labelled from 1 in the report.
        for (int i = Inhabitant::kFirstOffer; i <= Inhabitant::kLastOffer; ++i) {
            log.Reference("inhabitants", n, "offers", kItem, inhabitant.values[i],
                          "offer " + Text(i - Inhabitant::kFirstOffer + 1) + ": ");
        }
    }
}

void TreasurePicks(ProblemLog& log) {
    const auto& table = log.Database().treasurePicks;
    // Both slots and rolls start at 0, and the roll label shows that 0-based index.
    for (int slot = 0; slot < table.kRows; ++slot) {
        for (int roll = 0; roll < table.kColumns; ++roll) {
            log.Reference("treasurePicks", slot, "rolls", kItem, table.At(slot, roll),
                          "roll " + Text(roll) + ": ");
        }
    }
}

void Summons(ProblemLog& log) {
    for (int code = kFirstSummonCode; code <= kLastSummonCode; ++code) {
        for (int roll = 1; roll <= kSummonsPerCode; ++roll) {
            // For example, code 92 with roll 3 reads row 6 * 2 + 3 = 15.
            const int row = SummonRow(code, roll);
            const int monster = log.Database().battleLookup.At(row, kSummonColumn);
            const std::string label = "summon code " + Text(code) + ", roll " + Text(roll) + ": ";
            // A negative value is reported on its own terms. Passed to Reference, it would read as
            // outside the monster table. A value of 0 leaves the slot empty without a report.
            if (monster < 0) {
                log.Report("battleLookup", row, "monsters", label + "is negative");
            } else {
                log.Reference("battleLookup", row, "monsters", kMonster, monster, label);
            }
        }
    }
}

// The order of these calls sets the order of the grid reports.
void CheckGridTables(ProblemLog& log) {
    Encounters(log);
    Maze(log);
    Alchemy(log);
    Fusion(log);
    Inhabitants(log);
    TreasurePicks(log);
    Summons(log);
}

}  // namespace
}  // namespace database_check

std::vector<DataProblem> CheckDatabaseImage(const DatabaseImage& image) {
    using database_check::Text;
    std::vector<DataProblem> problems;
    // Table, entry and field stay empty, so Describe prints the text alone.
    if (image.missingBytes > 0) {
        problems.push_back({"",
                            {},
                            "",
                            "the file is " + Text(static_cast<long long>(image.missingBytes)) +
                                " bytes short of its last table; the rest reads as zeros"});
    }
    if (image.extraBytes > 0) {
        problems.push_back(
            {"",
             {},
             "",
             Text(static_cast<long long>(image.extraBytes)) + " bytes follow the last table"});
    }
    return problems;
}

std::vector<DataProblem> CheckDatabase(const GameDatabase& db, const MessageTable* messages) {
    // The log holds references to db and messages. Both outlive it within this call.
    database_check::ProblemLog log(db, messages);
    database_check::CheckRecordTables(log);
    database_check::CheckGridTables(log);
    // Moves the collected problems out, which leaves the log's list empty.
    return log.Take();
}

}  // namespace zem
