/*
 * Reads the system clock and returns the whole seconds elapsed since the start of its current day,
 * counted in UTC.
 */
#include "core/clock.h"

#include <chrono>

namespace zem {

std::int32_t SystemClock::SecondsSinceMidnight() const {
    const auto now = std::chrono::system_clock::now();
    const auto midnight = std::chrono::floor<std::chrono::days>(now);
    return static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(now - midnight).count());
}

}  // namespace zem
