#include "runtime/clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Seconds since local midnight as the C library tells them, whole seconds only.
long LibrarySecondOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
}

TEST(ClockSecondsTest, AgreesWithTheLocalTimeOfDay) {
  const long before = LibrarySecondOfDay();
  const float seconds = runtime::ClockSeconds();
  const long after = LibrarySecondOfDay();
  ASSERT_GE(seconds, 0.0f);
  ASSERT_LT(seconds, 86400.0f);
  if (after < before) GTEST_SKIP() << "midnight passed during the test";
  // Single precision near the end of the day resolves to about 8 ms; the coarse clock lags a few.
  EXPECT_GE(seconds, static_cast<float>(before) - 0.05f);
  EXPECT_LT(seconds, static_cast<float>(after + 1) + 0.05f);
}

TEST(SteadyClockTest, NeverRunsBackwards) {
  runtime::SteadyClock clock;
  double previous = clock.Seconds();
  for (int i = 0; i < 1000; ++i) {
    const double reading = clock.Seconds();
    ASSERT_GE(reading, previous);
    previous = reading;
  }
}

}  // namespace
