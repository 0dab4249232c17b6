#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTest>
#include <fstream>
#include <sstream>

#include "app/data_folder_lock.h"
#include "data/save_file.h"
#include "tests/support/temp_folder.h"

namespace zem {
namespace {

using testing::TempFolder;

// Far longer than any start needs; only a hung program gets near it.
constexpr int kPatienceMs = 60'000;

struct Finished {
    int exitCode = -1;
    std::string output;
    std::string error;
};

class ZemExecutableTest : public ::testing::Test {
  protected:
    // The real game, offscreen, with its per-user settings and data in temporary folders.
    void Launch(QProcess& process, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home.Path().string()));
        environment.insert("XDG_DATA_HOME", QString::fromStdString(home.Path().string()));
        for (const auto& [name, value] : extraEnvironment)
            environment.insert(name, value);
        process.setProcessEnvironment(environment);
        // The tests listen to nothing: the game plays silently unless a test wants to hear it.
        process.start(ZEM_EXECUTABLE, audible ? arguments : QStringList(arguments) << "--mute");
        ASSERT_TRUE(process.waitForStarted(kPatienceMs)) << process.errorString().toStdString();
    }

    Finished Run(const QStringList& arguments) {
        QProcess process;
        Launch(process, arguments);
        EXPECT_TRUE(process.waitForFinished(kPatienceMs)) << "zem did not end";
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    QStringList InData() const {
        return {"--data-dir", QString::fromStdString(data.Path().string())};
    }

    TempFolder home;
    TempFolder data;
    bool audible = false;
    std::vector<std::pair<QString, QString>> extraEnvironment;
};

// The lines of `text` that speak of the music.
std::vector<std::string> MusicLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find("music") != std::string::npos || line.find("SoundFont") != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

QString Text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

TEST_F(ZemExecutableTest, VersionIsPrintedAndTheGameEnds) {
    const Finished run = Run({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "zem 1.1.6\n");
}

TEST_F(ZemExecutableTest, HelpNamesTheOptionsAndTheGameEnds) {
    const Finished run = Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option : {"--data-dir", "--seed", "--version", "--help"})
        EXPECT_NE(run.output.find(option), std::string::npos) << run.output;
}

TEST_F(ZemExecutableTest, ABadCommandLineEndsWithExitCodeTwo) {
    const QStringList lines[] = {{"--seed", "soon"}, {"--seed", "-3"}, {"--colour"}, {"extra"}};
    for (const QStringList& line : lines) {
        SCOPED_TRACE(line.join(' ').toStdString());
        const Finished run = Run(line);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.error.rfind("zem: ", 0), 0u) << run.error;
        EXPECT_FALSE(std::filesystem::exists(data / "ZEM1.DAT"));
    }
}

TEST_F(ZemExecutableTest, ASecondCopyOnTheSameDataFolderEndsAndSaysWhy) {
    std::ostringstream notes;
    std::string error;
    const auto held = LockDataFolder({data.Path()}, notes, error);
    ASSERT_NE(held, nullptr) << error;

    const Finished run = Run(InData() << "--seed"
                                      << "7");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(
        run.error.find("another copy of the game is already playing in " + data.Path().string()),
        std::string::npos)
        << run.error;
    EXPECT_FALSE(std::filesystem::exists(data / "ZEM1.DAT"));
}

TEST_F(ZemExecutableTest, AGameRunsOnAnEmptyFolderAndKeepsOthersOutUntilItEnds) {
    QProcess first;
    Launch(first, InData());
    const std::filesystem::path save = data / "ZEM1.DAT";
    // After the lock has been taken, a new folder gets its starter save, and the first run of a
    // version writes the settings and then saves.
    const std::filesystem::path settings = home / "ZEM/ZEM.ini";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return std::filesystem::exists(settings) && std::filesystem::exists(save); },
        kPatienceMs));
    EXPECT_EQ(std::filesystem::file_size(save), kSaveFileSize);

    const Finished second = Run(InData());
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.error.find("(process " + std::to_string(first.processId()) + ")"),
              std::string::npos)
        << second.error;

    // A copy that dies leaves its lock behind; it must not keep the next copy out.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(kPatienceMs));
    QProcess third;
    Launch(third, InData());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Contents(data / "zem.lock") == std::to_string(third.processId()) + '\n'; },
        kPatienceMs));
    third.kill();
    EXPECT_TRUE(third.waitForFinished(kPatienceMs));
}

