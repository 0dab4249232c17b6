#include "tools/zemdata/commands.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/content_compiler.h"
#include "data/content_decompiler.h"
#include "data/data_folder.h"
#include "data/database_check.h"
#include "data/database_difference.h"
#include "data/event_script_decompiler.h"
#include "data/event_script_source.h"
#include "data/event_scripts.h"
#include "data/file_bytes.h"
#include "data/floor_drawing.h"
#include "data/floor_picture.h"
#include "data/game_database.h"
#include "data/json_dump.h"
#include "data/png_image.h"
#include "data/save_file.h"
#include "data/save_source.h"

namespace zem {
namespace {

namespace fs = std::filesystem;

// The whole input file; nothing, with the reason on `err`, when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadInput(const fs::path& file, std::ostream& err) {
    std::error_code failure;
    // The error_code overload keeps a missing or unreadable path from throwing; it simply counts
    // as not a file.
    if (!fs::is_regular_file(file, failure)) {
        err << "zemdata: " << file.string() << " is not a file\n";
        return std::nullopt;
    }
    std::string error;
    std::vector<std::uint8_t> bytes = ReadFileBytes(file, error);
    // ReadFileBytes signals failure only through a non-empty error, not through the returned
    // bytes.
    if (!error.empty()) {
        err << "zemdata: " << error << '\n';
        return std::nullopt;
    }
    return bytes;
}

void ReportNothingWritten(const std::vector<ContentError>& errors, std::ostream& err) {
    // One error gives "1 error"; any other count takes the plural.
    err << "zemdata: " << errors.size() << (errors.size() == 1 ? " error" : " errors")
        << "; nothing was written\n";
}

// Decodes the file into `db`; returns what was wrong with its size.
std::vector<DataProblem> Decode(const std::vector<std::uint8_t>& bytes, GameDatabase& db) {
    return CheckDatabaseImage(DecodeDatabase(bytes, db));
}

// The first byte at which the two differ.
std::size_t FirstDifference(const std::vector<std::uint8_t>& a,
                            const std::vector<std::uint8_t>& b) {
    // The four-iterator mismatch stops at the shorter vector's end, so when one is a prefix of the
    // other the result is the shorter length: {1,2,3} against {1,2} gives 2.
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                    a.begin());
}

// The database of a file that holds it exactly: whole, and with texts that survive as text, since
// the sources keep them as text.
std::optional<GameDatabase> ExactDatabase(const fs::path& file,
                                          const std::vector<std::uint8_t>& bytes,
                                          std::ostream& err) {
    GameDatabase db;
    const std::vector<DataProblem> problems = Decode(bytes, db);
    // Every problem is printed before refusing, so all of them are seen at once rather than only
    // the first.
    for (const DataProblem& problem : problems)
        err << "zemdata: " << file.string() << ": " << Describe(problem) << '\n';
    if (!problems.empty()) {
        err << "zemdata: only a whole database file can be made again from sources\n";
        return std::nullopt;
    }
    // Encoding the decoded database and comparing the bytes is the exactness test; the message
    // names the offset of the first byte that differs.
    const std::vector<std::uint8_t> reencoded = EncodeDatabase(db);
    if (reencoded != bytes) {
        err << "zemdata: " << file.string() << ": the text at byte "
            << FirstDifference(bytes, reencoded)
            << " is not text of the Japanese code page (CP932) as the content sources keep it\n";
        return std::nullopt;
    }
    return db;
}

// The first few of a long list, described one a line.
template <typename Problem>
void DescribeSome(const std::vector<Problem>& problems, std::string_view prefix,
                  std::ostream& err) {
    // At most 20 entries are shown; 25 problems print 20 lines and then "and 5 more".
    constexpr std::size_t kShown = 20;
    for (std::size_t i = 0; i < problems.size() && i < kShown; ++i)
        err << prefix << Describe(problems[i]) << '\n';
    if (problems.size() > kShown)
        err << prefix << "and " << problems.size() - kShown << " more\n";
}

// The square scripts beside a database file, when a whole file of them is there.
std::optional<EventScripts> ScriptsBeside(const fs::path& file, std::ostream& err) {
    const fs::path scripts = file.parent_path() / kEventFileName;
    std::error_code failure;
    // A missing scripts file is not an error: the result is empty and nothing is printed.
    if (!fs::exists(scripts, failure))
        return std::nullopt;
    std::string problem;
    auto loaded = LoadEventScripts(scripts, problem);
    if (!loaded)
        err << "zemdata: warning: " << problem << "; the square scripts are left out\n";
    return loaded;
}

