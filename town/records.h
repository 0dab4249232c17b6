#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace zem {

// The observatory's record screens.
namespace RecordScreen {
inline constexpr int kMarks = 1;
inline constexpr int kDeaths = 2;
inline constexpr int kLevel = 3;
inline constexpr int kMaxHp = 4;
inline constexpr int kItemsObtained = 5;
inline constexpr int kMonstersDefeated = 6;
inline constexpr int kCriticalKills = 7;
inline constexpr int kItemList = 8;
inline constexpr int kMonsterList = 9;
}  // namespace RecordScreen

// What a record screen shows: its caption ("" for the roster rankings) and its lines, in full
// width.
struct Records {
    std::string caption;
    std::vector<std::string> lines;
};

// Screen `screen` (1..9) of the records; the roster itself is never reordered. Any other number
// gives an empty screen.
Records BuildRecords(const Game& game, int screen);

}  // namespace zem
