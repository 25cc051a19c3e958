#pragma once

namespace runtime {

// Seconds since local midnight with fractions, from 0 up to below 86,400: the random seed.
float ClockSeconds();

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
