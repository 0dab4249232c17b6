#pragma once

#include <toml++/toml.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/data_problem.h"
#include "data/event_scripts.h"
#include "data/game_database.h"
#include "data/message_table.h"

namespace zem {

// Something a script names that must exist once every source is read: a message, an item, an
// encounter row, a recipe, a lucky-box kind; with the place that names it.
struct EventReference {
    enum class Kind { kMessage, kItem, kEncounterRow, kRecipe, kLuckyBoxKind };
    Kind kind;
    int value;
    std::filesystem::path file;
    int line;
    std::string table;
    std::string field;
};

// What the script sections of the sources build up.
struct EventSources {
    EventScripts scripts;
    std::vector<EventReference> references;
};

// The sections of the square scripts: [[event]], [[answer]] and [[luckyBox]].
bool IsEventSection(std::string_view key);

// The first pass over one script section of a file: every entry's keys, types and ranges, into
// `sources` in file order.
void ReadEventSection(std::string_view key, const toml::node& node,
                      const std::filesystem::path& file, EventSources& sources,
                      std::vector<ContentError>& errors);

// The second pass: every message, item, encounter row, recipe and lucky-box kind the scripts name
// exists in the compiled tables.
void CheckEventReferences(const EventSources& sources, const GameDatabase& db,
                          const MessageTable& messages, std::vector<ContentError>& errors);

}  // namespace zem
