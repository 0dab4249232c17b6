#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/game_database.h"
#include "data/save_file.h"

namespace zem {

// Readable JSON views of the two data files, for people and scripts. Records show every field by
// its name in file order; names appear as text (the name code arrays are left out); arrays of
// numbers sit on one line.

// The save: "gameState", "roster" (occupied slots, each with its "index"), and "monsterKills",
// "itemsObtained" and "shopStock" as objects of their non-zero entries keyed by number.
std::string SaveStateJson(const SaveState& state);

// The names `DatabaseJson` accepts, in file order.
std::span<const std::string_view> DatabaseTableNames();

// Every table, or only the one named `table` when it is not empty; nothing for an unknown name.
// Tables of records are objects keyed by number that leave out entries that are entirely zero;
// grids are keyed by their first index (encounter row, recipe, treasure slot), and the maze planes
// by floor, each an array of rows y = 0..19 holding x = 0..19.
std::optional<std::string> DatabaseJson(const GameDatabase& db, std::string_view table = {});

}  // namespace zem
