#pragma once

#include <ctime>
#include <limits>

namespace runtime {

// Seconds since local midnight with fractions, from 0 up to below 86,400: the random seed.
float ClockSeconds();

// The local time of day at an instant given in seconds and nanoseconds since the epoch, in
// the time zone the C library uses. The zone's offset from UTC is looked up once per whole
// second of UTC, since zones change their offsets only on whole seconds: right at every
// instant, and cheap for the many readings within one second.
class LocalTimeOfDay {
 public:
  float SecondsAt(std::time_t utcSeconds, long nanoseconds);

 private:
  std::time_t offsetLookedUpAt_ = std::numeric_limits<std::time_t>::min();
  long offsetSeconds_ = 0;
};

// A monotonic clock in seconds that paces the countdown; tests put a fake in its place.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double Seconds() = 0;
};

class SteadyClock final : public Clock {
 public:
  double Seconds() override;
};

}  // namespace runtime
