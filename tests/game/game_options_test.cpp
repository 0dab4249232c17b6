/*
 * Tests how ReadGameOptions turns the "ダンジョン" settings section into a GameOptions value, and how
 * GameOptionChanges writes that value back. Each case starts from a fresh MemorySettingsStore and
 * writes only the key under test. The result is compared against the default for that option,
 * either a per-option default or one taken from a default-constructed GameOptions. The last test
 * checks the round trip: changes written with WriteAll must read back equal to the options they
 * came from.
 */
#include "game/game_options.h"

#include <gtest/gtest.h>

#include "tests/support/memory_settings_store.h"

namespace zem {
namespace {

using testing::MemorySettingsStore;

// Each option of section "ダンジョン" is on when it reads 1; missing or not a number, it keeps its
// default: off, but for the battle help window, which shows.
TEST(GameOptionsTest, EachOptionIsOnWhenItReadsOneAndKeepsItsDefaultOtherwise) {
    using Flag = bool GameOptions::*;
    // A pointer to member lets one loop check every flag the same way; byDefault is what the flag
    // reads as when its key is missing or unreadable.
    const struct {
        const char* key;
        Flag flag;
        bool byDefault;
    } options[] = {
        {"描画", &GameOptions::solidMazeView, false},
        {"何かを探す", &GameOptions::findNothingMessage, false},
        {"戦闘中ヘルプウィンド", &GameOptions::battleHelpWindow, true},
    };
    // stored is none when the key is never written; "1x" keeps the default, so only a whole number
    // is read, and any number other than 1, such as 2 or -1, turns the flag off.
    const struct {
        std::optional<std::string> stored;
        std::optional<bool> on;  // none: the default
    } values[] = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"x", std::nullopt},
        {"1x", std::nullopt},
        {"0", false},
        {"1", true},
        {"2", false},
        {"-1", false},
    };
    for (const auto& option : options) {
        for (const auto& value : values) {
            SCOPED_TRACE(std::string(option.key) + " = " + value.stored.value_or("(missing)"));
            MemorySettingsStore settings;
            if (value.stored)
                settings.Write("ダンジョン", option.key, *value.stored);
            const GameOptions read = ReadGameOptions(settings);
            EXPECT_EQ(read.*option.flag, value.on.value_or(option.byDefault));
            // Writing one key must leave every other option at its own default, so a key read into
            // the wrong flag shows up here.
            for (const auto& other : options) {
                if (other.flag != option.flag) {
                    EXPECT_EQ(read.*other.flag, other.byDefault) << other.key;
                }
            }
        }
    }
}

// The battle texts' delay is read in milliseconds; 0 waits for a key, a negative or unreadable
// value keeps the default and a very long one is cut to the longest.
TEST(GameOptionsTest, TheBattleTextDelayIsReadInMillisecondsWithinItsRange) {
    // Taken from GameOptions itself, so the expected default follows whatever the type sets.
    const int byDefault = GameOptions{}.battleTextDelayMs;
    const struct {
        std::optional<std::string> stored;
        int delay;
    } values[] = {
        {std::nullopt, byDefault},
        {"x", byDefault},
        {"-1", byDefault},
        {"0", 0},
        {"1", 1},
        {"250", 250},
        {std::to_string(kLongestBattleTextDelayMs), kLongestBattleTextDelayMs},
        {std::to_string(kLongestBattleTextDelayMs + 1), kLongestBattleTextDelayMs},
    };
    for (const auto& value : values) {
        MemorySettingsStore settings;
        if (value.stored)
            settings.Write("ダンジョン", "BattleTextDelay", *value.stored);
        EXPECT_EQ(ReadGameOptions(settings).battleTextDelayMs, value.delay)
            << value.stored.value_or("(missing)");
    }
}

TEST(GameOptionsTest, TheOptionsAreStoredAsOneOrZeroInTheirOrderAndReadBack) {
    // bits runs over all eight on/off mixes of the three flags; for example, bits = 5 sets
    // solidMazeView and battleHelpWindow but not findNothingMessage.
    for (int bits = 0; bits < 8; ++bits) {
        GameOptions options;
        options.solidMazeView = bits & 1;
        options.findNothingMessage = bits & 2;
        options.battleHelpWindow = bits & 4;
        const std::vector<SettingsChange> changes = GameOptionChanges(options);
        // The changes come in a fixed key order that is not the field order: findNothingMessage
        // comes before solidMazeView.
        const std::vector<SettingsChange> expected = {
            {"ダンジョン", "何かを探す", options.findNothingMessage ? "1" : "0"},
            {"ダンジョン", "描画", options.solidMazeView ? "1" : "0"},
            {"ダンジョン", "戦闘中ヘルプウィンド", options.battleHelpWindow ? "1" : "0"},
        };
        EXPECT_EQ(changes, expected) << bits;
        MemorySettingsStore settings;
        settings.WriteAll(changes);
        EXPECT_EQ(ReadGameOptions(settings), options) << bits;
    }
}

}  // namespace
}  // namespace zem
