// Runs one end-to-end scenario: the real game on the offscreen platform, in fresh data and settings
// folders, played from a key script and closed after its last key; then holds the run's exit code,
// standard error, transcript and save against the scenario's expectations. With a save source the
// game starts from the save it describes (`zemdata make-save`) instead of a new game. Beside the
// script, NAME.ini becomes the player's settings file and NAME.args adds command-line arguments to
// the game's, one a line.
//
//   zem_e2e_runner ZEM ZEMDATA SCRIPT EXPECTATIONS [SAVE_SOURCE]
//
// Ends with 0 when every expectation holds, 1 when one does not (saying which, with the transcript
// and standard error), 2 when the scenario itself cannot be read or its save cannot be made.

#include <QCoreApplication>
#include <QProcess>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tests/e2e/expectations.h"
#include "tests/support/temp_folder.h"

namespace {

using zem::e2e::Expectations;

// Far longer than any scenario needs; only a hung game gets near it.
constexpr int kPatienceMs = 120'000;

struct Finished {
    bool ended = false;
    int exitCode = -1;
    std::string output;
    std::string error;
};

QString Text(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

std::optional<std::string> Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

Finished Run(const QString& program, const QStringList& arguments,
             const zem::testing::TempFolder& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("XDG_CONFIG_HOME", Text(home / "config"));
    environment.insert("XDG_DATA_HOME", Text(home / "share"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Finished run;
    if (!process.waitForStarted(kPatienceMs)) {
        run.error = "cannot start " + program.toStdString() + ": " +
                    process.errorString().toStdString() + "\n";
        return run;
    }
    run.ended = process.waitForFinished(kPatienceMs);
    if (!run.ended) {
        process.kill();
        process.waitForFinished(kPatienceMs);
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput().toStdString();
    run.error = process.readAllStandardError().toStdString();
    return run;
}

// What is wrong with the save; `zemdata` shows it as JSON.
std::string CheckSave(const Expectations& expected, const QString& zemdata,
                      const std::filesystem::path& save, const zem::testing::TempFolder& home) {
    if (expected.save.empty())
        return "";
    const Finished dump = Run(zemdata, {"dump-save", Text(save)}, home);
    if (!dump.ended || dump.exitCode != 0)
        return "save: zemdata dump-save " + save.string() + " failed:\n" + dump.error;
    const nlohmann::json json = nlohmann::json::parse(dump.output, nullptr, false);
    if (json.is_discarded())
        return "save: zemdata dump-save did not give JSON\n";
    return zem::e2e::CheckSave(expected.save, json);
}

// The scenario's files and the programs it runs.
struct Scenario {
    QString zem;
    QString zemdata;
    std::filesystem::path script;
    std::optional<std::filesystem::path> saveSource;
};

// Writes the scenario's prepared save into the data folder; "" or what went wrong.
std::string PrepareSave(const Scenario& scenario, const std::filesystem::path& data,
                        const zem::testing::TempFolder& home) {
    if (!scenario.saveSource)
        return "";
    const Finished make =
        Run(scenario.zemdata, {"make-save", Text(*scenario.saveSource), "-o", Text(data)}, home);
    if (make.ended && make.exitCode == 0)
        return "";
    return "zemdata make-save " + scenario.saveSource->string() + " failed:\n" + make.error;
}

// The scenario's own settings file, when it has one, as the player's.
void PrepareSettings(const Scenario& scenario, const zem::testing::TempFolder& home) {
    std::filesystem::path settings = scenario.script;
    settings.replace_extension(".ini");
    if (!std::filesystem::exists(settings))
        return;
    const std::filesystem::path folder = home / "config" / "ZEM";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(settings, folder / "ZEM.ini");
}

// The scenario's further arguments for the game, one a line; none without NAME.args.
QStringList ExtraArguments(const Scenario& scenario) {
    std::filesystem::path file = scenario.script;
    file.replace_extension(".args");
    QStringList arguments;
    for (const std::string& line : Lines(Contents(file).value_or(""))) {
        if (!line.empty() && line[0] != '#')
            arguments << QString::fromStdString(line);
    }
    return arguments;
}

int Judge(const Scenario& scenario, const Expectations& expected) {
    const zem::testing::TempFolder home;
    const std::filesystem::path data = home / "data";
    if (const std::string failure = PrepareSave(scenario, data, home); !failure.empty()) {
        std::cerr << "zem_e2e_runner: " << failure;
        return 2;
    }
    PrepareSettings(scenario, home);
    const std::filesystem::path transcriptFile = home / "transcript.txt";
    QStringList arguments{"--data-dir",    Text(data),
                          "--seed",        "1",
                          "--keys",        Text(scenario.script),
                          "--transcript",  Text(transcriptFile),
                          "--quit-at-end", "--mute"};
    if (expected.stuckAfterSeconds)
        arguments << "--stuck-after" << QString::number(*expected.stuckAfterSeconds);
    const Finished game = Run(scenario.zem, arguments + ExtraArguments(scenario), home);
    const std::string transcript = Contents(transcriptFile).value_or("");

    std::string problems;
    if (!game.ended)
        problems += "zem did not end (within " + std::to_string(kPatienceMs / 1000) + " s)\n";
    else if (game.exitCode != expected.exitCode)
        problems += "exit code " + std::to_string(game.exitCode) + ", not " +
                    std::to_string(expected.exitCode) + "\n";
    problems += zem::e2e::CheckErrors(expected.errors, game.error);
    problems += zem::e2e::CheckTranscript(expected.transcript, Lines(transcript));
    problems += CheckSave(expected, scenario.zemdata, data / "ZEM1.DAT", home);
    if (problems.empty())
        return 0;
    std::cout << problems << "--- transcript ---\n"
              << transcript << "--- standard error ---\n"
              << game.error;
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 5 && argc != 6) {
        std::cerr << "usage: zem_e2e_runner ZEM ZEMDATA SCRIPT EXPECTATIONS [SAVE_SOURCE]\n";
        return 2;
    }
    const std::filesystem::path expectationsFile = argv[4];
    const std::optional<std::string> text = Contents(expectationsFile);
    if (!text) {
        std::cerr << "zem_e2e_runner: cannot read " << expectationsFile.string() << '\n';
        return 2;
    }
    std::string error;
    const std::optional<Expectations> expected = zem::e2e::ParseExpectations(*text, error);
    if (!expected) {
        std::cerr << "zem_e2e_runner: " << expectationsFile.string() << ": " << error << '\n';
        return 2;
    }
    Scenario scenario{
        QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), argv[3], {}};
    if (argc == 6)
        scenario.saveSource = argv[5];
    return Judge(scenario, *expected);
}
