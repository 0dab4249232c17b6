#pragma once

#include <vector>

#include "config/settings_store.h"

namespace zem {

// What the player chose in the settings that changes how the game shows itself; kept in section
// "ダンジョン" as 1 (on) or 0 (off).
struct GameOptions {
    // "描画": the maze is drawn in grey faces rather than white outlines.
    bool solidMazeView = false;
    // "何かを探す": searching a square where nothing is hidden says so.
    bool findNothingMessage = false;
    // "戦闘中ヘルプウィンド": the help window shows during battle.
    bool battleHelpWindow = true;
    friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

// The options as stored; a missing or unreadable value keeps its default.
GameOptions ReadGameOptions(const SettingsStore& settings);
// The options to store, in the order the settings window writes them: "何かを探す", "描画",
// "戦闘中ヘルプウィンド".
std::vector<SettingsChange> GameOptionChanges(const GameOptions& options);

}  // namespace zem