// Builds the written sources and compares the result with the original file (and scripts).
bool RebuildsTheSame(const fs::path& sources, const std::vector<std::uint8_t>& bytes,
                     const GameDatabase& original, const std::optional<EventScripts>& scripts,
                     std::ostream& out, std::ostream& err) {
    const CompiledContent rebuilt = CompileContent(sources);
    // Scripts are compared only when some were found beside the file, and by their serialized form
    // rather than field by field.
    if (scripts && SerializeEventScripts(rebuilt.events) != SerializeEventScripts(*scripts)) {
        err << "zemdata: the square scripts in " << sources.string()
            << " do not build the same scripts\n";
        DescribeSome(rebuilt.errors, "warning: ", err);
        return false;
    }
    // The rebuilt database must encode to exactly the original bytes; the listed differences come
    // from comparing the decoded original with the rebuilt database.
    if (EncodeDatabase(rebuilt.database) != bytes) {
        err << "zemdata: the sources in " << sources.string()
            << " do not build the same file; they differ in:\n";
        DescribeSome(DatabaseDifferences(original, rebuilt.database), "  ", err);
        DescribeSome(rebuilt.errors, "warning: ", err);
        return false;
    }
    // Compile errors alone do not fail the check, since the bytes already matched; they only earn
    // a note on out.
    if (!rebuilt.errors.empty()) {
        out << "note: the data has " << rebuilt.errors.size()
            << " problems that build --strict refuses (zemdata check lists them); build without "
               "--strict makes the same file\n";
    }
    return true;
}

}  // namespace

int DumpSave(const fs::path& file, std::ostream& out, std::ostream& err) {
    const auto bytes = ReadInput(file, err);
    if (!bytes)
        return 1;
    SaveState state;
    std::size_t missing = 0;
    DecodeSaveState(*bytes, state, missing);
    // A short file still decodes, with its missing bytes read as zeros, and the dump still
    // succeeds.
    if (missing > 0) {
        err << "zemdata: warning: " << file.string() << " is " << missing
            << " bytes short of a save file; the rest reads as zeros\n";
    }
    if (bytes->size() > kSaveFileSize) {
        err << "zemdata: warning: " << file.string() << " has " << bytes->size() - kSaveFileSize
            << " bytes after the save\n";
    }
    out << SaveStateJson(state);
    return 0;
}

int DumpDatabase(const fs::path& file, std::string_view table, std::ostream& out,
                 std::ostream& err) {
    const auto names = DatabaseTableNames();
    // An empty table name selects every table; a name not among DatabaseTableNames is refused with
    // exit code 2 before the file is even read.
    if (!table.empty() && std::find(names.begin(), names.end(), table) == names.end()) {
        err << "zemdata: there is no table " << table << "; the tables are";
        for (const std::string_view name : names)
            err << ' ' << name;
        err << '\n';
        return 2;
    }
    const auto bytes = ReadInput(file, err);
    if (!bytes)
        return 1;
    GameDatabase db;
    // Size problems are only warnings here, so a damaged file still dumps what it holds.
    for (const DataProblem& problem : Decode(*bytes, db))
        err << "zemdata: warning: " << file.string() << ": " << Describe(problem) << '\n';
    RebuildNames(db);
    out << *DatabaseJson(db, table);
    return 0;
}

int CheckDatabaseFile(const fs::path& file, std::ostream& out, std::ostream& err) {
    const auto bytes = ReadInput(file, err);
    if (!bytes)
        return 1;
    GameDatabase db;
    std::vector<DataProblem> problems = Decode(*bytes, db);
    // Decode problems come first, followed by those CheckDatabase finds in the decoded data; any
    // of them makes the exit code 1.
    for (DataProblem& problem : CheckDatabase(db))
        problems.push_back(std::move(problem));
    for (const DataProblem& problem : problems)
        out << file.string() << ": " << Describe(problem) << '\n';
    if (problems.empty()) {
        out << file.string() << ": no problems found\n";
        return 0;
    }
    out << file.string() << ": " << problems.size()
        << (problems.size() == 1 ? " problem\n" : " problems\n");
    return 1;
}

int CheckContentFolder(const fs::path& folder, std::ostream& out) {
    std::error_code failure;
    // A folder that cannot be opened leaves the iterator at its end, so a missing folder reads as
    // holding no sources; a .toml file at any depth counts.
    const bool holdsSources = std::any_of(
        fs::recursive_directory_iterator(folder, failure), fs::recursive_directory_iterator(),
        [](const fs::directory_entry& entry) { return entry.path().extension() == ".toml"; });
    if (!holdsSources) {
        out << folder.string() << ": holds no content sources (*.toml)\n";
        return 1;
    }
    const CompiledContent compiled = CompileContent(folder);
    for (const ContentError& error : compiled.errors)
        out << Describe(error) << '\n';
    if (compiled.errors.empty()) {
        out << folder.string() << ": no problems found\n";
        return 0;
    }
    out << folder.string() << ": " << compiled.errors.size()
        << (compiled.errors.size() == 1 ? " problem\n" : " problems\n");
    return 1;
}

