#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/party.h"
#include "data/file_calls.h"

namespace zem {

inline constexpr int kGameStateSlots = 101;
inline constexpr int kMonsterTallySize = 825;
inline constexpr int kItemTallySize = 847;
inline constexpr std::size_t kSaveFileSize = 76'882;

// Everything the save file holds.
struct SaveState {
    std::array<std::int32_t, kGameStateSlots> gameState{};
    Roster roster{};
    std::array<std::int32_t, kMonsterTallySize> monsterKills{};
    std::array<std::int32_t, kItemTallySize> itemsObtained{};
    std::array<std::int32_t, kItemTallySize> shopStock{};
};

// The file image of a save state, names turned into name codes and written as empty strings.
std::vector<std::uint8_t> EncodeSaveState(SaveState& state);

// Reads an image; a short image leaves the rest zero (`missingBytes` tells how much was missing).
// Roster slot 0 keeps what `state` held, and names are rebuilt from the name codes.
void DecodeSaveState(const std::vector<std::uint8_t>& image, SaveState& state,
                     std::size_t& missingBytes);

// What SaveFile::Open found at its path.
enum class SaveCondition {
    kMissing,         // no file: a new game
    kWhole,           // read, at least the full size
    kShort,           // read, but empty or shorter than a save: the rest reads as zeros
    kUnreadable,      // there, but it could not be read (a folder in its place, a read error)
    kWriteProtected,  // its mode forbids writing
};

// The backup kept beside the save at `save`.
std::filesystem::path BackupPathOf(const std::filesystem::path& save);

// Makes the backup of `save` the save again; the backup stays. Returns "" or what went wrong.
std::string RestoreBackup(const std::filesystem::path& save);

// Whether the backup of `save` holds a whole save.
bool HasWholeBackup(const std::filesystem::path& save);

// Moves `file` out of the way, to the first free name of "<file><suffix>", "<file><suffix>2", ...
// Returns "" or what went wrong; `keptAs` names the file.
std::string MoveAside(const std::filesystem::path& file, std::string_view suffix,
                      std::filesystem::path& keptAs);

// The save file of a data folder. Opened at start-up, written by every save, closed at the end.
// A save never leaves a half-written file: the new image goes to a temporary file in the same
// folder, is flushed, and replaces the old file in one step; the previous file stays as a backup,
// unless it is smaller than the backup already there, so a damaged save never pushes out a whole
// one. A file that could not be read, or whose mode forbids writing, is never written over.
class SaveFile {
  public:
    explicit SaveFile(FileCalls& calls = SystemFileCalls()) : calls_(&calls) {}

    // Reads `path` into `state` (a missing file reads as zeros) and keeps the path for saving.
    // Returns a description of anything odd about the file (short, long, unreadable), or "";
    // Condition() tells what was found.
    std::string Open(const std::filesystem::path& path, SaveState& state);

    // Writes `state`; returns "" on success or what went wrong. Does nothing once closed, and
    // nothing when the file still holds exactly this save as the game last read or wrote it.
    std::string Save(SaveState& state);

    void Close() { open_ = false; }
    bool IsOpen() const { return open_; }
    SaveCondition Condition() const { return condition_; }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path BackupPath() const;

  private:
    // The backup name for the file being replaced, or nothing when that file is the smaller one.
    std::filesystem::path BackupToKeep() const;

    // When the file was last changed and how long it was, to tell whether it is still the file
    // the game read or wrote.
    struct FileStamp {
        std::filesystem::file_time_type changed;
        std::uintmax_t size = 0;
        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    std::optional<FileStamp> StampOfFile() const;
    // Takes `image` as what the file holds now.
    void Remember(std::vector<std::uint8_t> image);

    FileCalls* calls_;
    std::filesystem::path path_;
    bool open_ = false;
    SaveCondition condition_ = SaveCondition::kMissing;
    // The save the file holds, as the game last read or wrote it; empty when not known.
    std::vector<std::uint8_t> onDisk_;
    std::optional<FileStamp> stamp_;
};

}  // namespace zem
