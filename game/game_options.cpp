/*
 * Reads the game options from the "ダンジョン" section of the settings store and builds the switch
 * changes to write back. Each switch is read as a 16-bit integer, and the battle text delay is
 * read as a 32-bit integer and bounded. GameOptionChanges returns only the three switches, so the
 * delay is never written from here.
 */
#include "game/game_options.h"

#include <algorithm>
#include <string_view>

namespace zem {
namespace {

constexpr std::string_view kSection = "ダンジョン";
constexpr std::string_view kSolidMazeView = "描画";
constexpr std::string_view kFindNothingMessage = "何かを探す";
constexpr std::string_view kBattleHelpWindow = "戦闘中ヘルプウィンド";
constexpr std::string_view kBattleTextDelay = "BattleTextDelay";

// Only a stored 1 reads as on, so 2 or -1 read as off. The fallback applies only where the store
// hands back its default.
bool ReadOption(const SettingsStore& settings, std::string_view key, bool fallback) {
    return ReadInt16(settings, kSection, key, fallback ? 1 : 0) == 1;
}

SettingsChange OptionChange(std::string_view key, bool on) {
    return {std::string(kSection), std::string(key), on ? "1" : "0"};
}

}  // namespace

GameOptions ReadGameOptions(const SettingsStore& settings) {
    const GameOptions defaults;
    GameOptions options;
    options.solidMazeView = ReadOption(settings, kSolidMazeView, defaults.solidMazeView);
    options.findNothingMessage =
        ReadOption(settings, kFindNothingMessage, defaults.findNothingMessage);
    options.battleHelpWindow = ReadOption(settings, kBattleHelpWindow, defaults.battleHelpWindow);
    const std::int32_t delay =
        ReadInt32(settings, kSection, kBattleTextDelay, defaults.battleTextDelayMs);
    // A negative delay falls back to 600 ms, and a larger one is capped: 25000 reads as 10000,
    // while 0 is kept.
    options.battleTextDelayMs =
        delay < 0 ? defaults.battleTextDelayMs : std::min(delay, kLongestBattleTextDelayMs);
    return options;
}

// battleTextDelayMs is left out, so a hand-edited delay survives the window's save.
std::vector<SettingsChange> GameOptionChanges(const GameOptions& options) {
    return {OptionChange(kFindNothingMessage, options.findNothingMessage),
            OptionChange(kSolidMazeView, options.solidMazeView),
            OptionChange(kBattleHelpWindow, options.battleHelpWindow)};
}

}  // namespace zem
