#include "tools/zemdata/commands.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/content_compiler.h"
#include "data/data_folder.h"
#include "data/database_check.h"
#include "data/file_bytes.h"
#include "data/game_database.h"
#include "data/json_dump.h"
#include "data/save_file.h"
#include "data/save_source.h"

namespace zem {
namespace {

namespace fs = std::filesystem;

// The whole input file; nothing, with the reason on `err`, when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadInput(const fs::path& file, std::ostream& err) {
    std::error_code failure;
    if (!fs::is_regular_file(file, failure)) {
        err << "zemdata: " << file.string() << " is not a file\n";
        return std::nullopt;
    }
    std::string error;
    std::vector<std::uint8_t> bytes = ReadFileBytes(file, error);
    if (!error.empty()) {
        err << "zemdata: " << error << '\n';
        return std::nullopt;
    }
    return bytes;
}

void ReportNothingWritten(const std::vector<ContentError>& errors, std::ostream& err) {
    err << "zemdata: " << errors.size() << (errors.size() == 1 ? " error" : " errors")
        << "; nothing was written\n";
}

// Decodes the file into `db`; returns what was wrong with its size.
std::vector<DataProblem> Decode(const std::vector<std::uint8_t>& bytes, GameDatabase& db) {
    return CheckDatabaseImage(DecodeDatabase(bytes, db));
}

}  // namespace

int DumpSave(const fs::path& file, std::ostream& out, std::ostream& err) {
    const auto bytes = ReadInput(file, err);
    if (!bytes)
        return 1;
    SaveState state;
    std::size_t missing = 0;
    DecodeSaveState(*bytes, state, missing);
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

int BuildContent(const fs::path& content, const fs::path& output, bool strict, std::ostream& out,
                 std::ostream& err) {
    const CompiledContent compiled = CompileContent(content);
    for (const ContentError& error : compiled.errors)
        err << (strict ? "error: " : "warning: ") << Describe(error) << '\n';
    if (strict && !compiled.errors.empty()) {
        ReportNothingWritten(compiled.errors, err);
        return 1;
    }
    if (const std::string failure = WriteCompiledContent(compiled, output); !failure.empty()) {
        err << "zemdata: " << failure << '\n';
        return 1;
    }
    out << "wrote " << (output / kDatabaseFileName).string() << " and "
        << (output / kMessageFileName).string() << '\n';
    return 0;
}

int MakeSave(const fs::path& source, const fs::path& output, std::ostream& out, std::ostream& err) {
    SaveSource save = ReadSaveSource(source);
    for (const ContentError& error : save.errors)
        err << "error: " << Describe(error) << '\n';
    if (!save.errors.empty()) {
        ReportNothingWritten(save.errors, err);
        return 1;
    }
    std::error_code failure;
    fs::create_directories(output, failure);
    if (failure) {
        err << "zemdata: cannot create " << output.string() << ": " << failure.message() << '\n';
        return 1;
    }
    // The game's own writer, so that a save already there is kept as its backup as the game keeps
    // it; what that save holds does not matter here.
    SaveFile file;
    SaveState replaced;
    file.Open(DataFolder{output}.SaveFile(), replaced);
    if (const std::string error = file.Save(save.state); !error.empty()) {
        err << "zemdata: " << error << '\n';
        return 1;
    }
    out << "wrote " << file.Path().string() << '\n';
    return 0;
}

}  // namespace zem
