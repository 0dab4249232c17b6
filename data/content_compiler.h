#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_problem.h"
#include "data/event_scripts.h"
#include "data/game_database.h"
#include "data/message_table.h"
#include "data/save_file.h"

namespace zem {

inline constexpr std::string_view kDatabaseFileName = "ZEM2.DAT";
inline constexpr std::string_view kMessageFileName = "zem_messages.txt";
// The folder of the content that holds save sources, not tables, and the starter save in it.
inline constexpr std::string_view kSaveSourceFolder = "start";
inline constexpr std::string_view kStarterSaveSource = "save.toml";

// The game content compiled from its text sources (content/README.md): the database as its file
// holds it (names as name codes, every text field empty unless an entry stores one), the
// numbered messages (the texts of spells, traps and skills among them), the square scripts and
// the save a new game starts from, when the content gives one.
struct CompiledContent {
    GameDatabase database;
    MessageTable messages;
    std::optional<SaveState> starterSave;
    EventScripts events;
    std::vector<ContentError> errors;
};

// Compiles every source under `folder`: each *.toml file (anywhere below it, but for the save
// sources in start/) and the floor drawings floors/floorNN.txt, and start/save.toml as the
// starter save. The first pass reads each entry and checks its fields, types and ranges; the
// second checks the built tables as a whole (the checks of CheckDatabase, with the names the
// messages give, and the conversation keywords) and points every problem back at the source line
// that made it.
CompiledContent CompileContent(const std::filesystem::path& folder);

// Writes ZEM2.DAT, zem_messages.txt, the square scripts zem_events.txt and the starter save
// ZEM1.DAT (keeping a save already there as its backup) into `folder`, creating it when needed;
// each file is replaced in one step. Returns "" or what went wrong.
std::string WriteCompiledContent(const CompiledContent& content,
                                 const std::filesystem::path& folder);

}  // namespace zem
