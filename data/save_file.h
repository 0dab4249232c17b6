#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/party.h"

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

// The save file of a data folder. Opened at start-up, written by every save, closed at the end.
// A save never leaves a half-written file: the new image goes to a temporary file in the same
// folder, is flushed, and replaces the old file in one step; the previous file stays as a backup.
class SaveFile {
  public:
    // Reads `path` into `state` (a missing file reads as zeros) and keeps the path for saving.
    // Returns a description of anything odd about the file (short, long), or "".
    std::string Open(const std::filesystem::path& path, SaveState& state);

    // Writes `state`; returns "" on success or what went wrong. Does nothing once closed.
    std::string Save(SaveState& state);

    void Close() { open_ = false; }
    bool IsOpen() const { return open_; }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path BackupPath() const;

  private:
    std::filesystem::path path_;
    bool open_ = false;
};

}  // namespace zem
