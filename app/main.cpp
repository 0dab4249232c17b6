#include <QApplication>
#include <QScopeGuard>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "app/data_folder_lock.h"
#include "app/font_configuration.h"
#include "app/game_music.h"
#include "app/game_termination.h"
#include "app/key_recorder.h"
#include "app/key_replay.h"
#include "app/options.h"
#include "app/screenshot.h"
#include "app/start_up.h"
#include "app/termination_signals.h"
#include "app/unattended_ui.h"
#include "config/ini_file_store.h"
#include "config/music.h"
#include "data/content_preload.h"
#include "data/event_scripts.h"
#include "ui/qt_ui.h"
#include "ui/transcript.h"
#include "ui/widgets/game_look.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The file an option names, created; none when the option is not given. False, said on standard
// error, when it cannot be written.
bool CreateOutput(const std::optional<std::filesystem::path>& path,
                  std::unique_ptr<zem::TranscriptFile>& file) {
    if (!path)
        return true;
    std::string error;
    file = zem::TranscriptFile::Create(*path, std::cerr, error);
    if (!file)
        std::cerr << "zem: " << error << '\n';
    return file != nullptr;
}

// The player's side of the game: the dialogs, the music and the windows' observer, each also
// writing the transcript when the run keeps one. Dialogs nobody can answer are said on `problems`.
class PlayerSide {
  public:
    PlayerSide(zem::TranscriptFile* transcript, std::unique_ptr<zem::Music> music,
               std::ostream& problems)
        : answering_(dialogs_, problems), music_(std::move(music)) {
        if (transcript == nullptr)
            return;
        transcribingUi_.emplace(answering_, *transcript);
        transcribingMusic_.emplace(*music_, *transcript);
        transcribingObserver_.emplace(*transcript);
    }

    zem::QtUi& Dialogs() { return dialogs_; }
    zem::UnattendedUi& Answering() { return answering_; }
    zem::Ui& Ui() { return transcribingUi_ ? *transcribingUi_ : static_cast<zem::Ui&>(answering_); }
    zem::Music& Music() { return transcribingMusic_ ? *transcribingMusic_ : *music_; }
    zem::PlayObserver& Observer() {
        return transcribingObserver_ ? *transcribingObserver_
                                     : static_cast<zem::PlayObserver&>(noObserver_);
    }

  private:
    zem::QtUi dialogs_;
    zem::UnattendedUi answering_;
    std::unique_ptr<zem::Music> music_;
    zem::NoPlayObserver noObserver_;
    std::optional<zem::TranscribingUi> transcribingUi_;
    std::optional<zem::TranscribingMusic> transcribingMusic_;
    std::optional<zem::TranscribingPlayObserver> transcribingObserver_;
};

