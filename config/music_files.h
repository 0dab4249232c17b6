#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/settings_store.h"

namespace zem {

// The music file of every scene, by scene number 0..50; empty means silence. Scenes 1..19 are
// kept in the settings, section "ＢＧＭ"; the others stay empty.
inline constexpr int kMusicTableSize = 51;
inline constexpr int kFirstStoredScene = 1;
inline constexpr int kLastStoredScene = 19;
using MusicFiles = std::array<std::string, kMusicTableSize>;

inline constexpr std::string_view kMusicSection = "ＢＧＭ";

// The key of a stored scene (1..19) in section "ＢＧＭ".
std::string_view MusicSceneKey(int scene);

// The table as stored; a missing key is silence.
MusicFiles ReadMusicFiles(const SettingsStore& settings);
// The stored scenes' files, in scene order.
std::vector<SettingsChange> MusicFileChanges(const MusicFiles& files);

// The game's own music, in the folder "music" beside the program: a relative path in the settings
// names a file in the program's folder.
MusicFiles DefaultMusicFiles();
// A player who has never chosen music (no scene's key is stored) gets the game's own, written to
// the settings. Returns "" or what could not be written.
std::string StoreDefaultMusicOnFirstRun(SettingsStore& settings);

}  // namespace zem
