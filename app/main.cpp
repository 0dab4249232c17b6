#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "app/data_folder_lock.h"
#include "app/options.h"
#include "app/start_up.h"
#include "app/termination_signals.h"
#include "config/music.h"
#include "ui/game_look.h"
#include "ui/qt_settings_store.h"
#include "ui/qt_ui.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    // Read before the application starts, so that --help and --version need no display.
    const zem::CommandLine commandLine = zem::ReadCommandLine(arguments);
    std::cout << commandLine.output;
    std::cerr << commandLine.error;
    if (!commandLine.options)
        return commandLine.exitCode;
    const zem::Options& options = *commandLine.options;

    zem::TerminationSignals::Block();
    QApplication application(argc, argv);
    zem::ApplyGameLook(application);
    const std::filesystem::path programFolder =
        QCoreApplication::applicationDirPath().toStdString();

    zem::DataFolderChoice choice;
    choice.requested = options.dataDir;
    choice.programFolder = programFolder;
    choice.xdgDataHome = Environment("XDG_DATA_HOME");
    choice.home = Environment("HOME");
    std::string error;
    const std::optional<zem::DataFolder> folder = zem::ChooseDataFolder(choice, error);
    if (!folder) {
        std::cerr << "zem: " << error << '\n';
        return EXIT_FAILURE;
    }
    const std::unique_ptr<QLockFile> lock = zem::LockDataFolder(*folder, error);
    if (!lock) {
        std::cerr << "zem: " << error << '\n';
        return EXIT_FAILURE;
    }

    zem::QtUi ui;
    zem::SilentMusic music;
    zem::QtSettingsStore settings;
    zem::Game game(ui, music, options.seed.value_or(ClockSeed()));
    const zem::GameWindows windows =
        zem::StartUp(game, settings, *folder, programFolder / "zem_messages.txt", std::cerr);
    // Logging out or a kill closes the game the ordinary way, so it saves.
    zem::TerminationSignals termination;
    QObject::connect(&termination, &zem::TerminationSignals::Received, windows.main.get(),
                     &QWidget::close);
    return QApplication::exec();
}
