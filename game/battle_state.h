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

// What a battle keeps between the player's commands and the rounds.
struct BattleState {
    // Copies of the monster records, rebuilt at every battle start; an empty slot is marked dead.
    std::array<MonsterGroup, kMonsterGroups> monsterGroups{};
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
};

}  // namespace zem
