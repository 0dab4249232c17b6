/*
 * Compiles the game content from a folder of text sources and writes the compiled files.
 * CompileContent reads the floor drawings first, then every TOML table outside the save-source
 * folder into one ContentTables. It then runs whole-table checks whose problems are traced back to
 * source lines, and last reads the starter save. Errors are collected and never stop the run.
 * WriteCompiledContent writes the database, messages, event scripts and the optional starter save
 * in that order, and stops at the first failure.
 */
#include "data/content_compiler.h"

#include <algorithm>
#include <map>

#include "data/content_entries.h"
#include "data/data_folder.h"
#include "data/database_check.h"
#include "data/file_bytes.h"
#include "data/floor_drawing.h"
#include "data/save_source.h"
#include "data/toml_source.h"

namespace zem {
namespace {

namespace fs = std::filesystem;

constexpr int kFirstKeywordMessage = 9500;
constexpr int kSecondKeywordMessage = 9501;

// The files below `folder` with the extension, in a fixed order; hidden files and folders (names
// starting with ".") are left out, and so is the folder `skipped`.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension,
                                 const fs::path& skipped = {}) {
    std::vector<fs::path> files;
    std::error_code error;
    // Any error ends the walk, but the files found so far are still returned; a folder that cannot
    // be opened gives an empty list.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename().string().starts_with('.') || it->path() == skipped) {
            // For a hidden or skipped folder this keeps the iterator from going into it.
            it.disable_recursion_pending();
            continue;
        }
        // An error while testing an entry is left in `error`, and the loop condition then ends the
        // walk.
        if (it->is_regular_file(error) && it->path().extension() == extension)
            files.push_back(it->path());
    }
    // Sorting the paths makes the reading order, and so the order of reported errors, the same on
    // every run, whatever order the directory lists.
    std::sort(files.begin(), files.end());
    return files;
}

// The save sources are no tables; the starter save is read apart.
void ReadSources(const fs::path& folder, ContentTables& tables) {
    // Passing folder/start as the skipped folder keeps the save sources out of the table reading.
    for (const fs::path& file : FilesBelow(folder, ".toml", folder / kSaveSourceFolder)) {
        // A file that fails to parse only adds its errors; the other files are still read.
        if (const auto root = ParseSourceFile(file, tables.errors))
            ReadContentFile(*root, file, tables);
    }
}

// "floor07.txt" draws floor 7.
std::optional<int> FloorOfFile(const fs::path& file) {
    const std::string stem = file.stem().string();
    constexpr std::string_view kPrefix = "floor";
    // The stem must be "floor" and exactly two digits, so "floor7" and "floor007" are rejected.
    if (!stem.starts_with(kPrefix) || stem.size() != kPrefix.size() + 2)
        return std::nullopt;
    const std::string digits = stem.substr(kPrefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int floor = std::stoi(digits);
    // "floor00" passes the digit check but is rejected here, as is any floor from
    // MazePlanes::kFloors up.
    return floor >= 1 && floor < MazePlanes::kFloors ? std::optional<int>(floor) : std::nullopt;
}

void ReadFloors(const fs::path& folder, ContentTables& tables) {
    std::map<int, fs::path> drawn;
    for (const fs::path& file : FilesBelow(folder / "floors", ".txt")) {
        const auto floor = FloorOfFile(file);
        if (!floor) {
            tables.errors.push_back(SourceFileError(
                file, 0, "a floor drawing is named floorNN.txt, NN being the floor 01..21"));
            continue;
        }
        // The map keeps the first file for each floor in sort order; a later drawing of the same
        // floor is reported and not read.
        if (const auto [earlier, added] = drawn.emplace(*floor, file); !added) {
            tables.errors.push_back(SourceFileError(file, 0,
                                                    "draws floor " + std::to_string(*floor) +
                                                        ", which " + earlier->second.string() +
                                                        " draws already"));
            continue;
        }
        const auto text = ReadSourceText(file, tables.errors);
        if (!text)
            continue;
        // Drawing errors carry only a line number; each is filed under the file with section
        // "floors" and the floor as entry number.
        for (const DrawingError& error : ReadFloorDrawing(*text, *floor, tables.database.maze))
            tables.errors.push_back({file, error.line, {"floors", *floor, "", error.text}});
    }
}

// The game joins the two keyword messages before it splits them at commas, so unless the first
// ends with a comma its last keyword runs into the first keyword of the second.
void CheckKeywordMessages(ContentTables& tables) {
    const std::string_view first = tables.messages.Text(kFirstKeywordMessage);
    const std::string_view second = tables.messages.Text(kSecondKeywordMessage);
    // With either message empty there is nothing to join, and a comma at the end of the first or
    // the start of the second already separates the keywords.
    if (first.empty() || second.empty() || first.ends_with(',') || second.starts_with(','))
        return;
    tables.errors.push_back(tables.sources.Locate(
        {"messages", kFirstKeywordMessage, "",
         "does not end with a comma, so its last keyword runs into the first keyword of message " +
             std::to_string(kSecondKeywordMessage)}));
}

std::optional<SaveState> ReadStarterSave(const fs::path& folder,
                                         std::vector<ContentError>& errors) {
    const fs::path file = folder / kSaveSourceFolder / kStarterSaveSource;
    std::error_code error;
    // A missing starter save is not an error: starterSave stays empty and WriteCompiledContent
    // writes no save.
    if (!fs::exists(file, error))
        return std::nullopt;
    SaveSource save = ReadSaveSource(file);
    // The save's errors are kept whether or not a state was read.
    errors.insert(errors.end(), save.errors.begin(), save.errors.end());
    return std::move(save.state);
}

}  // namespace

