#pragma once

#include <string>
#include <vector>

#include "config/music.h"
#include "config/settings_store.h"
#include "game/game.h"

namespace zem {

// What the settings window edits: copies of the pieces of the scenes and of the options, and the
// picture of every monster the party has defeated, one line each in monster order.
struct SettingsChoices {
    MusicFiles musicFiles;
    GameOptions options;
    std::vector<std::string> monsterNames;
    std::vector<std::string> pictureFiles;
};

// The choices as they stand: the pieces and options in effect, and for every monster defeated at
// least once (a monster without a name cannot be named in the settings, and is left out) its
// stored picture.
SettingsChoices CurrentSettingsChoices(const Game& game, const SettingsStore& settings);

// Puts `choices` into effect and stores them: the options ("ダンジョン"), the pieces of
// scenes 1..19
// ("ＢＧＭ"), then every monster's picture ("画像"). Returns "" or what could not be stored.
std::string ApplySettingsChoices(Game& game, SettingsStore& settings,
                                 const SettingsChoices& choices);

}  // namespace zem
