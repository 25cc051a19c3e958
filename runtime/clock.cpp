/*
 * Turns a real-time reading into seconds since local midnight for the random seed, and wraps the
 * steady clock for the countdown's pacing. The zone offset is cached per thread and looked up
 * again only when the whole UTC second changes.
 */
#include "runtime/clock.h"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace runtime {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

}  // namespace

float LocalTimeOfDay::SecondsAt(std::time_t utcSeconds, long nanoseconds) {
  if (utcSeconds != offsetLookedUpAt_) {
    std::tm local{};
    // A failed lookup counts as UTC.
    offsetSeconds_ = localtime_r(&utcSeconds, &local) != nullptr ? local.tm_gmtoff : 0;
    offsetLookedUpAt_ = utcSeconds;
  }
  std::int64_t secondOfDay =
      (static_cast<std::int64_t>(utcSeconds) + offsetSeconds_) % kSecondsPerDay;
  // A time before the epoch leaves a negative remainder: -10 % 86400 is -10, which is lifted to
  // 86390.
  if (secondOfDay < 0) {
    secondOfDay += kSecondsPerDay;
  }
  const float seconds = static_cast<float>(static_cast<double>(secondOfDay) + nanoseconds * 1e-9);
  // Single precision rounds the last moments of the day up to 86,400, which is already midnight.
  const float midnight = static_cast<float>(kSecondsPerDay);
  return seconds < midnight ? seconds : std::nextafter(midnight, 0.0f);
}

float ClockSeconds() {
  thread_local LocalTimeOfDay timeOfDay;
  timespec now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return timeOfDay.SecondsAt(now.tv_sec, now.tv_nsec);
}

double SteadyClock::Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace runtime
