#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string_view>

namespace zem {

// The commands of zemdata. Each writes its result to `out` and what went wrong to `err`, and
// returns the exit status: 0 done, 1 problems found or a failure, 2 a wrong command line.

// The save file as JSON.
int DumpSave(const std::filesystem::path& file, std::ostream& out, std::ostream& err);

// The database as JSON: every table, or only `table` when it is not empty.
int DumpDatabase(const std::filesystem::path& file, std::string_view table, std::ostream& out,
                 std::ostream& err);

// Lists the structural problems of a database file, one per line; 1 when there is any.
int CheckDatabaseFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err);

// Compiles the content sources in `folder` and lists every problem (the square scripts' among
// them) with its file, line and field, one per line; 1 when there is any.
int CheckContentFolder(const std::filesystem::path& folder, std::ostream& out);

// Compiles the content sources into `output`. With `strict` an error stops the build and nothing
// is written; otherwise errors are reported as warnings and the files are written all the same.
int BuildContent(const std::filesystem::path& content, const std::filesystem::path& output,
                 bool strict, std::ostream& out, std::ostream& err);

// Writes content sources into `output` (a new or empty folder) from which `build` makes `file`
// again byte for byte (and the square scripts beside it, when there are any), and checks that it
// does by building them. A file that is not a whole database, or whose texts the sources cannot
// hold as text, is refused before anything is written.
int Decompile(const std::filesystem::path& file, const std::filesystem::path& output,
              std::ostream& out, std::ostream& err);

// Prints `floor` of the database as its drawing (the form of floors/floorNN.txt), followed by a
// comment for each square whose values the drawing does not show. With `picture` not empty, also
// writes a map of the floor there as a PNG file.
int MapFloor(const std::filesystem::path& file, int floor, const std::filesystem::path& picture,
             std::ostream& out, std::ostream& err);

// Writes the save a save source describes as `output`/ZEM1.DAT, keeping a save already there as
// its backup. Any error in the source stops it and nothing is written.
int MakeSave(const std::filesystem::path& source, const std::filesystem::path& output,
             std::ostream& out, std::ostream& err);

// What `simulate` fights.
struct SimulateOptions {
    std::filesystem::path save;
    std::filesystem::path database;  // empty: ZEM2.DAT beside the save
    int row = 0;
    int count = 0;
    std::uint64_t seed = 0;
    bool json = false;
};

// Fights encounter row `row` `count` times with the party of the save (its party in town, else
// its party of the lowest number), headless, every member repeating its last command, and prints
// the win rate, the average rounds, the average damage taken and the experience per battle, as
// text or as one JSON object. The same seed prints the same.
int Simulate(const SimulateOptions& options, std::ostream& out, std::ostream& err);

}  // namespace zem
