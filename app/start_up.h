#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "config/settings_store.h"
#include "core/clock.h"
#include "data/data_folder.h"
#include "game/game.h"
#include "game/session.h"
#include "ui/main_window.h"
#include "ui/title_window.h"

namespace zem {

// The game's windows; they live until the event loop has ended.
struct GameWindows {
    std::unique_ptr<MainWindow> main;
    std::unique_ptr<TitleWindow> title;
};

// The time of day a replayed session starts at: noon, far from midnight, so that timed maze events
// never see the day turn over in a replay.
inline constexpr std::int32_t kReplayStartTime = 12 * 60 * 60;

// The clock of a session: a session with a fixed seed replays, so it gets a fixed clock at
// kReplayStartTime; any other reads the system's.
std::unique_ptr<Clock> SessionClock(const std::optional<std::uint64_t>& seed);

// What the program reads beside the start-up, each waited for where it is first needed: the
// system's fonts before the title window shows, and the database when StartGame fills it. Without
// them nothing is waited for and StartGame reads the database itself.
struct StartUpLoads {
    std::function<void()> awaitFonts;
    DatabaseLoader loadDatabase;
};

// The start-up sequence, from the title window to the start caption: the music settings (the
// game's own pieces on the first run) and the title music, a busy pointer while the save file, the
// database and the messages load, then the main window, hidden until the player leaves the title.
// The session's start time comes from `clock`. The windows tell `observer` what they show. Problems
// with the files are written to `problems`. When the save cannot be used safely and the player did
// not agree to go on, no windows are returned: the game must end without touching its files.
GameWindows StartUp(Game& game, SettingsStore& settings, PlayObserver& observer,
                    const DataFolder& folder, const std::filesystem::path& messageFile,
                    const Clock& clock, std::ostream& problems, const StartUpLoads& loads = {});

}  // namespace zem
