#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "core/background_work.h"
#include "data/event_scripts.h"
#include "data/game_database.h"

namespace zem {

// The game's content read by background work while the program starts its windows: the database
// first, then the square scripts. The database's tables are made there too: at over a megabyte
// they are the largest thing the game makes at start.
class ContentPreload {
  public:
    ContentPreload(BackgroundWork& work, std::filesystem::path database,
                   std::filesystem::path scripts);

    // Each of these waits for its load and hands over what it read, once.

    // Moves the tables into `db`; returns what LoadGameDatabase said.
    std::string MoveDatabaseInto(GameDatabase& db);
    // What LoadEventScripts returns, with its problem in `problem`.
    std::optional<EventScripts> TakeScripts(std::string& problem);

  private:
    struct LoadedDatabase {
        GameDatabase tables;
        std::string problems;
    };
    struct LoadedScripts {
        std::optional<EventScripts> scripts;
        std::string problem;
    };
    std::future<LoadedDatabase> database_;
    std::future<LoadedScripts> scripts_;
};

}  // namespace zem
