#include "data/content_preload.h"

#include <utility>

namespace zem {

ContentPreload::ContentPreload(std::filesystem::path database, std::filesystem::path scripts) {
    std::packaged_task<LoadedDatabase()> loadDatabase([file = std::move(database)] {
        LoadedDatabase loaded;
        loaded.problems = LoadGameDatabase(file, loaded.tables);
        return loaded;
    });
    std::packaged_task<LoadedScripts()> loadScripts([file = std::move(scripts)] {
        LoadedScripts loaded;
        loaded.scripts = LoadEventScripts(file, loaded.problem);
        return loaded;
    });
    database_ = loadDatabase.get_future();
    scripts_ = loadScripts.get_future();
    thread_ = std::thread(
        [loadDatabase = std::move(loadDatabase), loadScripts = std::move(loadScripts)]() mutable {
            loadDatabase();
            loadScripts();
        });
}

ContentPreload::~ContentPreload() {
    thread_.join();
}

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
