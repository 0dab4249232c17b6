/*
 * Starts LoadGameDatabase on a std::async thread at construction. MoveInto blocks on the future,
 * then hands over the tables and the problem text.
 */
#include "data/database_preload.h"

#include <utility>

namespace zem {

DatabasePreload::DatabasePreload(std::filesystem::path file)
    : loading_(std::async(std::launch::async, [file = std::move(file)] {
          Loaded loaded;
          loaded.problems = LoadGameDatabase(file, loaded.tables);
          return loaded;
      })) {}

std::string DatabasePreload::MoveInto(GameDatabase& db) {
    Loaded loaded = loading_.get();
    db = std::move(loaded.tables);
    return std::move(loaded.problems);
}

}  // namespace zem
