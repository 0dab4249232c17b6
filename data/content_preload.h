#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "data/event_scripts.h"
#include "data/game_database.h"

namespace zem {

// The game's content read on a second thread while the program starts its windows: the database
// first, then the square scripts. The database's tables are made on that thread too: at over a
// megabyte they are the largest thing the game makes at start.
class ContentPreload {
  public:
    ContentPreload(std::filesystem::path database, std::filesystem::path scripts);
    // Waits for the thread, so that no load outlives its owner.
    ~ContentPreload();
    ContentPreload(const ContentPreload&) = delete;
    ContentPreload& operator=(const ContentPreload&) = delete;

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
    std::thread thread_;
};

}  // namespace zem
