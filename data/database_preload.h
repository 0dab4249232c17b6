#pragma once

#include <filesystem>
#include <future>
#include <string>

#include "data/game_database.h"

namespace zem {

// The game database read on a second thread while the program starts its windows. Its tables are
// made on that thread too: at over a megabyte they are the largest thing the game makes at start.
class DatabasePreload {
  public:
    explicit DatabasePreload(std::filesystem::path file);

    // Waits for the load, then moves its tables into `db` and returns what LoadGameDatabase said.
    // There is one load to take: call it once.
    std::string MoveInto(GameDatabase& db);

  private:
    struct Loaded {
        GameDatabase tables;
        std::string problems;
    };
    // A future of std::async: leaving it waits for the thread, so no load outlives its owner.
    std::future<Loaded> loading_;
};

}  // namespace zem
