#pragma once

#include <vector>

#include "data/data_problem.h"
#include "data/game_database.h"

namespace zem {

// How a database file compared with the tables it must hold: bytes missing at its end (they read
// as zeros) and bytes after its last table.
std::vector<DataProblem> CheckDatabaseImage(const DatabaseImage& image);

// Structural problems of the tables: references to items, monsters, spells, skills and encounter
// rows that lie outside their tables or name an entry that is not defined, group sizes a battle
// cannot hold, spells the known-spell table cannot index, names nobody could type, maze sides with
// bits that mean nothing. An entry counts as defined when its own number field holds its index.
std::vector<DataProblem> CheckDatabase(const GameDatabase& db);

}  // namespace zem
