#pragma once

#include <cstdint>

namespace zem {

// Where the game reads the time of day. A replayed session uses a fixed clock, so that whatever
// depends on the hour comes out the same as in the recorded one.
class Clock {
  public:
    virtual ~Clock() = default;
    // Seconds since midnight, 0..86399.
    virtual std::int32_t SecondsSinceMidnight() const = 0;
};

// The computer's own clock.
class SystemClock final : public Clock {
  public:
    std::int32_t SecondsSinceMidnight() const override;
};

// Always the same time of day.
class FixedClock final : public Clock {
  public:
    explicit FixedClock(std::int32_t secondsSinceMidnight) : seconds_(secondsSinceMidnight) {}
    std::int32_t SecondsSinceMidnight() const override { return seconds_; }

  private:
    std::int32_t seconds_;
};

}  // namespace zem
