#include "core/random.h"

#include <cmath>

namespace zem {

double Random::Uniform() {
    if (!script_.empty()) {
        const double draw = script_.front();
        script_.pop_front();
        return draw;
    }
    // 53 random bits scaled into [0, 1): identical on every platform, unlike the standard
    // distributions.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

std::int32_t Random::Dice(std::int32_t count, std::int32_t sides, std::int32_t bonus) {
    std::int64_t total = bonus;
    for (std::int32_t i = 0; i < count; ++i) {
        total += static_cast<std::int64_t>(std::floor(Uniform() * sides)) + 1;
    }
    return static_cast<std::int32_t>(total);
}

}  // namespace zem
