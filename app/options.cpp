/*
 * Turns the program's arguments into Options, or into an answer to give at once. ReadCommandLine
 * declares every option on a QCommandLineParser and parses. It then checks, in order: a parse
 * error, --help, --version, stray arguments, each square value, --seed and --stuck-after. The
 * first failure returns a Mistake with kBadCommandLine, so a later problem is reported only once
 * the earlier ones are fixed. The number readers use std::from_chars and must consume the whole
 * text, so a trailing letter or space rejects the value instead of being dropped.
 */
#include "app/options.h"

#include <QCommandLineParser>
#include <array>
#include <charconv>
#include <utility>

#include "game/game.h"
#include "maze/conversation.h"
#include "ui/version_text.h"

namespace zem {
namespace {

// Leaves the options empty and the exit code 0, so main prints `output` and ends successfully
// without starting the game.
CommandLineReading Answer(std::string output) {
    CommandLineReading answer;
    answer.output = std::move(output);
    return answer;
}

// Leaves the options empty, so main writes `error` to standard error and ends with
// kBadCommandLine.
CommandLineReading Mistake(const QString& message) {
    CommandLineReading mistake;
    mistake.error = "zem: " + message.toStdString() + "\nTry 'zem --help'.\n";
    mistake.exitCode = kBadCommandLine;
    return mistake;
}

// Only plain decimal digits, so that a typing mistake is not taken for a different seed.
std::optional<std::uint64_t> ReadSeed(const std::string& text) {
    // from_chars on an unsigned type takes no sign or leading space, and a value above the type's
    // range gives an error. "12a" stops at 'a', so parsed != end and the seed is refused rather
    // than read as 12.
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [parsed, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc{} || parsed != end)
        return std::nullopt;
    return seed;
}

// A whole number of seconds from 1 to an hour, in plain decimal digits.
std::optional<std::chrono::seconds> ReadSeconds(const std::string& text) {
    // The value must lie in 1..kLongestWait. "0" and "3601" fail the range test, and a number too
    // large for int fails in from_chars itself.
    constexpr int kLongestWait = 3600;
    int seconds = 0;
    const char* end = text.data() + text.size();
    const auto [parsed, error] = std::from_chars(text.data(), end, seconds);
    if (text.empty() || error != std::errc{} || parsed != end || seconds < 1 ||
        seconds > kLongestWait)
        return std::nullopt;
    return std::chrono::seconds(seconds);
}

// Qt's value() gives the last value when the option is repeated. An option given with an empty
// value still yields a path, an empty one.
std::optional<std::filesystem::path> PathValue(const QCommandLineParser& parser,
                                               const QCommandLineOption& option) {
    if (!parser.isSet(option))
        return std::nullopt;
    return parser.value(option).toStdString();
}

// "FLOOR,X,Y,N", each a plain decimal number.
std::optional<std::array<int, 4>> ReadSquareAndNumber(const QString& text) {
    // Needs exactly four comma-separated parts. "1,2,3" and "1,2,3,4," have three and five parts,
    // so both are refused. The parts are int, so a leading minus is accepted here; only the
    // callers check ranges.
    const QStringList parts = text.split(',');
    if (parts.size() != 4)
        return std::nullopt;
    // Filled in place. A part that fails ends the reading, so a partly filled array is never
    // returned.
    std::array<int, 4> numbers{};
    for (int i = 0; i < 4; ++i) {
        const std::string part = parts[i].toStdString();
        const char* end = part.data() + part.size();
        const auto [parsed, error] = std::from_chars(part.data(), end, numbers[i]);
        if (part.empty() || error != std::errc{} || parsed != end)
            return std::nullopt;
    }
    return numbers;
}

// "FLOOR,X,Y,BATTLE"; the battle from 1.
std::optional<SquareBattle> ReadSquareBattle(const QString& text) {
    // Only the battle number is checked. "2,5,7,0" is refused, while the floor and the square are
    // passed on as written.
    const std::optional<std::array<int, 4>> numbers = ReadSquareAndNumber(text);
    if (!numbers || (*numbers)[3] < 1)
        return std::nullopt;
    return SquareBattle{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
}

// "FLOOR,X,Y,INHABITANT"; one of the tower's inhabitants.
std::optional<SquareInhabitant> ReadSquareInhabitant(const QString& text) {
    // Which numbers count as inhabitants is left to IsInhabitant; the square itself is not checked
    // here.
    const std::optional<std::array<int, 4>> numbers = ReadSquareAndNumber(text);
    if (!numbers || !IsInhabitant((*numbers)[3]))
        return std::nullopt;
    return SquareInhabitant{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
}

}  // namespace

CommandLineReading ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("vuro, a dungeon crawler.");
    const QCommandLineOption help({"h", "help"}, "Show this help and end.");
    const QCommandLineOption version({"v", "version"}, "Show the game's version and end.");
    const QCommandLineOption dataDir(
        "data-dir",
        "Keep ZEM1.DAT and ZEM2.DAT in <dir> (created when missing); the settings stay in the "
        "per-user ZEM.ini.",
        "dir");
    const QCommandLineOption seed("seed", "Fix the random sequence so that a session replays.",
                                  "n");
    const QCommandLineOption keys("keys", "Play the keys of the key script <file> into the game.",
                                  "file");
    const QCommandLineOption transcript(
        "transcript", "Write what the player notices to <file>, one line each.", "file");
    const QCommandLineOption quitAtEnd("quit-at-end",
                                       "Close the game, saving, after the last key of the script.");
    const QCommandLineOption record(
        "record", "Write every key pressed to <file>, as a key script for --keys.", "file");
    const QCommandLineOption screenshot(
        "screenshot",
        "After the last key of the script, write the window in front (the dialog on top, if any) "
        "to <file> as a PNG and end the game: closed the ordinary way, saving, when no dialog is "
        "open, at once without saving when one is.",
        "file");
    const QCommandLineOption mute("mute", "Play no music.");
    const QCommandLineOption stuckAfter(
        "stuck-after",
        "Count the key script as stuck when a key finds nowhere to go for <seconds> (10 unless "
        "given).",
        "seconds");
    const QCommandLineOption squareBattle("square-battle",
                                          "Let fixed battle <battle> wait on square (<x>, <y>) of "
                                          "floor <floor>, to try a battle out; "
                                          "may be given more than once.",
                                          "floor,x,y,battle");
    const QCommandLineOption squareInhabitant(
        "square-inhabitant",
        "Let maze inhabitant <inhabitant> (1..12) stand on square (<x>, <y>) of floor <floor>, to "
        "try a conversation out; may be given more than once.",
        "floor,x,y,inhabitant");
    // Every option must be added before parse() sees the arguments. The help text lists them in
    // this order.
    parser.addOptions({help, version, dataDir, seed, keys, transcript, quitAtEnd, record,
                       screenshot, mute, stuckAfter, squareBattle, squareInhabitant});

    // parse(), unlike process(), neither prints nor exits on an unknown option or a missing value.
    // The error text comes back as a Mistake, with the same exit code as any other.
    if (!parser.parse(arguments))
        return Mistake(parser.errorText());
    if (parser.isSet(help)) {
        // Qt names the program only once an application exists; the usage line names the game.
        const QString text = parser.helpText();
        // helpText() begins with a usage line that names the program. mid() keeps everything from
        // its first newline on, so only that line is replaced.
        return Answer("Usage: zem [options]" + text.mid(text.indexOf('\n')).toStdString());
    }
    if (parser.isSet(version))
        return Answer("zem " + VersionNumberText(kProgramVersion).toStdString() + "\n");
    // The game takes no plain arguments; only the first stray word is named in the message.
    if (!parser.positionalArguments().isEmpty())
        return Mistake("unexpected argument '" + parser.positionalArguments().first() + "'");

    Options options;
    options.dataDir = PathValue(parser, dataDir);
    options.keys = PathValue(parser, keys);
    options.transcript = PathValue(parser, transcript);
    options.record = PathValue(parser, record);
    options.quitAtEnd = parser.isSet(quitAtEnd);
    options.screenshot = PathValue(parser, screenshot);
    options.mute = parser.isSet(mute);
    // values() returns every occurrence, so each --square-battle adds one square, in command-line
    // order.
    for (const QString& value : parser.values(squareBattle)) {
        const std::optional<SquareBattle> square = ReadSquareBattle(value);
        if (!square) {
            return Mistake(
                "--square-battle needs four whole numbers FLOOR,X,Y,BATTLE with a "
                "battle from 1, not '" +
                value + "'");
        }
        options.squareBattles.push_back(*square);
    }
    for (const QString& value : parser.values(squareInhabitant)) {
        const std::optional<SquareInhabitant> square = ReadSquareInhabitant(value);
        if (!square) {
            return Mistake(
                "--square-inhabitant needs four whole numbers FLOOR,X,Y,INHABITANT with an "
                "inhabitant from 1 to 12, not '" +
                value + "'");
        }
        options.squareInhabitants.push_back(*square);
    }
    // Read after the squares, so a bad square is reported before a bad seed.
    if (parser.isSet(seed)) {
        options.seed = ReadSeed(parser.value(seed).toStdString());
        if (!options.seed) {
            return Mistake("--seed needs a whole number from 0 to 18446744073709551615, not '" +
                           parser.value(seed) + "'");
        }
    }
    if (parser.isSet(stuckAfter)) {
        const std::optional<std::chrono::seconds> seconds =
            ReadSeconds(parser.value(stuckAfter).toStdString());
        if (!seconds) {
            return Mistake("--stuck-after needs a whole number of seconds from 1 to 3600, not '" +
                           parser.value(stuckAfter) + "'");
        }
        options.stuckAfter = *seconds;
    }
    // The exit code stays 0 and both texts stay empty, so main goes on to start the game.
    CommandLineReading run;
    run.options = options;
    return run;
}

}  // namespace zem
