#pragma once

#include <vector>

#include "data/data_problem.h"
#include "data/game_database.h"
#include "data/message_table.h"

namespace zem {

// How a database file compared with the tables it must hold: bytes missing at its end (they read
// as zeros) and bytes after its last table.
std::vector<DataProblem> CheckDatabaseImage(const DatabaseImage& image);

// Structural problems of the tables: references to items, monsters, spells, skills and encounter
// rows that lie outside their tables or name an entry that is not defined; codes the rules know
// nothing of (monster actions, item use codes and spell fields, trap effects, spell elements);
// references that the rules could never follow (a spell action no spell answers, a summon of an
// empty slot, an alchemy spell without a recipe, a rare pocket behind an empty common one); group
// sizes a battle cannot hold, spells the known-spell table cannot index, names nobody could type
// or that are longer than shown, maze sides with bits that mean nothing. An entry counts as
// defined when its own number field holds its index.
//
// Spell, trap and skill names are what the database's strings hold, or else what `messages` holds
// for them (data/record_texts.h). Given the message table, every defined entry must have a name;
// without it, only the names the file holds are checked, since the others live in a message table
// beside it.
std::vector<DataProblem> CheckDatabase(const GameDatabase& db,
                                       const MessageTable* messages = nullptr);

}  // namespace zem
