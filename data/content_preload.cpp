/*
 * Starts both loads on the background work at construction: each task owns its moved path and
 * returns its result together with its problem text. MoveDatabaseInto and TakeScripts block on
 * their futures until the result is ready.
 */
#include "data/content_preload.h"

#include <utility>

namespace zem {

ContentPreload::ContentPreload(BackgroundWork& work, std::filesystem::path database,
                               std::filesystem::path scripts)
    : database_(work.Start([file = std::move(database)] {
          LoadedDatabase loaded;
          loaded.problems = LoadGameDatabase(file, loaded.tables);
          return loaded;
      })),
      scripts_(work.Start([file = std::move(scripts)] {
          LoadedScripts loaded;
          loaded.scripts = LoadEventScripts(file, loaded.problem);
          return loaded;
      })) {}

// std::future::get leaves the future without a result, so each of these may be called only once.
std::string ContentPreload::MoveDatabaseInto(GameDatabase& db) {
    LoadedDatabase loaded = database_.get();
    db = std::move(loaded.tables);
    return std::move(loaded.problems);
}

std::optional<EventScripts> ContentPreload::TakeScripts(std::string& problem) {
    LoadedScripts loaded = scripts_.get();
    problem = std::move(loaded.problem);
    return std::move(loaded.scripts);
}

}  // namespace zem
