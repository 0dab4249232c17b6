#pragma once

#include <filesystem>

#include "data/save_file.h"

namespace zem::testing {

// The save file at `path` as the game would load it.
inline SaveState ReadSavedGame(const std::filesystem::path& path) {
    SaveState state;
    SaveFile file;
    file.Open(path, state);
    return state;
}

}  // namespace zem::testing
