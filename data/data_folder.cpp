/*
 * Chooses the folder the game keeps its files in and fills it with installed content it lacks.
 * ChooseDataFolder tries three folders in order: an explicitly requested folder, then the program
 * folder when it already holds the database and may be written, then a per-user folder under
 * XDG_DATA_HOME or HOME. The requested and per-user folders get the installed default database
 * copied in when they have none. SeedSave is a separate later step that copies the starter save
 * into whichever folder was chosen. Both copies go through CopyWhenMissing, which never overwrites
 * a file that is already there.
 */
#include "data/data_folder.h"

#include <unistd.h>

#include <system_error>

#include "data/file_bytes.h"

namespace zem {
namespace {

namespace fs = std::filesystem;

bool IsWritableFolder(const fs::path& folder) {
    // Creating files inside a folder needs write and search permission on it, so both are tested.
    // Any failure of access, including a missing folder, counts as not writable.
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

fs::path PerUserFolder(const DataFolderChoice& choice) {
    // For example, with xdgDataHome empty and home "/h", the result is "/h/.local/share/zem".
    // XDG_DATA_HOME wins whenever it is set.
    const fs::path base = !choice.xdgDataHome.empty() ? fs::path(choice.xdgDataHome)
                                                      : fs::path(choice.home) / ".local" / "share";
    return base / "zem";
}

// Copies `installed` to `target` unless `target` exists (which is never replaced) or there is
// nothing to copy. The copy is flushed and renamed into place, so a crash never leaves a partial
// file under the target's name. Returns "" or what went wrong.
std::string CopyWhenMissing(const fs::path& installed, const fs::path& target,
                            std::string_view what, FileCalls& calls = SystemFileCalls()) {
    std::error_code failure;
    // symlink_status does not follow links, so a symlink at the target, even a dangling one,
    // counts as an existing file and is left alone. A missing installed file means there is
    // nothing to copy, and that is not an error.
    if (fs::exists(fs::symlink_status(target, failure)) || !fs::exists(installed, failure))
        return {};
    std::string error;
    const std::vector<std::uint8_t> bytes = ReadFileBytes(installed, error, calls);
    // The write is tried only when the read succeeded, so a failed read never creates an empty
    // target.
    if (error.empty())
        error = ReplaceFileAtomically(target, bytes, {}, calls);
    if (error.empty())
        return {};
    // For example: "cannot copy the default database to /h/.local/share/zem: " followed by the
    // read or write error.
    return "cannot copy the " + std::string(what) + " to " + target.parent_path().string() + ": " +
           error;
}

// A folder without a database of its own starts with the installed default content.
bool SeedDatabase(const DataFolder& folder, const DataFolder& installed, std::string& error) {
    // This copy always uses the real file system calls. SeedSave can take other FileCalls.
    error = CopyWhenMissing(installed.Database(), folder.Database(), "default database");
    return error.empty();
}

}  // namespace

std::optional<DataFolder> ChooseDataFolder(const DataFolderChoice& choice, std::string& error) {
    std::error_code failure;
    // Built from the folder alone, so its starterSave is empty. It serves only to name the
    // installed files.
    const DataFolder installed{choice.programFolder};
    if (choice.requested) {
        // Folders that already exist are accepted. The is_directory test rejects a path that
        // exists but is not a folder.
        fs::create_directories(*choice.requested, failure);
        if (failure || !fs::is_directory(*choice.requested)) {
            error =
                "cannot use data folder " + choice.requested->string() + ": " + failure.message();
            return std::nullopt;
        }
        // The starter save stays in the program folder. SeedSave later copies it from there.
        const DataFolder requested{*choice.requested, installed.StarterSave()};
        if (!SeedDatabase(requested, installed, error))
            return std::nullopt;
        return requested;
    }

    const bool programFolderWritable =
        choice.programFolderWritable.value_or(IsWritableFolder(choice.programFolder));
    if (fs::exists(installed.Database()) && programFolderWritable)
        return DataFolder{installed.folder, installed.StarterSave()};

    // The per-user folder cannot be named without one of these two variables.
    if (choice.xdgDataHome.empty() && choice.home.empty()) {
        error = "neither XDG_DATA_HOME nor HOME is set, and the program folder cannot be written";
        return std::nullopt;
    }
    const DataFolder perUser{PerUserFolder(choice), installed.StarterSave()};
    fs::create_directories(perUser.folder, failure);
    if (failure) {
        error = "cannot create " + perUser.folder.string() + ": " + failure.message();
        return std::nullopt;
    }
    if (!SeedDatabase(perUser, installed, error))
        return std::nullopt;
    return perUser;
}

std::string SeedSave(const DataFolder& folder, FileCalls& calls) {
    // A folder built without a starter save, such as one made from the folder alone, has nothing
    // to seed.
    if (folder.starterSave.empty())
        return {};
    const std::string error =
        CopyWhenMissing(folder.starterSave, folder.SaveFile(), "starter save", calls);
    // The line break lets messages be joined one per line.
    return error.empty() ? error : error + "\n";
}

}  // namespace zem
