#pragma once

#include <toml++/toml.h>
#include <filesystem>
#include <vector>

#include "data/content_source_map.h"
#include "data/data_problem.h"
#include "data/event_script_source.h"
#include "data/game_database.h"
#include "data/message_table.h"

namespace zem {

// What the content sources build up, file by file.
struct ContentTables {
    GameDatabase database;
    MessageTable messages;
    SourceMap sources;
    EventSources events;
    std::vector<ContentError> errors;
};

// The first pass over one parsed source file: reads every entry into the tables, checking field
// names, types, ranges and names, and that no entry is given twice. A file holds any of the
// sections [[spell]], [[trap]], [[monster]], [[item]], [[encounter]], [[alchemy]], [[fusion]],
// [[inhabitant]], [[skill]], [[treasurePick]], [[summon]], [[battleLookup]], [[square]], the
// square scripts' [[event]], [[answer]] and [[luckyBox]], and [messages] (content/README.md).
// Squares replace plane values, so the floor drawings must have been read before.
void ReadContentFile(const toml::table& root, const std::filesystem::path& file,
                     ContentTables& tables);

}  // namespace zem
