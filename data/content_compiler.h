#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_problem.h"
#include "data/game_database.h"
#include "data/message_table.h"

namespace zem {

inline constexpr std::string_view kDatabaseFileName = "ZEM2.DAT";
inline constexpr std::string_view kMessageFileName = "zem_messages.txt";

// The game content compiled from its text sources (content/README.md): the database as its file
// holds it (names as name codes, their text fields empty) and the numbered messages.
struct CompiledContent {
    GameDatabase database;
    MessageTable messages;
    std::vector<ContentError> errors;
};

// Compiles every source under `folder`: each *.toml file (anywhere below it) and the floor
// drawings floors/floorNN.txt. The first pass reads each entry and checks its fields, types and
// ranges; the second checks the built tables as a whole (the checks of CheckDatabase and the
// conversation keywords) and points every problem back at the source line that made it.
CompiledContent CompileContent(const std::filesystem::path& folder);

// Writes ZEM2.DAT and zem_messages.txt into `folder`, creating it when needed; each file is
// replaced in one step. Returns "" or what went wrong.
std::string WriteCompiledContent(const CompiledContent& content,
                                 const std::filesystem::path& folder);

}  // namespace zem
