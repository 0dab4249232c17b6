// zemdata: builds the game's content and looks into its data files.

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/maze_planes.h"
#include "tools/zemdata/commands.h"

namespace {

// Exit status for a wrong command line; Usage returns it, so every usage error exits with 2.
constexpr int kUsageError = 2;

// Goes to standard output for --help and to standard error after each problem; the command words
// listed here are the ones main compares against.
constexpr const char* kUsage =
    "usage: zemdata COMMAND ...\n"
    "\n"
    "  dump-save FILE                     print a save file (ZEM1.DAT) as JSON\n"
    "  dump-db FILE [--table NAME]        print a game database (ZEM2.DAT) as JSON, or one table:\n"
    "                                     spells traps encounters walls doors attributes monsters\n"
    "                                     items alchemy fusion inhabitants skills treasurePicks\n"
    "                                     battleLookup\n"
    "  check FILE                         list the structural problems of a game database;\n"
    "                                     exits 1 when there is any\n"
    "  check CONTENT_DIR                  list the problems of the content sources (square\n"
    "                                     scripts among them) with file, line and field\n"
    "  build CONTENT_DIR -o OUT_DIR [--strict]\n"
    "                                     compile the content sources into OUT_DIR/ZEM2.DAT,\n"
    "                                     OUT_DIR/zem_messages.txt, the square scripts\n"
    "                                     OUT_DIR/zem_events.txt and, from start/save.toml, the\n"
    "                                     starter save OUT_DIR/ZEM1.DAT; with --strict an error\n"
    "                                     stops the build and nothing is written\n"
    "  decompile FILE -o OUT_DIR          write content sources into OUT_DIR (new or empty) from\n"
    "                                     which build makes FILE again byte for byte; the names\n"
    "                                     FILE keeps empty come from zem_messages.txt beside it,\n"
    "                                     and events/events.toml from zem_events.txt beside it\n"
    "  map FILE FLOOR [--png PICTURE]     print floor FLOOR (0..21) of a game database as its\n"
    "                                     drawing; --png also writes a map of it as a PNG file\n"
    "  make-save SOURCE -o OUT_DIR        write the save a save source (TOML) describes as\n"
    "                                     OUT_DIR/ZEM1.DAT; a save already there is kept as\n"
    "                                     ZEM1.DAT.bak\n"
    "  simulate --save FILE --row N --count K --seed S [--json] [--db ZEM2.DAT]\n"
    "                                     fight encounter row N K times with the party of the\n"
    "                                     save (its party in town, else its first party), every\n"
    "                                     member repeating its command; print the win rate, the\n"
    "                                     average rounds and damage taken and the experience per\n"
    "                                     battle, or one JSON object; the database is ZEM2.DAT\n"
    "                                     beside the save unless --db names one\n"
    "  --help                             show this text\n";

// The words after the command: plain arguments, options with a value, and flags.
struct Arguments {
    // Words not starting with '-', in the order given; each command checks how many it takes.
    std::vector<std::string> plain;
    // Value options keyed by their spelling; giving an option twice keeps the last value.
    std::map<std::string, std::string> values;
    bool strict = false;
    bool json = false;
    // Empty when every word was understood; otherwise the last problem met, which Mismatch reports
    // before anything else.
    std::string wrong;  // what was not understood
};

// Reads from argv[2] on, since argv[1] is the command. The word after a value option is taken as
// its value even if it starts with '-', so `-o --strict` sets -o to "--strict". Parsing goes on
// after a problem, and a later problem replaces an earlier one.
Arguments ParseArguments(int argc, char** argv) {
    Arguments arguments;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--strict") {
            arguments.strict = true;
        } else if (word == "--json") {
            arguments.json = true;
        } else if (word == "-o" || word == "--table" || word == "--png" || word == "--save" ||
                   word == "--row" || word == "--count" || word == "--seed" || word == "--db") {
            // A value option given as the last word has nothing to take.
            if (i + 1 == argc)
                arguments.wrong = word + " needs a value";
            else
                arguments.values[word] = argv[++i];
        } else if (word.starts_with("-")) {
            arguments.wrong = "unknown option " + word;
        } else {
            arguments.plain.push_back(word);
        }
    }
    return arguments;
}

