#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "data/file_calls.h"

namespace zem {

// The files of one player's game, kept together in one folder.
struct DataFolder {
    std::filesystem::path folder;
    // The save a new game in this folder starts from: the installed one beside the default
    // database. Empty when there is none to start from.
    std::filesystem::path starterSave = {};

    std::filesystem::path SaveFile() const { return folder / "ZEM1.DAT"; }
    // The starter save the build installs beside the default database. It has a name of its own
    // so that rebuilding the content never touches a game played in the program's folder.
    std::filesystem::path StarterSave() const { return folder / "zem_starter_save.dat"; }
    std::filesystem::path Database() const { return folder / "ZEM2.DAT"; }
    std::filesystem::path Settings() const { return folder / "ZEM.ini"; }
};

struct DataFolderChoice {
    // An explicit folder (--data-dir); used as it is.
    std::optional<std::filesystem::path> requested;
    // The folder of the executable, which also holds the installed default content.
    std::filesystem::path programFolder;
    // $XDG_DATA_HOME, or empty when unset.
    std::string xdgDataHome;
    // $HOME, for the XDG default when XDG_DATA_HOME is unset.
    std::string home;
    // Whether the game may write into the program folder; looked up when not given.
    std::optional<bool> programFolderWritable;
};

// Where the game keeps its files: the requested folder; else the program's folder when it holds
// ZEM2.DAT and may be written; else the per-user folder, created and seeded with the default
// database when it has none. A folder other than the program's starts from the save installed
// there (SeedSave, once the folder is the game's own). Returns nothing, with `error` filled in,
// when no folder can be made.
std::optional<DataFolder> ChooseDataFolder(const DataFolderChoice& choice, std::string& error);

// A folder without a save starts from a copy of its starter save, when there is one; a save
// already there is never replaced. Returns "" or what went wrong, ending in a line break.
std::string SeedSave(const DataFolder& folder, FileCalls& calls = SystemFileCalls());

}  // namespace zem