TEST_F(ZemExecutableTest, ATerminationSignalClosesTheGameWithItsCloseSteps) {
    QProcess game;
    Launch(game, InData());
    const std::filesystem::path save = data / "ZEM1.DAT";
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(save); }, kPatienceMs));

    game.terminate();
    ASSERT_TRUE(game.waitForFinished(kPatienceMs));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    // The close steps saved again over the start-up save, which became the backup.
    EXPECT_TRUE(std::filesystem::exists(data / "ZEM1.DAT.bak"));
    EXPECT_EQ(Contents(data / "zem.lock"), "") << "the lock file still names the game";
}

// A folder where the save's temporary file must go: every save in `data` fails, whoever runs.
void MakeSavesFail(const TempFolder& data) {
    std::filesystem::create_directory(data / "ZEM1.DAT.tmp");
}

// The first run of a version saves at start-up; in a run the key replay drives, nobody could
// answer the notice of that save failing.
TEST_F(ZemExecutableTest, AScriptedRunWhoseStartUpNeedsAnAnswerEndsWithExitCodeOne) {
    const std::filesystem::path script = home.Write("castle.keys", "Space\n");
    const QStringList scriptedRuns[] = {{"--keys", Text(script)}, {"--quit-at-end"}};
    for (const QStringList& scripted : scriptedRuns) {
        SCOPED_TRACE(scripted.join(' ').toStdString());
        std::filesystem::remove_all(home / "ZEM");
        TempFolder folder;
        MakeSavesFail(folder);
        const Finished run =
            Run(QStringList{"--data-dir", Text(folder.Path()), "--seed", "5"} << scripted);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.error.find("cannot create " + (folder / "ZEM1.DAT.tmp").string()),
                  std::string::npos)
            << run.error;
        EXPECT_NE(run.error.find("zem: the key script cannot start"), std::string::npos)
            << run.error;
        EXPECT_EQ(Contents(folder / "zem.lock"), "") << "the lock file still names the game";
    }
}

// A save that cannot be read ends the game before anything is written, whoever is playing.
TEST_F(ZemExecutableTest, ASaveThatCannotBeReadEndsTheGameWithExitCodeOneAndIsLeftAlone) {
    std::filesystem::create_directory(data / "ZEM1.DAT");
    const Finished run = Run(InData() << "--quit-at-end");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.error.find("cannot read " + (data / "ZEM1.DAT").string()), std::string::npos)
        << run.error;
    EXPECT_NE(run.error.find("zem: the save cannot be used as it is"), std::string::npos)
        << run.error;
    EXPECT_TRUE(std::filesystem::is_directory(data / "ZEM1.DAT"));
    EXPECT_FALSE(std::filesystem::exists(data / "ZEM1.DAT.bak"));
    EXPECT_EQ(Contents(data / "zem.lock"), "") << "the lock file still names the game";
}

