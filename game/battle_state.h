#pragma once

#include <array>
#include <cstdint>

#include "config/music.h"
#include "core/character.h"

namespace zem {

// Groups 1..4 of a battle's monsters; group 0 is unused.
inline constexpr int kMonsterGroups = 5;
// Slot 0 of a group is the group's template, slots 1..9 its monsters.
inline constexpr int kMonsterGroupSlots = 10;

using MonsterGroup = std::array<Character, kMonsterGroupSlots>;

// Each side holds at most this many shields of each kind.
inline constexpr std::int16_t kMaxShields = 3;

// The shields over one side; each weakens the other side's matching attacks by a fifth.
struct SideShields {
    std::int16_t magic = 0;
    std::int16_t breath = 0;
    friend bool operator==(const SideShields&, const SideShields&) = default;
};

// Lingering area effects exist for the elements fire (4) to mystic (14), indexed by element.
inline constexpr int kFirstLingeringElement = 4;
inline constexpr int kLastLingeringElement = 14;

// A storm that hurts a side at the end of every round until its rounds run out.
struct LingeringEffect {
    std::array<std::int16_t, 3> dice{};  // count, sides, bonus
    std::int16_t roundsLeft = 0;
    friend bool operator==(const LingeringEffect&, const LingeringEffect&) = default;
};
using LingeringEffects = std::array<LingeringEffect, kLastLingeringElement + 1>;

// What the killed monsters are worth, shared out at victory.
struct BattleTotals {
    std::int32_t experience = 0;
    std::int32_t gold = 0;
    std::int32_t levels = 0;
    std::int32_t killed = 0;
    friend bool operator==(const BattleTotals&, const BattleTotals&) = default;
};

// What a battle keeps between the player's commands and the rounds.
struct BattleState {
    // Copies of the monster records, rebuilt at every battle start; an empty slot is marked dead.
    std::array<MonsterGroup, kMonsterGroups> monsterGroups{};
    // The groups the monster list shows, as of its last refresh.
    std::array<bool, kMonsterGroups> listedGroups{};
    // The party position (1..count) whose command is being entered; count + 1 once everybody has
    // one.
    std::int16_t currentInputMember = 0;
    // The party struck first, so the monsters lose their first round.
    bool partyFirstStrike = false;
    // Set by whoever starts a battle: 0 for a random encounter, the floor event's code for a
    // fixed one.
    std::int16_t pendingEventCode = 0;
    // What plays during the fight: the ordinary battle piece, or an event battle's own.
    int battleMusicScene = MusicScene::kBattle;
    SideShields partyShields;
    SideShields monsterShields;
    LingeringEffects partyLingering{};
    // Per monster group 1..4; group 0 is unused.
    std::array<LingeringEffects, kMonsterGroups> monsterLingering{};
    BattleTotals totals;
    // Rounds resolved since the battle started; the victory's experience depends on it.
    std::int16_t round = 0;
    // The chest the monsters left: its level (1..35) and its record in the treasure table.
    std::int16_t chestLevel = 0;
    std::int16_t chestRecord = 0;
};

}  // namespace zem
