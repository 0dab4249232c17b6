#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace zem {

// The game's one source of chance. Seeded once (from the clock, or from --seed so that a whole
// session replays exactly); every roll of every rule draws from the instance owned by Game.
class Random {
  public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // A uniform value in [0, 1).
    double Uniform();

    // The next draws come from `draws` (each in [0, 1)) before the generator takes over again: lets
    // a test stage exact rolls. FaceDraw gives the draw that shows `face` on a die of `sides`.
    void Script(const std::vector<double>& draws) {
        script_.insert(script_.end(), draws.begin(), draws.end());
    }
    std::size_t ScriptedDrawsLeft() const { return script_.size(); }
    static double FaceDraw(int face, int sides) { return (face - 0.5) / sides; }

    // Bonus plus the sum of `count` draws; each draw is the integer part of (Uniform() x sides)
    // + 1. A die of 0 sides always shows 1; negative sides follow the same formula and never fail.
    std::int32_t Dice(std::int32_t count, std::int32_t sides, std::int32_t bonus);

  private:
    std::mt19937_64 engine_;
    std::deque<double> script_;
};

}  // namespace zem
