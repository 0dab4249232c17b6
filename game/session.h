#pragma once

#include <functional>
#include <string>

#include "config/settings_store.h"
#include "core/clock.h"
#include "data/data_folder.h"
#include "game/game.h"

namespace zem {

// What the start-up steps found.
struct StartResult {
    // Problems with the files, for the record ("" when none). The player has been told of those
    // that matter to the game.
    std::string problems;
    // False when the save could not be used safely and the player did not agree to go on; nothing
    // in the data folder was changed, and the game must not start.
    bool playable = true;
};

// How StartGame fills the game database; returns what the load found odd. Without one, StartGame
// reads the data folder's database itself.
using DatabaseLoader = std::function<std::string(GameDatabase& db)>;

// The start-up steps that load and prepare the game state, in order: read the save file (a folder
// without one starts from its starter save) and the database, the message table beside the program,
// the conversation keywords, the version upgrade, the town as the current scene with its start time
// read from `clock`, and the one-in-ten roll of GameStateSlot::kRareEndingRoll. The windows are the
// front end's. A save that is missing while its backup is there, damaged, unreadable or
// write-protected is never written over without the player's agreement: the player is asked or
// told, and when the game cannot go on the result is not playable and the save file is closed.
StartResult StartGame(Game& game, SettingsStore& settings, const DataFolder& folder,
                      const std::filesystem::path& messageFile, const Clock& clock,
                      const DatabaseLoader& loadDatabase = {});

// Writes the save file; a failure is told to the player, and the game goes on. Returns the failure
// ("" when saved) for a caller that also keeps a record of it.
std::string SaveGame(Game& game);

// The rule steps of closing the main window: store where the party is, save, close the save file
// and stop the music. Returns why the save failed ("" when it did not).
std::string ShutDown(Game& game);

// The party comes back to town (walking out, or after a wipe-out): clear party magic and members'
// positions, dispose of lost members, save, the ending when the party carries the final trophy.
// The castle scene that follows plays the town's music.
void ReturnToTown(Game& game);

// The party stops adventuring where it stands in the maze: every member keeps the party's floor and
// square, so that another party can find it there, and its base armour class; lost members are
// erased, and the party list is emptied.
void LeavePartyInMaze(Game& game);

// The whole party is incapacitated in the maze: the bodies stay where they fell and the game
// returns to town with an empty party.
void PartyWipedOut(Game& game);

}  // namespace zem
