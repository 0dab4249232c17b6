#pragma once

#include <cstdint>
#include <random>

namespace zem {

// The game's one source of chance. Seeded once (from the clock, or from --seed so that a whole
// session replays exactly); every roll of every rule draws from the instance owned by Game.
class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // A uniform value in [0, 1).
    double Uniform();

    // Bonus plus the sum of `count` draws; each draw is the integer part of (Uniform() x sides)
    // + 1. A die of 0 sides always shows 1; negative sides follow the same formula and never fail.
    std::int32_t Dice(std::int32_t count, std::int32_t sides, std::int32_t bonus);

  private:
    std::mt19937_64 engine_;
};

}  // namespace zem