CompiledContent CompileContent(const fs::path& folder) {
    ContentTables tables;
    std::optional<SaveState> starterSave;
    std::error_code error;
    // A path that is not a folder gives one error and empty tables, and nothing is read.
    if (!fs::is_directory(folder, error)) {
        tables.errors.push_back(SourceFileError(folder, 0, "is not a folder of content sources"));
    } else {
        // The drawings first: [[square]] entries replace what they draw.
        ReadFloors(folder, tables);
        ReadSources(folder, tables);
        // The database checks wait until every source is read, since they look at the finished
        // tables; Locate ties each problem to the source line that made its entry.
        for (const DataProblem& problem : CheckDatabase(tables.database, &tables.messages))
            tables.errors.push_back(tables.sources.Locate(problem));
        CheckKeywordMessages(tables);
        // Event references are checked against the finished database and messages, so an event may
        // refer to entries from any file.
        CheckEventReferences(tables.events, tables.database, tables.messages, tables.errors);
        starterSave = ReadStarterSave(folder, tables.errors);
    }
    return {std::move(tables.database), std::move(tables.messages), std::move(starterSave),
            std::move(tables.events.scripts), std::move(tables.errors)};
}

std::string WriteCompiledContent(const CompiledContent& content, const fs::path& folder) {
    std::error_code error;
    // An existing folder is accepted; `error` is set only when creating fails.
    fs::create_directories(folder, error);
    if (error)
        return "cannot create " + folder.string() + ": " + error.message();
    const std::string failure =
        ReplaceFileAtomically(folder / kDatabaseFileName, EncodeDatabase(content.database), {});
    if (!failure.empty())
        return failure;
    const std::string messages =
        "# The game's numbered texts, compiled from the content sources.\n" +
        content.messages.Serialize();
    const std::string messageFailure = ReplaceFileAtomically(
        folder / kMessageFileName, std::vector<std::uint8_t>(messages.begin(), messages.end()), {});
    if (!messageFailure.empty())
        return messageFailure;
    const std::string events = SerializeEventScripts(content.events);
    const std::string eventFailure = ReplaceFileAtomically(
        folder / kEventFileName, std::vector<std::uint8_t>(events.begin(), events.end()), {});
    // Both an event failure and the case with no starter save end here; with no failure and no
    // save the result is "", meaning success.
    if (!eventFailure.empty() || !content.starterSave)
        return eventFailure;
    // The starter save goes where DataFolder places it inside `folder`.
    return WriteSave(*content.starterSave, DataFolder{folder}.StarterSave());
}

}  // namespace zem