// However its saves fail, a game that is told to end ends, having tried to save once more.
TEST_F(ZemExecutableTest, ATerminationSignalEndsTheGameAlsoWhenItCannotSave) {
    struct Row {
        const char* name;
        bool
            versionAlreadyRan;  // else the start-up save fails, and its notice waits for the player
    };
    const Row rows[] = {{"NoticeAtStartUp", false}, {"FailingCloseSteps", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::filesystem::remove_all(home / "ZEM");
        TempFolder folder;
        // A game played before, so that there is a save to keep.
        const Finished earlier = Run({"--data-dir", Text(folder.Path()), "--quit-at-end"});
        ASSERT_EQ(earlier.exitCode, 0) << earlier.error;
        if (!row.versionAlreadyRan)
            std::filesystem::remove_all(home / "ZEM");
        // A byte too many, which the game leaves out of its next save: closing has a save to
        // write even though nothing is played.
        std::ofstream(folder / "ZEM1.DAT", std::ios::binary | std::ios::app).put('\0');
        MakeSavesFail(folder);
        const std::filesystem::path transcript = folder / "transcript.txt";
        QProcess game;
        Launch(game, {"--data-dir", Text(folder.Path()), "--transcript", Text(transcript)});
        // The game shows the notice, or the title once it has loaded.
        const std::string shown = row.versionAlreadyRan ? "SCENE" : "NOTICE";
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Contents(transcript).find(shown) != std::string::npos; }, kPatienceMs))
            << Contents(transcript);

        game.terminate();
        ASSERT_TRUE(game.waitForFinished(kPatienceMs)) << "zem did not end";
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
        const std::string error = game.readAllStandardError().toStdString();
        EXPECT_NE(error.find("cannot create " + (folder / "ZEM1.DAT.tmp").string()),
                  std::string::npos)
            << error;
        EXPECT_EQ(Contents(folder / "zem.lock"), "") << "the lock file still names the game";
        EXPECT_TRUE(std::filesystem::exists(folder / "ZEM1.DAT"));
    }
}

// Without a sound device or a SoundFont the game plays on in silence and says why in one line.
TEST_F(ZemExecutableTest, WithoutSoundTheGamePlaysSilentlyAndSaysWhyOnce) {
    audible = true;
    const struct {
        const char* name;
        std::vector<std::pair<QString, QString>> environment;
        const char* said;
    } rows[] = {
        {"no sound device",
         {{"PULSE_SERVER", "unix:/nonexistent/pulse"}, {"ALSA_CONFIG_PATH", "/nonexistent.conf"}},
         "zem: the game plays without music: no audio device (pulseaudio: "},
        {"no SoundFont",
         {{"ZEM_SOUNDFONT", "/nonexistent/gm.sf2"}},
         "zem: the game plays without music: the SoundFont /nonexistent/gm.sf2 named by "
         "ZEM_SOUNDFONT is not there"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        extraEnvironment = row.environment;
        TempFolder settingsHome;
        extraEnvironment.push_back(
            {"XDG_CONFIG_HOME", QString::fromStdString(settingsHome.Path().string())});
        const Finished run =
            Run(InData() << "--keys" << Text(home.Write("keys", "Space\nE\n")) << "--quit-at-end");
        EXPECT_EQ(run.exitCode, 0) << run.error;
        const std::vector<std::string> said = MusicLines(run.error);
        ASSERT_EQ(said.size(), 1u) << run.error;
        EXPECT_TRUE(said[0].starts_with(row.said)) << said[0];
    }
}

TEST_F(ZemExecutableTest, MuteMeansNoMusicAndNothingSaidAboutIt) {
    extraEnvironment = {{"ZEM_SOUNDFONT", "/nonexistent/gm.sf2"}};
    const Finished run = Run(InData() << "--quit-at-end");
    EXPECT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(MusicLines(run.error), std::vector<std::string>{}) << run.error;
}

// The settings are the player's, wherever the game's data is.
TEST_F(ZemExecutableTest, TheSettingsStayInThePerUserSettingsFolder) {
    const Finished run = Run(InData() << "--quit-at-end");
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_TRUE(std::filesystem::exists(home / "ZEM/ZEM.ini"));
    EXPECT_FALSE(std::filesystem::exists(data / "ZEM.ini"));
    EXPECT_TRUE(std::filesystem::exists(data / "ZEM1.DAT"));
}

// Files the replay options name are checked before the game starts.
TEST_F(ZemExecutableTest, ABadKeyScriptOrAnUnwritableOutputEndsBeforeTheGameStarts) {
    const std::filesystem::path goodScript = home.Write("good.keys", "Space\nE\n");
    const std::filesystem::path badScript = home.Write("bad.keys", "Space\n\nEntr\n");
    const std::filesystem::path nowhere = home / "no such folder" / "out.txt";
    struct Row {
        const char* name;
        QStringList arguments;
        std::string said;
    };
    const Row rows[] = {
        {"UnknownKey", {"--keys", Text(badScript)}, ": line 3: unknown key 'Entr'"},
        {"MissingScript",
         {"--keys", Text(home / "missing.keys")},
         "cannot read the key script " + (home / "missing.keys").string()},
        {"TranscriptInAMissingFolder",
         {"--keys", Text(goodScript), "--transcript", Text(nowhere)},
         "cannot write " + nowhere.string() + ": No such file or directory"},
        {"ScreenshotInAMissingFolder",
         {"--keys", Text(goodScript), "--screenshot", Text(nowhere)},
         "cannot write " + nowhere.string() + ": No such file or directory"},
        {"RecordIntoAFolder",
         {"--record", Text(home.Path())},
         "cannot write " + home.Path().string() + ": Is a directory"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Finished run = Run(InData() << row.arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.error.rfind("zem: ", 0), 0u) << run.error;
        EXPECT_NE(run.error.find(row.said), std::string::npos) << run.error;
        EXPECT_FALSE(std::filesystem::exists(data / "ZEM1.DAT"));
    }
}

// Not one colour all over.
bool SomethingIsDrawn(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
        }
    }
    return false;
}