// Once the event loop has ended, or instead of it: what went wrong in the close steps.
int Concluded(const zem::MainWindow& main, int exitCode) {
    if (const std::string& saveProblem = main.ShutDownProblem(); !saveProblem.empty())
        std::cerr << "zem: " << saveProblem << '\n';
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    // Read before the application starts, so that --help and --version need no display.
    const zem::CommandLineReading commandLine = zem::ReadCommandLine(arguments);
    std::cout << commandLine.output;
    std::cerr << commandLine.error;
    if (!commandLine.options)
        return commandLine.exitCode;
    const zem::Options& options = *commandLine.options;
    const std::uint64_t seed = options.seed.value_or(ClockSeed());

    // A bad key script, or a file that cannot be written, ends the run before the game starts.
    std::string error;
    std::vector<zem::ScriptKey> keys;
    if (options.keys) {
        std::optional<std::vector<zem::ScriptKey>> script =
            zem::ReadKeyScript(*options.keys, error);
        if (!script) {
            std::cerr << "zem: " << error << '\n';
            return zem::kBadCommandLine;
        }
        keys = std::move(*script);
    }
    std::unique_ptr<zem::TranscriptFile> transcript;
    std::unique_ptr<zem::TranscriptFile> keyLog;
    if (!CreateOutput(options.transcript, transcript) || !CreateOutput(options.record, keyLog))
        return zem::kBadCommandLine;
    if (options.screenshot) {
        if (const std::string problem = zem::PrepareScreenshotFile(*options.screenshot);
            !problem.empty()) {
            std::cerr << "zem: " << problem << '\n';
            return zem::kBadCommandLine;
        }
    }

    zem::TerminationSignals::Block();
    // One second thread reads what the title and the game need while Qt starts: first the font
    // configuration, then Qt's list of fonts, then, once the data folder is known, the game's
    // content.
    zem::BackgroundWork background;
    std::future<void> fontConfiguration = background.Start(zem::ReadFontConfiguration);
    QApplication application(argc, argv);
    std::future<void> fontList = background.Start(zem::ListSystemFonts);
    // Qt closes the font configuration and its font list when the application ends, so the reading
    // must be over by then, however main ends.
    const auto fontsReadFirst = qScopeGuard([&fontConfiguration, &fontList] {
        fontConfiguration.wait();
        fontList.wait();
    });
    zem::ApplyGameLook(application);
    const std::filesystem::path programFolder =
        QCoreApplication::applicationDirPath().toStdString();

    zem::DataFolderChoice choice;
    choice.requested = options.dataDir;
    choice.programFolder = programFolder;
    choice.xdgDataHome = Environment("XDG_DATA_HOME");
    choice.home = Environment("HOME");
    const std::optional<zem::DataFolder> folder = zem::ChooseDataFolder(choice, error);
    if (!folder) {
        std::cerr << "zem: " << error << '\n';
        return EXIT_FAILURE;
    }
    const std::unique_ptr<zem::DataFolderLock> lock =
        zem::LockDataFolder(*folder, std::cerr, error);
    if (!lock) {
        std::cerr << "zem: " << error << '\n';
        return EXIT_FAILURE;
    }

    // The content is read on the second thread while the title window starts.
    zem::ContentPreload content(background, folder->Database(),
                                programFolder / zem::kEventFileName);

    PlayerSide player(
        transcript.get(),
        zem::MakeGameMusic(options.mute, programFolder, Environment("ZEM_SOUNDFONT"), std::cerr),
        std::cerr);
    // A run the key replay drives has nobody to answer the game until the replay starts.
    const bool scripted = options.keys || options.quitAtEnd || options.screenshot;
    player.Answering().SetAttended(!scripted);
    std::optional<zem::KeyRecorder> recorder;
    if (keyLog)
        recorder.emplace(*keyLog, seed);
    zem::IniFileStore settings(
        zem::UserSettingsFile(Environment("XDG_CONFIG_HOME"), Environment("HOME")));
    const auto madeGame = std::make_unique<zem::Game>(player.Ui(), player.Music(), seed,
                                                      zem::Game::DatabaseLoadedLater{});
    zem::Game& game = *madeGame;
    player.Dialogs().Attach(game, player.Observer());
    // Logging out or a kill closes the game the ordinary way, so it saves; also during start-up.
    zem::TerminationSignals termination;
    zem::GameTermination ending(player.Answering());
    QObject::connect(&termination, &zem::TerminationSignals::Received,
                     [&ending] { ending.Terminate(); });
    const std::unique_ptr<zem::Clock> clock = zem::SessionClock(options.seed);
    const zem::StartUpLoads loads{
        [&fontList] { fontList.wait(); },
        [&content](zem::GameDatabase& db) { return content.MoveDatabaseInto(db); }};
    const zem::GameWindows windows =
        zem::StartUp(game, settings, player.Observer(), *folder, programFolder / "zem_messages.txt",
                     *clock, std::cerr, loads);
    if (!windows.main) {
        std::cerr << "zem: the save cannot be used as it is; see the messages above\n";
        return EXIT_FAILURE;
    }
    player.Dialogs().SetOwners({windows.main.get(), nullptr, {}});
    for (const zem::SquareBattle& square : options.squareBattles)
        windows.main->Scripts().AddSquareBattle(square);
    std::string scriptProblem;
    if (auto scripts = content.TakeScripts(scriptProblem)) {
        windows.main->Scripts().Use(std::move(*scripts));
    } else {
        std::cerr << "zem: " << scriptProblem
                  << "; the maze has no square scripts this time but for the way home\n";
    }
    for (const zem::SquareInhabitant& square : options.squareInhabitants)
        windows.main->Scripts().AddSquareInhabitant(square);
    ending.SetMainWindow(*windows.main);
    if (ending.Terminated())
        return Concluded(*windows.main, EXIT_SUCCESS);
    if (player.Answering().LeftUnanswered()) {
        std::cerr
            << "zem: the key script cannot start: the game stopped at start-up for an answer\n";
        return EXIT_FAILURE;
    }
    player.Answering().SetAttended(true);

    std::optional<zem::KeyReplay> replay;
    if (scripted) {
        const bool closeAtEnd = options.quitAtEnd || options.screenshot;
        replay.emplace(std::move(keys), closeAtEnd ? windows.main.get() : nullptr, std::cerr,
                       options.stuckAfter ? std::chrono::milliseconds(*options.stuckAfter)
                                          : zem::KeyReplay::kPatience);
        if (options.screenshot)
            replay->TakeScreenshotAtEnd(*options.screenshot);
        replay->WaitWhile([&windows] { return windows.main->Host().MovingOn(); });
        replay->Start();
    }
    const int exitCode = Concluded(*windows.main, QApplication::exec());
    return replay ? replay->Conclude(exitCode) : exitCode;
}
