#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

// Where a General MIDI SoundFont is usually installed, the small one the game is set up with first.
std::vector<std::filesystem::path> SoundFontPlaces();

// The SoundFont to play with: the one `chosen` names (ZEM_SOUNDFONT) when it is not empty, else the
// first of SoundFontPlaces that `exists`. Nothing, with `error` filled in, when there is none.
std::optional<std::filesystem::path> FindSoundFont(
    std::string_view chosen, std::string& error,
    const std::function<bool(const std::filesystem::path&)>& exists);

}  // namespace zem
