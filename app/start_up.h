#pragma once

#include <filesystem>
#include <memory>
#include <ostream>

#include "config/settings_store.h"
#include "data/data_folder.h"
#include "game/game.h"
#include "ui/main_window.h"
#include "ui/title_window.h"

namespace zem {

// The game's windows; they live until the event loop has ended.
struct GameWindows {
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<TitleWindow> title;
};

// The start-up sequence, from the title window to the start caption: title music and a busy
// pointer while the save file, the database and the messages load, then the main window, hidden
// until the player leaves the title. The windows tell `observer` what they show. Problems with the
// files are written to `problems`.
GameWindows StartUp(Game& game, SettingsStore& settings, PlayObserver& observer,
                    const DataFolder& folder, const std::filesystem::path& messageFile,
                    std::ostream& problems);

}  // namespace zem
