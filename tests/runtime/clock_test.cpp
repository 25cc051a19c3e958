#include "runtime/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// The local time at an instant as the C library tells it, whole seconds only.
std::tm LibraryLocalTime(std::time_t instant) {
  std::tm local{};
  localtime_r(&instant, &local);
  return local;
}

long SecondOfDay(const std::tm& local) {
  return local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
}

long LibrarySecondOfDay() { return SecondOfDay(LibraryLocalTime(std::time(nullptr))); }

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

// Sets the C library's time zone for one test and puts the one before back afterwards.
class InTimeZone {
 public:
  explicit InTimeZone(const char* zone) {
    if (const char* before = std::getenv("TZ")) before_ = before;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~InTimeZone() {
    if (before_) {
      setenv("TZ", before_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> before_;
};

struct OffsetSwitch {
  const char* zone;
  const char* what;
  std::tm utc;  // the instant of the switch
};

std::tm Utc(int year, int month, int day, int hour, int minute) {
  std::tm utc{};
  utc.tm_year = year - 1900;
  utc.tm_mon = month - 1;
  utc.tm_mday = day;
  utc.tm_hour = hour;
  utc.tm_min = minute;
  return utc;
}

// Zones that switch on the half hour of UTC, or by half an hour, and one that does neither.
// A running clock steps through each switch second by second and must agree with the C
// library at every second, the first after the switch included.
TEST(LocalTimeOfDayTest, AgreesWithTheCLibraryThroughOffsetSwitches) {
  const OffsetSwitch switches[] = {
      {"America/St_Johns", "summer time begins", Utc(2026, 3, 8, 5, 30)},
      {"America/St_Johns", "summer time ends", Utc(2026, 11, 1, 4, 30)},
      {"Australia/Adelaide", "summer time ends", Utc(2026, 4, 4, 16, 30)},
      {"Australia/Adelaide", "summer time begins", Utc(2026, 10, 3, 16, 30)},
      {"Australia/Lord_Howe", "half an hour forward", Utc(2026, 10, 3, 15, 30)},
      {"Europe/Berlin", "summer time begins", Utc(2026, 3, 29, 1, 0)},
  };
  constexpr std::time_t kAround = 45 * 60;
  for (OffsetSwitch offsetSwitch : switches) {
    SCOPED_TRACE(std::string(offsetSwitch.zone) + ", " + offsetSwitch.what);
    const InTimeZone zone(offsetSwitch.zone);
    const std::time_t switchAt = timegm(&offsetSwitch.utc);
    ASSERT_NE(LibraryLocalTime(switchAt - 1).tm_gmtoff, LibraryLocalTime(switchAt).tm_gmtoff)
        << "no time zone data for this switch";

    runtime::LocalTimeOfDay clock;
    for (std::time_t instant = switchAt - kAround; instant <= switchAt + kAround; ++instant) {
      ASSERT_EQ(clock.SecondsAt(instant, 0),
                static_cast<float>(SecondOfDay(LibraryLocalTime(instant))))
          << (instant - switchAt) << " s after the switch";
    }
    EXPECT_FLOAT_EQ(clock.SecondsAt(switchAt, 250000000),
                    static_cast<float>(SecondOfDay(LibraryLocalTime(switchAt))) + 0.25f);
  }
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
