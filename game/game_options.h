#pragma once

#include <vector>

#include "config/settings_store.h"

namespace zem {

// The longest a battle text may wait before the next one: a stored delay above it is taken as it.
inline constexpr int kLongestBattleTextDelayMs = 10'000;

// What the player chose in the settings that changes how the game shows itself; kept in section
// "ダンジョン", the switches as 1 (on) or 0 (off).
struct GameOptions {
    // "描画": the maze is drawn in grey faces rather than white outlines.
    bool solidMazeView = false;
    // "何かを探す": searching a square where nothing is hidden says so.
    bool findNothingMessage = false;
    // "戦闘中ヘルプウィンド": the help window shows during battle.
    bool battleHelpWindow = true;
    // "BattleTextDelay": how long each text of a battle shows before the next, in milliseconds;
    // 0 waits for a key. Edited in ZEM.ini by hand; the settings window leaves it as it is.
    int battleTextDelayMs = 600;
    friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

// The options as stored; a missing or unreadable value keeps its default, and so does a negative
// delay.
GameOptions ReadGameOptions(const SettingsStore& settings);
// The switches to store, in the order the settings window writes them: "何かを探す", "描画",
// "戦闘中ヘルプウィンド".
std::vector<SettingsChange> GameOptionChanges(const GameOptions& options);

}  // namespace zem