// Returns the usage status so a caller can return it straight from main.
int Usage(const std::string& problem) {
    std::cerr << "zemdata: " << problem << "\n\n" << kUsage;
    return kUsageError;
}

// Whether the command got exactly its plain arguments and no option it does not take.
std::string Mismatch(const Arguments& arguments, std::size_t plainCount,
                     std::initializer_list<std::string_view> options, bool takesStrict,
                     bool takesJson = false) {
    // Gives the first problem found, or an empty string when the command line fits: parse errors
    // first, then the count of plain arguments, then each option against `options`, then the two
    // flags. Allowing an option does not require it, so callers check required ones themselves.
    if (!arguments.wrong.empty())
        return arguments.wrong;
    if (arguments.plain.size() != plainCount)
        return "wrong number of arguments";
    // The map iterates in key order, so of two foreign options the alphabetically first is
    // reported.
    for (const auto& [option, value] : arguments.values) {
        if (std::find(options.begin(), options.end(), option) == options.end())
            return "this command takes no " + option;
    }
    if (arguments.strict && !takesStrict)
        return "this command takes no --strict";
    if (arguments.json && !takesJson)
        return "this command takes no --json";
    return {};
}

// A whole number within [lowest, highest], written in full.
template <typename Number>
std::optional<Number> WholeNumber(std::string_view text, Number lowest, Number highest) {
    Number value = 0;
    // from_chars accepts no leading space or '+' and reports overflow as an error, so " 5", "+5"
    // and a number too big for Number fail; "12x" parses 12 but leaves end short of the text, so
    // it fails too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Example: WholeNumber("0", 1, 1062) parses but is below lowest, so it gives nullopt.
    if (error != std::errc{} || end != text.data() + text.size() || value < lowest ||
        value > highest)
        return std::nullopt;
    return value;
}

// The options of `simulate`, or what is wrong with them.
std::optional<zem::SimulateOptions> SimulateOptionsOf(const Arguments& arguments,
                                                      std::string& problem) {
    // Required options are checked in this order, and only the first missing one is named.
    for (const char* needed : {"--save", "--row", "--count", "--seed"}) {
        if (!arguments.values.contains(needed)) {
            problem = std::string("simulate needs ") + needed;
            return std::nullopt;
        }
    }
    zem::SimulateOptions options;
    options.save = arguments.values.at("--save");
    // Without --db the path stays empty, which Simulate takes as ZEM2.DAT beside the save.
    if (const auto db = arguments.values.find("--db"); db != arguments.values.end())
        options.database = db->second;
    options.json = arguments.json;
    const auto row = WholeNumber(arguments.values.at("--row"), 1, 1062);
    const auto count = WholeNumber(arguments.values.at("--count"), 1, 100'000'000);
    // For an unsigned type a leading '-' does not parse, so a negative seed fails.
    const auto seed = WholeNumber<std::uint64_t>(arguments.values.at("--seed"), 0,
                                                 std::numeric_limits<std::uint64_t>::max());
    // Only the first bad value is named, checked in the order row, count, seed.
    if (!row)
        problem = "--row is an encounter row 1..1062";
    else if (!count)
        problem = "--count is a number of battles, 1 or more";
    else if (!seed)
        problem = "--seed is a whole number, 0 or more";
    // Relies on `problem` arriving empty, as main passes it.
    if (!problem.empty())
        return std::nullopt;
    options.row = *row;
    options.count = *count;
    options.seed = *seed;
    return options;
}