// The picture shows where the script ends: the castle, or the notice that stands over it.
TEST_F(ZemExecutableTest, AScreenshotShowsTheWindowInFrontAfterTheLastKey) {
    const std::filesystem::path toCastle = home.Write("castle.keys", "Space\n");
    const std::filesystem::path toNotice = home.Write("notice.keys", "Space\nDown\nEnter\n");
    QSize sizes[2];
    int run = 0;
    for (const std::filesystem::path& script : {toCastle, toNotice}) {
        SCOPED_TRACE(script.filename().string());
        TempFolder folder;
        const std::filesystem::path picture = home / "shot.png";
        const Finished played = Run({"--data-dir", Text(folder.Path()), "--seed", "5", "--keys",
                                     Text(script), "--screenshot", Text(picture)});
        ASSERT_EQ(played.exitCode, 0) << played.error;
        const QImage image(Text(picture), "PNG");
        ASSERT_FALSE(image.isNull());
        EXPECT_GE(image.width(), 200);
        EXPECT_GE(image.height(), 100);
        EXPECT_LE(image.width(), 4000);
        EXPECT_LE(image.height(), 4000);
        EXPECT_TRUE(SomethingIsDrawn(image));
        sizes[run++] = image.size();
    }
    EXPECT_NE(sizes[0], sizes[1]) << "the notice's picture is the main window's";
}

// What a player records, anyone can play again and see the same.
TEST_F(ZemExecutableTest, ARecordedSessionPlaysAgainTheSame) {
    const std::filesystem::path script =
        home.Write("session.keys", "Space\nDown\nEnter\nCtrl\nEsc\nG\nEsc\nE\nE\n");
    const std::filesystem::path log = home / "recorded.keys";
    const Finished played = Run(InData() << "--seed"
                                         << "5"
                                         << "--keys" << Text(script) << "--transcript"
                                         << Text(home / "first.txt") << "--record" << Text(log));
    ASSERT_EQ(played.exitCode, 0) << played.error;
    EXPECT_NE(Contents(log).find("zem --seed 5 --keys"), std::string::npos) << Contents(log);

    TempFolder again;
    const Finished replayed = Run({"--data-dir", Text(again.Path()), "--seed", "5", "--keys",
                                   Text(log), "--transcript", Text(home / "second.txt")});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.error;
    EXPECT_EQ(Contents(home / "second.txt"), Contents(home / "first.txt"));
    EXPECT_NE(Contents(home / "first.txt").find("NOTICE |パーティーを組んでいません"),
              std::string::npos)
        << Contents(home / "first.txt");
}

}  // namespace
}  // namespace zem
