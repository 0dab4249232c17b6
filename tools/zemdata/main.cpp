// zemdata: builds the game's content and looks into its data files.

#include <algorithm>
#include <charconv>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/maze_planes.h"
#include "tools/zemdata/commands.h"

namespace {

constexpr int kUsageError = 2;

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
    "  build CONTENT_DIR -o OUT_DIR [--strict]\n"
    "                                     compile the content sources into OUT_DIR/ZEM2.DAT,\n"
    "                                     OUT_DIR/zem_messages.txt and, from start/save.toml, the\n"
    "                                     starter save OUT_DIR/ZEM1.DAT; with --strict an error\n"
    "                                     stops the build and nothing is written\n"
    "  decompile FILE -o OUT_DIR          write content sources into OUT_DIR (new or empty) from\n"
    "                                     which build makes FILE again byte for byte; the names\n"
    "                                     FILE keeps empty come from zem_messages.txt beside it\n"
    "  map FILE FLOOR [--png PICTURE]     print floor FLOOR (0..21) of a game database as its\n"
    "                                     drawing; --png also writes a map of it as a PNG file\n"
    "  make-save SOURCE -o OUT_DIR        write the save a save source (TOML) describes as\n"
    "                                     OUT_DIR/ZEM1.DAT; a save already there is kept as\n"
    "                                     ZEM1.DAT.bak\n"
    "  --help                             show this text\n";

// The words after the command: plain arguments, options with a value, and flags.
struct Arguments {
    std::vector<std::string> plain;
    std::map<std::string, std::string> values;
    bool strict = false;
    std::string wrong;  // what was not understood
};

Arguments ParseArguments(int argc, char** argv) {
    Arguments arguments;
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--strict") {
            arguments.strict = true;
        } else if (word == "-o" || word == "--table" || word == "--png") {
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

int Usage(const std::string& problem) {
    std::cerr << "zemdata: " << problem << "\n\n" << kUsage;
    return kUsageError;
}

// Whether the command got exactly its plain arguments and no option it does not take.
std::string Mismatch(const Arguments& arguments, std::size_t plainCount,
                     std::initializer_list<std::string_view> options, bool takesStrict) {
    if (!arguments.wrong.empty())
        return arguments.wrong;
    if (arguments.plain.size() != plainCount)
        return "wrong number of arguments";
    for (const auto& [option, value] : arguments.values) {
        if (std::find(options.begin(), options.end(), option) == options.end())
            return "this command takes no " + option;
    }
    if (arguments.strict && !takesStrict)
        return "this command takes no --strict";
    return {};
}

// A floor of the maze planes, 0..21.
std::optional<int> FloorNumber(std::string_view text) {
    int floor = 0;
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
    if (command == "--help" || command == "-h") {
        std::cout << kUsage;
        return 0;
    }
    const Arguments arguments = ParseArguments(argc, argv);
    if (command == "dump-save") {
        if (const std::string problem = Mismatch(arguments, 1, {}, false); !problem.empty())
            return Usage(problem);
        return zem::DumpSave(arguments.plain[0], std::cout, std::cerr);
    }
    if (command == "dump-db") {
        if (const std::string problem = Mismatch(arguments, 1, {"--table"}, false);
            !problem.empty())
            return Usage(problem);
        const auto table = arguments.values.find("--table");
        return zem::DumpDatabase(arguments.plain[0],
                                 table == arguments.values.end() ? "" : table->second, std::cout,
                                 std::cerr);
    }
    if (command == "check") {
        if (const std::string problem = Mismatch(arguments, 1, {}, false); !problem.empty())
            return Usage(problem);
        return zem::CheckDatabaseFile(arguments.plain[0], std::cout, std::cerr);
    }
    if (command == "build") {
        if (const std::string problem = Mismatch(arguments, 1, {"-o"}, true); !problem.empty())
            return Usage(problem);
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
        const auto floor = FloorNumber(arguments.plain[1]);
        if (!floor)
            return Usage("FLOOR is a floor 0..21, not " + arguments.plain[1]);
        const auto picture = arguments.values.find("--png");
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
    return Usage("unknown command " + command);
}