// A floor of the maze planes, 0..21.
std::optional<int> FloorNumber(std::string_view text) {
    int floor = 0;
    // The same whole-text rule as WholeNumber, with the upper bound exclusive: the floor must be
    // below MazePlanes::kFloors.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), floor);
    if (error != std::errc{} || end != text.data() + text.size() || floor < 0 ||
        floor >= zem::MazePlanes::kFloors)
        return std::nullopt;
    return floor;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage("no command given");
    const std::string command = argv[1];
    // Help is recognised only as the command word; after a command it counts as an unknown option.
    if (command == "--help" || command == "-h") {
        std::cout << kUsage;
        return 0;
    }
    // Parsed once for every command; each branch then checks it with Mismatch against its own
    // plain count and options.
    const Arguments arguments = ParseArguments(argc, argv);
    if (command == "dump-save") {
        if (const std::string problem = Mismatch(arguments, 1, {}, false); !problem.empty())
            return Usage(problem);
        // plain[0] exists because Mismatch demanded exactly one plain argument.
        return zem::DumpSave(arguments.plain[0], std::cout, std::cerr);
    }
    if (command == "dump-db") {
        if (const std::string problem = Mismatch(arguments, 1, {"--table"}, false);
            !problem.empty())
            return Usage(problem);
        // A missing --table passes an empty name, which DumpDatabase takes as every table.
        const auto table = arguments.values.find("--table");
        return zem::DumpDatabase(arguments.plain[0],
                                 table == arguments.values.end() ? "" : table->second, std::cout,
                                 std::cerr);
    }
    if (command == "check") {
        if (const std::string problem = Mismatch(arguments, 1, {}, false); !problem.empty())
            return Usage(problem);
        std::error_code failure;
        // The error_code overload does not throw; a path that cannot be examined counts as not a
        // folder and goes to the database-file check.
        if (std::filesystem::is_directory(arguments.plain[0], failure))
            return zem::CheckContentFolder(arguments.plain[0], std::cout);
        return zem::CheckDatabaseFile(arguments.plain[0], std::cout, std::cerr);
    }
    if (command == "build") {
        if (const std::string problem = Mismatch(arguments, 1, {"-o"}, true); !problem.empty())
            return Usage(problem);
        // Mismatch allows -o without requiring it, hence this separate check.
        if (!arguments.values.contains("-o"))
            return Usage("build needs -o OUT_DIR");
        return zem::BuildContent(arguments.plain[0], arguments.values.at("-o"), arguments.strict,
                                 std::cout, std::cerr);
    }
    if (command == "decompile") {
        if (const std::string problem = Mismatch(arguments, 1, {"-o"}, false); !problem.empty())
            return Usage(problem);
        if (!arguments.values.contains("-o"))
            return Usage("decompile needs -o OUT_DIR");
        return zem::Decompile(arguments.plain[0], arguments.values.at("-o"), std::cout, std::cerr);
    }
    if (command == "map") {
        if (const std::string problem = Mismatch(arguments, 2, {"--png"}, false); !problem.empty())
            return Usage(problem);
        // The floor number is checked here, before MapFloor opens the database.
        const auto floor = FloorNumber(arguments.plain[1]);
        if (!floor)
            return Usage("FLOOR is a floor 0..21, not " + arguments.plain[1]);
        const auto picture = arguments.values.find("--png");
        // No --png gives an empty path, which MapFloor takes as no picture.
        return zem::MapFloor(arguments.plain[0], *floor,
                             picture == arguments.values.end() ? "" : picture->second, std::cout,
                             std::cerr);
    }
    if (command == "make-save") {
        if (const std::string problem = Mismatch(arguments, 1, {"-o"}, false); !problem.empty())
            return Usage(problem);
        if (!arguments.values.contains("-o"))
            return Usage("make-save needs -o OUT_DIR");
        return zem::MakeSave(arguments.plain[0], arguments.values.at("-o"), std::cout, std::cerr);
    }
    if (command == "simulate") {
        // simulate takes no plain words, and it is the only command that accepts --json.
        if (const std::string problem = Mismatch(
                arguments, 0, {"--save", "--row", "--count", "--seed", "--db"}, false, true);
            !problem.empty())
            return Usage(problem);
        // Must start empty: SimulateOptionsOf treats any text in it as a failure.
        std::string problem;
        const auto options = SimulateOptionsOf(arguments, problem);
        if (!options)
            return Usage(problem);
        return zem::Simulate(*options, std::cout, std::cerr);
    }
    // Reached only when the word matched none of the commands above, so no command runs.
    return Usage("unknown command " + command);
}
