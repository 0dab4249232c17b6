#pragma once

#include <vector>

#include "data/data_problem.h"
#include "data/game_database.h"

namespace zem {

// Where `actual` differs from `expected`: each record (naming its fields), grid row and maze square
// that differs, in file order. For telling what a rebuild did not make again.
std::vector<DataProblem> DatabaseDifferences(const GameDatabase& expected,
                                             const GameDatabase& actual);

}  // namespace zem
