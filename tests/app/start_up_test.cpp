/*
 * Runs StartUp against a temporary data folder and settings file, with ScriptedUi, RecordingMusic
 * and RecordingPlayObserver whose recorded calls the tests read back. The fixture's Start always
 * passes the same folder, messages path, fixed clock and problems stream. Tests needing another
 * clock, settings file or loads call StartUp directly. The title shows first and a key leads into
 * the main window. Closing the title ends the game with the same close steps. File problems are
 * reported to problems and the start goes on, unless the save cannot be read; then no windows
 * open.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <sstream>

#include "app/start_up.h"
#include "config/ini_file_store.h"
#include "config/music_files.h"
#include "data/save_file.h"
#include "tests/support/recording_music.h"
#include "tests/support/recording_play_observer.h"
#include "tests/support/scripted_ui.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::RecordingMusic;
using testing::RecordingPlayObserver;
using testing::ScriptedUi;
using testing::TempFolder;

// The INI file every test reads and writes, inside a config folder.
std::filesystem::path SettingsFile(const TempFolder& config) {
    return config / "ZEM.ini";
}

class StartUpTest : public ::testing::Test {
  protected:
    // The messages file is looked for inside the data folder.
    GameWindows Start(Game& game) {
        return StartUp(game, settings, observer, DataFolder{data.Path()}, data / "zem_messages.txt",
                       clock, problems);
    }

    TempFolder data;
    TempFolder config;
    // Members are built in declaration order, so config must stay above settings, which needs its
    // path.
    IniFileStore settings{SettingsFile(config)};
    std::ostringstream problems;
    // Fixed at kReplayStartTime, so start times can be compared exactly.
    const FixedClock clock{kReplayStartTime};
    ScriptedUi ui;
    RecordingMusic music;
    RecordingPlayObserver observer;
};

TEST_F(StartUpTest, LoadsDoneElsewhereAreAwaitedWhereTheyAreNeeded) {
    Game game(ui, music, 1, Game::DatabaseLoadedLater{});
    std::vector<std::string> steps;
    // The first callback records how many reports the observer had when it ran. The second
    // replaces the database and returns text that should reach problems.
    const StartUpLoads loads{
        [&] { steps.push_back("fonts, " + std::to_string(observer.reports.size())); },
        [&](GameDatabase& db) {
            steps.push_back("database");
            db = GameDatabase();
            // Level 12 marks this database, so the check below can tell the loaded one reached
            // game.
            db.monsters.Find(5)->level = 12;
            return std::string("read beside\n");
        }};
    const GameWindows windows = StartUp(game, settings, observer, DataFolder{data.Path()},
                                        data / "zem_messages.txt", clock, problems, loads);
    ASSERT_NE(windows.main, nullptr);
    // The fonts before the title showed, the database once.
    EXPECT_EQ(steps, (std::vector<std::string>{"fonts, 0", "database"}));
    EXPECT_EQ(observer.reports, std::vector<std::string>{"SCENE title"});
    EXPECT_EQ(game.database.monsters.Find(5)->level, 12);
    EXPECT_NE(problems.str().find("read beside"), std::string::npos);
}

TEST_F(StartUpTest, TheTitleLeadsIntoTheTownOnAKey) {
    Game game(ui, music, 1);
    const GameWindows windows = Start(game);
    TitleWindow& title = *windows.title;
    MainWindow& main = *windows.main;

    EXPECT_TRUE(title.isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(title.findChild<QLabel*>("Label1")->text(), "Ver.1.1.6");
    // A label no longer saying "Loading..." shows start-up finished before the title was checked.
    EXPECT_NE(title.findChild<QLabel*>("lbl")->text(), "Loading...");
    EXPECT_EQ(music.scenes, std::vector<int>{MusicScene::kTitle});
    EXPECT_EQ(music.files, ReadMusicFiles(settings));
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_EQ(game.maze.currentFloor, -1);
    EXPECT_EQ(observer.reports, std::vector<std::string>{"SCENE title"});

    // Space on the title moves to the castle scene. The music goes through silence into the town
    // tune.
    QTest::keyClick(&title, Qt::Key_Space);
    EXPECT_EQ(observer.reports, (std::vector<std::string>{"SCENE title", "SCENE castle"}));
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.windowTitle(), "vuro");
    EXPECT_FALSE(title.isVisible());
    EXPECT_EQ(music.scenes,
              (std::vector<int>{MusicScene::kTitle, MusicScene::kSilence, MusicScene::kTown}));
    // Closing the main window inside the test runs its close steps while the fixture is still
    // alive.
    main.close();
}

TEST_F(StartUpTest, ClosingTheTitleInsteadEndsTheGameWithTheCloseSteps) {
    Game game(ui, music, 1);
    GameWindows windows = Start(game);
    // Changed after start, yet the file read back below still holds 0, so closing from the title
    // does not write this change.
    game.save.gameState[35] = 9;
    windows.title->close();

    EXPECT_FALSE(windows.main->isVisible());
    EXPECT_FALSE(game.saveFile.IsOpen());
    EXPECT_EQ(music.scenes.back(), MusicScene::kSilence);
    SaveState saved;
    SaveFile().Open(data / "ZEM1.DAT", saved);
    EXPECT_EQ(saved.gameState[35], 0);
    EXPECT_EQ(settings.Read("vuro", "Left"), std::nullopt);  // a window never seen keeps no place
    EXPECT_EQ(windows.main->ShutDownProblem(), "");
}

TEST_F(StartUpTest, ASaveThatFailsOnClosingIsKeptForTheProgramToPrint) {
    Game game(ui, music, 1);
    const GameWindows windows = Start(game);
    game.save.gameState[40] = 1;
    // A folder where the save's .tmp file would go makes the save on closing fail.
    std::filesystem::create_directory(data / "ZEM1.DAT.tmp");
    windows.main->close();
    EXPECT_NE(windows.main->ShutDownProblem().find("ZEM1.DAT"), std::string::npos)
        << windows.main->ShutDownProblem();
}

TEST_F(StartUpTest, ASaveThatCannotBeReadOpensNoWindowsAndSaysWhy) {
    // A folder under the save's name cannot be read as a save. The test then checks that no window
    // opened, no cursor override remains, the folder is untouched and the UI got exactly one
    // notice.
    std::filesystem::create_directory(data / "ZEM1.DAT");
    Game game(ui, music, 1);
    const GameWindows windows = Start(game);
    EXPECT_EQ(windows.main, nullptr);
    EXPECT_EQ(windows.title, nullptr);
    EXPECT_FALSE(QApplication::overrideCursor());
    EXPECT_NE(problems.str().find("nothing in the data folder was changed"), std::string::npos)
        << problems.str();
    EXPECT_TRUE(std::filesystem::is_directory(data / "ZEM1.DAT"));
    ASSERT_EQ(ui.Calls().size(), 1u);
    EXPECT_TRUE(ui.Calls()[0].starts_with("NOTICE セーブ|セーブファイルを読めません"))
        << ui.Calls()[0];
}

TEST_F(StartUpTest, ASeededSessionStartsAtTheReplayTimeOfDay) {
    // The seeds include 0 and the largest 64-bit value, and each must start at the same replay
    // time.
    for (const std::uint64_t seed : {0ULL, 42ULL, 18'446'744'073'709'551'615ULL}) {
        Game game(ui, music, seed);
        const std::unique_ptr<Clock> sessionClock = SessionClock(seed);
        const GameWindows windows = StartUp(game, settings, observer, DataFolder{data.Path()},
                                            data / "zem_messages.txt", *sessionClock, problems);
        EXPECT_EQ(game.startTime, kReplayStartTime) << seed;
        windows.main->close();
    }
}

TEST_F(StartUpTest, ProblemsWithTheFilesAreReportedAndTheGameStartsAllTheSame) {
    Game game(ui, music, 1);
    const GameWindows windows = Start(game);
    // The game still starts, while the problems stream names ZEM2.DAT.
    EXPECT_NE(problems.str().find("ZEM2.DAT"), std::string::npos) << problems.str();
    windows.main->close();
}

// The save file is rewritten only when the stored version is not this one.
TEST_F(StartUpTest, TheFirstRunOfAVersionStoresItAndWritesAFullSave) {
    struct Row {
        const char* name;
        std::vector<std::pair<const char*, const char*>> stored;  // under "Version"
        bool rewritten;
    };
    const Row rows[] = {
        {"FirstRunEver", {}, true},
        {"OlderVersion", {{"Major", "1"}, {"Minor", "1"}, {"Revision", "5"}}, true},
        {"NewerVersion", {{"Major", "2"}, {"Minor", "0"}, {"Revision", "0"}}, true},
        {"Unreadable", {{"Major", "one"}, {"Minor", "1"}, {"Revision", "6"}}, true},
        {"ThisVersion", {{"Major", "1"}, {"Minor", "1"}, {"Revision", "6"}}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder runData;
        TempFolder runConfig;
        const std::filesystem::path settingsFile = SettingsFile(runConfig);
        {
            // The block ends the earlier store's life before the run opens the same file.
            IniFileStore earlier(settingsFile);
            for (const auto& [key, value] : row.stored)
                earlier.Write("Version", key, value);
        }
        // A save one byte longer than the layout keeps its extra byte unless it is rewritten.
        SaveState previous;
        previous.gameState[19] = 2;
        std::vector<std::uint8_t> image = EncodeSaveState(previous);
        image.push_back(0x5A);
        testing::WriteBytes(runData / "ZEM1.DAT", image);

        Game game(ui, music, 1);
        IniFileStore settings(settingsFile);
        const GameWindows windows = StartUp(game, settings, observer, DataFolder{runData.Path()},
                                            runData / "zem_messages.txt", clock, problems);

        const IniFileStore nextRun(settingsFile);
        EXPECT_EQ(nextRun.Read("Version", "Major"), "1");
        EXPECT_EQ(nextRun.Read("Version", "Minor"), "1");
        EXPECT_EQ(nextRun.Read("Version", "Revision"), "6");
        // Only a rewritten save shrinks back to kSaveFileSize. Otherwise the extra byte remains.
        EXPECT_EQ(std::filesystem::file_size(runData / "ZEM1.DAT"),
                  row.rewritten ? kSaveFileSize : kSaveFileSize + 1);
        windows.main->close();
    }
}

// A new player hears the game's own music; a player's own choice, even silence, stays.
TEST_F(StartUpTest, TheFirstRunChoosesTheGamesOwnMusicBeforeTheTitlePlays) {
    {
        Game game(ui, music, 1);
        const GameWindows windows = Start(game);
        // With nothing stored, the defaults are used and written back, so the next run finds them.
        EXPECT_EQ(music.files, DefaultMusicFiles());
        EXPECT_EQ(IniFileStore(SettingsFile(config)).Read("ＢＧＭ", "タイトル"),
                  DefaultMusicFiles()[MusicScene::kTitle]);
        windows.main->close();
    }
    TempFolder otherConfig;
    IniFileStore chosen(SettingsFile(otherConfig));
    // With a choice already stored, an empty title stays silent, and the maze, never written, gets
    // no file rather than the default.
    chosen.Write("ＢＧＭ", "タイトル", "");
    chosen.Write("ＢＧＭ", "城下", "/曲/town.mid");
    RecordingMusic silentTitle;
    Game game(ui, silentTitle, 1);
    const GameWindows windows = StartUp(game, chosen, observer, DataFolder{data.Path()},
                                        data / "zem_messages.txt", clock, problems);
    EXPECT_EQ(silentTitle.files[MusicScene::kTitle], "");
    EXPECT_EQ(silentTitle.files[MusicScene::kTown], "/曲/town.mid");
    EXPECT_EQ(silentTitle.files[MusicScene::kMaze], "");
    windows.main->close();
}

TEST_F(StartUpTest, AFirstRunInAnEmptyFolderCreatesTheSaveFile) {
    Game game(ui, music, 1);
    const GameWindows windows = Start(game);
    // An empty folder gets a full-size save file, and the version is recorded in the settings.
    EXPECT_EQ(std::filesystem::file_size(data / "ZEM1.DAT"), kSaveFileSize);
    EXPECT_EQ(IniFileStore(SettingsFile(config)).Read("Version", "Revision"), "6");
    windows.main->close();
}

}  // namespace
}  // namespace zem
