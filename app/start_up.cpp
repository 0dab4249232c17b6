#include "app/start_up.h"

#include <QApplication>

#include "config/music_files.h"
#include "game/session.h"

namespace zem {

std::unique_ptr<Clock> SessionClock(const std::optional<std::uint64_t>& seed) {
    if (seed)
        return std::make_unique<FixedClock>(kReplayStartTime);
    return std::make_unique<SystemClock>();
}

GameWindows StartUp(Game& game, SettingsStore& settings, PlayObserver& observer,
                    const DataFolder& folder, const std::filesystem::path& messageFile,
                    const Clock& clock, std::ostream& problems, const StartUpLoads& loads) {
    GameWindows windows;
    windows.title = std::make_unique<TitleWindow>(game, observer);
    if (loads.awaitFonts)
        loads.awaitFonts();
    // The title is painted when the event loop next runs, with the start caption already in
    // place: the content is read on a second thread, so that is a few milliseconds from now, less
    // than painting it twice would take. A question about the save, asked before then, paints it
    // reading "Loading...". The player's keys wait until the game is ready.
    windows.title->show();

    // The store says itself what it could not write; the game's own music plays all the same.
    StoreDefaultMusicOnFirstRun(settings);
    game.music.SetFiles(ReadMusicFiles(settings));
    game.music.PlayScene(MusicScene::kTitle);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    const StartResult start =
        StartGame(game, settings, folder, messageFile, clock, loads.loadDatabase);
    problems << start.problems;
    if (!start.playable) {
        QApplication::restoreOverrideCursor();
        return {};
    }
    windows.main = std::make_unique<MainWindow>(game, settings, observer);

    windows.title->FinishLoading(*windows.main);
    QApplication::restoreOverrideCursor();
    return windows;
}

}  // namespace zem
