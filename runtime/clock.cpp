#include "runtime/clock.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

namespace runtime {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kSecondsPerHour = 3600;

// The offset of local time from UTC only changes on whole UTC hours, so it is looked
// up once an hour; the random seed is read before every draw and must stay cheap.
struct LocalOffsetCache {
  std::int64_t utcHour = -1;
  std::int64_t offsetSeconds = 0;
};

std::int64_t LocalOffsetSeconds(std::time_t utcSeconds) {
  thread_local LocalOffsetCache cache;
  const std::int64_t utcHour = static_cast<std::int64_t>(utcSeconds) / kSecondsPerHour;
  if (utcHour != cache.utcHour) {
    std::tm local{};
    cache.offsetSeconds = localtime_r(&utcSeconds, &local) != nullptr ? local.tm_gmtoff : 0;
    cache.utcHour = utcHour;
  }
  return cache.offsetSeconds;
}

}  // namespace

float ClockSeconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  std::int64_t secondOfDay =
      (static_cast<std::int64_t>(now.tv_sec) + LocalOffsetSeconds(now.tv_sec)) % kSecondsPerDay;
  if (secondOfDay < 0) {
    secondOfDay += kSecondsPerDay;
  }
  const float seconds = static_cast<float>(static_cast<double>(secondOfDay) + now.tv_nsec * 1e-9);
  // Single precision rounds the last moments of the day up to 86,400, which is already midnight.
  const float midnight = static_cast<float>(kSecondsPerDay);
  return seconds < midnight ? seconds : std::nextafter(midnight, 0.0f);
}

double SteadyClock::Seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace runtime
