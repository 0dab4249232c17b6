#pragma once

#include <cstdint>

namespace zem {

// The classes by their bit in `Character::classBit`, for the rules that single one out.
namespace ClassBit {
inline constexpr std::int32_t kFighter = 1;
inline constexpr std::int32_t kWizard = 2;
inline constexpr std::int32_t kCleric = 4;
inline constexpr std::int32_t kThief = 8;
inline constexpr std::int32_t kSage = 16;
inline constexpr std::int32_t kBard = 32;
inline constexpr std::int32_t kUnusedMageAlchemist = 64;
inline constexpr std::int32_t kValkyrie = 128;
inline constexpr std::int32_t kSamurai = 256;
inline constexpr std::int32_t kLord = 512;
inline constexpr std::int32_t kNinja = 1024;
inline constexpr std::int32_t kMagicSwordsman = 2048;
inline constexpr std::int32_t kUnusedPriestAlchemist = 4096;
inline constexpr std::int32_t kMonk = 16384;
}  // namespace ClassBit

}  // namespace zem
