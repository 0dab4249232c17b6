#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "data/game_database.h"
#include "data/message_table.h"

namespace zem {

// Content sources: each file's path below the content folder, and its text.
using ContentSources = std::map<std::filesystem::path, std::string>;

// The content sources of `db`, as DecodeDatabase leaves it (names only in their name codes), from
// which CompileContent makes the same tables again: one file per table, floors/floorNN.txt for
// every floor 1..21 that holds anything, and floors/floorNN.toml for the squares of a floor whose
// values its drawing cannot show (floor 0 has no drawing, so all of its squares). Entries that
// hold nothing are left out, and so are the fields an entry would hold anyway. Names whose codes
// are not exactly those of some text are given as codes. Texts the database's strings hold are
// given as storedName and storedText; where a string is empty, the text `messages` holds for the
// entry is given as name or text (data/record_texts.h). The rest of the message table is no part
// of the database, so there is no messages file.
ContentSources DecompileDatabase(const GameDatabase& db, const MessageTable& messages = {});

// Writes the sources below `folder`, which must be new or empty so that no earlier source mixes
// with them. Returns "" or what went wrong.
std::string WriteContentSources(const ContentSources& sources, const std::filesystem::path& folder);

}  // namespace zem
