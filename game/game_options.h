#pragma once

#include "config/settings_store.h"

namespace zem {

// What the player chose in the settings that changes how the game shows itself.
struct GameOptions {
    // The maze is drawn in grey faces rather than white outlines.
    bool solidMazeView = false;
};

// The options as stored; a missing or unreadable value keeps its default.
GameOptions ReadGameOptions(const SettingsStore& settings);

}  // namespace zem
