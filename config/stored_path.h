#pragma once

#include <filesystem>
#include <string_view>

namespace zem {

// A file named in the settings: a relative path names a file in the program's folder, as it did
// for a game started from its own folder.
inline std::filesystem::path ResolveStoredPath(const std::filesystem::path& programFolder,
                                               std::string_view stored) {
    const std::filesystem::path path(stored);
    return path.is_relative() ? programFolder / path : path;
}

}  // namespace zem