int BuildContent(const fs::path& content, const fs::path& output, bool strict, std::ostream& out,
                 std::ostream& err) {
    const CompiledContent compiled = CompileContent(content);
    for (const ContentError& error : compiled.errors)
        err << (strict ? "error: " : "warning: ") << Describe(error) << '\n';
    // With strict, any compile error refuses the build; without it the same errors are only
    // warnings and the files are written anyway.
    if (strict && !compiled.errors.empty()) {
        ReportNothingWritten(compiled.errors, err);
        return 1;
    }
    if (const std::string failure = WriteCompiledContent(compiled, output); !failure.empty()) {
        err << "zemdata: " << failure << '\n';
        return 1;
    }
    out << "wrote " << (output / kDatabaseFileName).string() << ", "
        << (output / kMessageFileName).string() << ", " << (output / kEventFileName).string();
    // The starter save is named only when the compiled sources hold one.
    if (compiled.starterSave)
        out << " and the starter save " << DataFolder{output}.StarterSave().string();
    out << '\n';
    return 0;
}

int MakeSave(const fs::path& source, const fs::path& output, std::ostream& out, std::ostream& err) {
    SaveSource save = ReadSaveSource(source);
    for (const ContentError& error : save.errors)
        err << "error: " << Describe(error) << '\n';
    // Any error in the save source refuses it; unlike BuildContent, there is no lenient mode here.
    if (!save.errors.empty()) {
        ReportNothingWritten(save.errors, err);
        return 1;
    }
    if (const std::string error = WriteSave(std::move(save.state), DataFolder{output}.SaveFile());
        !error.empty()) {
        err << "zemdata: " << error << '\n';
        return 1;
    }
    out << "wrote " << DataFolder{output}.SaveFile().string() << '\n';
    return 0;
}

int Decompile(const fs::path& file, const fs::path& output, std::ostream& out, std::ostream& err) {
    const auto bytes = ReadInput(file, err);
    if (!bytes)
        return 1;
    const auto db = ExactDatabase(file, *bytes, err);
    if (!db)
        return 1;
    // The names of spells, traps and skills that the file keeps empty live in the message table
    // the build writes beside it.
    const fs::path messageFile = file.parent_path() / kMessageFileName;
    std::string messageProblems;
    const MessageTable messages = MessageTable::Load(messageFile, messageProblems);
    if (!messageProblems.empty())
        err << "zemdata: warning: " << messageFile.string() << ":\n" << messageProblems;
    ContentSources sources = DecompileDatabase(*db, messages);
    const std::optional<EventScripts> scripts = ScriptsBeside(file, err);
    // Found scripts become one more source, events/events.toml, beside the database sources.
    if (scripts)
        sources[fs::path("events") / "events.toml"] = DecompileEventScripts(*scripts, messages);
    if (const std::string failure = WriteContentSources(sources, output); !failure.empty()) {
        err << "zemdata: " << failure << '\n';
        return 1;
    }
    out << "wrote " << sources.size() << (sources.size() == 1 ? " content file" : " content files")
        << " into " << output.string() << '\n';
    // The sources are already written when this runs, so a failed round trip returns 1 but leaves
    // them in place.
    return RebuildsTheSame(output, *bytes, *db, scripts, out, err) ? 0 : 1;
}

int MapFloor(const fs::path& file, int floor, const fs::path& picture, std::ostream& out,
             std::ostream& err) {
    const auto bytes = ReadInput(file, err);
    if (!bytes)
        return 1;
    GameDatabase db;
    for (const DataProblem& problem : Decode(*bytes, db))
        err << "zemdata: warning: " << file.string() << ": " << Describe(problem) << '\n';
    // The text drawing goes to out first, then a "#" line for each square whose walls, doors or
    // attributes the drawing cannot show as they are.
    out << WriteFloorDrawing(db.maze, floor);
    const MazePlanes drawn = DrawnPlanes(db.maze, floor);
    for (const auto [x, y] : DifferingSquares(db.maze, drawn, floor)) {
        out << "# (" << x << ", " << y << ") is not drawn as it is: walls "
            << db.maze.Wall(floor, x, y) << ", doors " << db.maze.Door(floor, x, y)
            << ", attributes " << db.maze.Attribute(floor, x, y) << '\n';
    }
    // With no picture path the command ends after the text; otherwise the PNG replaces any file at
    // that path through ReplaceFileAtomically.
    if (picture.empty())
        return 0;
    const std::string failure =
        ReplaceFileAtomically(picture, EncodePng(DrawFloorPicture(db.maze, floor)), {});
    if (!failure.empty()) {
        err << "zemdata: " << failure << '\n';
        return 1;
    }
    return 0;
}

}  // namespace zem
