#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zem {

// One thing wrong with the game's data, named by table, entry and field, so that a tool can point
// at it in a database file and the content compiler at the source line that made it.
struct DataProblem {
    std::string table;         // "encounters"; empty when the problem concerns the whole file
    std::optional<int> entry;  // record, row or floor number
    std::string field;         // "groups"
    std::string text;
};

// "encounters 3, groups: monster 5000 is outside the monster table (1..824)"
std::string Describe(const DataProblem& problem);

// A problem of the content sources, with the file and line (0 when unknown) that caused it.
struct ContentError {
    std::filesystem::path file;
    int line = 0;
    DataProblem problem;
};

// "content/encounters.toml:12: encounters 3, groups: ..."
std::string Describe(const ContentError& error);

}  // namespace zem
