#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"

namespace zem {

// Conditions the temple cures: paralysed, fly, carrot, diseased, stoned, dead, ashes, lost.
inline constexpr std::int32_t kTempleConditions = 0x1FC02;

// One line of the temple's list: a character in town who needs help, and what it costs.
struct TemplePatient {
    std::string line;
    int rosterSlot = 0;
    std::int64_t fee = 0;
};

// The level times the rate of the first of paralysed, stoned, dead, ashes, diseased, fly and carrot
// present; 0 for none of them.
std::int64_t TempleFee(const Character& character);

// Every character in town (floor below 1) with a condition the temple cures, in roster order. A
// line holds the name, class, condition and fee in columns, in full width.
std::vector<TemplePatient> TemplePatients(const Game& game);

}  // namespace zem
