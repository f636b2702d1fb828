/*
 * Tests the time helpers, which treat local wall-clock time as if it were a plain count of seconds
 * from 1970. Most tests build dates by hand, and those that depend on the present replace the
 * clock with a fixed one, so their results do not change with the day or the time zone. One test
 * uses the real device clock and compares it with the system's own local offset.
 */
#include "framework/core/KitTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <limits>

#include "RuntimeFixture.h"

using namespace std::chrono;
using KIT::DateTime;
using KIT::KitTime;

namespace {

// Builds a wall-clock time from a calendar date and a time of day, midnight by default. No time
// zone is applied, so the same arguments give the same value on any machine.
DateTime At(year_month_day date, hours h = hours(0), minutes m = minutes(0), seconds s = seconds(0),
            milliseconds ms = milliseconds(0)) {
  return DateTime(local_days(date).time_since_epoch() + h + m + s + ms);
}

class LocalClock : public testing_support::RuntimeTest {
 protected:
  void SetNow(DateTime now) {
    // The time is captured by value, so the clock stands still until it is set again.
    KitTime::SetClock([now] { return now; });
  }
};

// The 32-bit limits are held in 64 bits, so that a test can add to them without overflow.
constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin = std::numeric_limits<int32_t>::min();

TEST_F(LocalClock, StampsAreCalendarSecondsWithinThe32BitRange) {
  struct Case {
    const char* what;
    DateTime at;
    int64_t stamp;
  };
  // Fractions are cut toward zero, so -0.5 seconds becomes 0 and not -1. Beyond either end of the
  // 32-bit range the stamp stays at the limit instead of wrapping: one second past the last that
  // fits gives the same stamp as the year 9999.
  const Case cases[] = {
      {"epoch", At(1970y / 1 / 1), 0},
      {"half a second before the epoch truncates toward zero", At(1969y / 12 / 31, 23h, 59min, 59s, 500ms), 0},
      {"a day later", At(1970y / 1 / 2), 86400},
      {"the last second that fits", At(2038y / 1 / 19, 3h, 14min, 7s), kMax},
      {"one second later", At(2038y / 1 / 19, 3h, 14min, 8s), kMax},
      {"far later", At(9999y / 12 / 31, 23h, 59min, 59s), kMax},
      {"the first second that fits", At(1901y / 12 / 13, 20h, 45min, 52s), kMin},
      {"one second earlier", At(1901y / 12 / 13, 20h, 45min, 51s), kMin},
      {"far earlier", At(1y / 1 / 1), kMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KitTime::GetUnixTime(c.at), c.stamp) << c.what;
  }
}

TEST_F(LocalClock, AStampOfNowGivesTheWallClockBack) {
  SetNow(At(2024y / 3 / 10, 12h, 34min, 56s, 789ms));
  // The stamp holds whole seconds, so the 789 milliseconds do not come back.
  EXPECT_EQ(KitTime::GetDateTime(KitTime::NowUnixTime()), At(2024y / 3 / 10, 12h, 34min, 56s));
  // In this direction the stamp is not held to 32 bits; a count far past the calendar's end gives
  // the last second of the year 9999.
  EXPECT_EQ(KitTime::GetDateTime(kMax + 1000000000000000LL), At(9999y / 12 / 31, 23h, 59min, 59s));
}

TEST_F(LocalClock, TheDeviceClockIsLocalWallClockTime) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Shifts the UTC count by the local offset, so a zone two hours ahead of UTC adds 7200 seconds.
  const int64_t expected = static_cast<int64_t>(now) + local.tm_gmtoff;
  // The clock is read twice, a moment apart, hence the tolerance of five seconds.
  EXPECT_NEAR(static_cast<double>(KitTime::NowUnixTime()), static_cast<double>(expected), 5.0);
}

TEST_F(LocalClock, NewDayOnlyForAStampOfAnEarlierDay) {
  SetNow(At(2024y / 3 / 10, 12h));
  struct Case {
    const char* what;
    DateTime stamp;
    bool newDay;
  };
  // What counts is the calendar day and not the time elapsed: the first stamp is only about twelve
  // hours old and is a new day, while a stamp from the following day is not.
  const Case cases[] = {
      {"yesterday, last second", At(2024y / 3 / 9, 23h, 59min, 59s), true},
      {"last year", At(2023y / 3 / 10, 12h), true},
      {"earlier today", At(2024y / 3 / 10, 0h), false},
      {"later today", At(2024y / 3 / 10, 23h, 59min, 59s), false},
      {"tomorrow (clock set back)", At(2024y / 3 / 11, 0h), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KitTime::IsNewDay(KitTime::GetUnixTime(c.stamp)), c.newDay) << c.what;
  }
}

TEST_F(LocalClock, SecondsUntilMidnight) {
  struct Case {
    DateTime now;
    int32_t seconds;
  };
  // At midnight exactly the answer is a whole day, not 0. Fractions of the remaining time are
  // dropped: at 23:59:58.9 there are 1.1 seconds left, which gives 1, and at 23:59:59.5 the result
  // is already 0.
  const Case cases[] = {
      {At(2024y / 3 / 10, 0h), 86400},
      {At(2024y / 3 / 10, 23h, 59min, 59s, 500ms), 0},
      {At(2024y / 3 / 10, 23h, 59min, 58s, 900ms), 1},
      {At(2024y / 3 / 10, 12h), 43200},
      {At(2024y / 2 / 29, 18h, 30min), 19800},
  };
  for (const Case& c : cases) {
    SetNow(c.now);
    EXPECT_EQ(KitTime::GetSecondsUntilNextDay(), c.seconds);
  }
}

TEST_F(LocalClock, CountdownFormats) {
  constexpr int32_t day = 86400, hour = 3600, minute = 60;
  struct Case {
    const char* what;
    std::string text;
    std::string expected;
  };
  // The clock formats drop the units they do not show, while the hour format lets its hours run
  // past 24. The large count shows this: 10,000,000,000 leaves 2800 seconds after whole hours,
  // which is 46:40. The hour format leaves its hours unpadded and ends in a space, and the
  // explicit int64_t arguments select the 64-bit overload.
  const Case cases[] = {
      {"hh:mm:ss drops the day", KitTime::FormatSecondAsTime_HHMMSS(day + hour + minute + 1), "01:01:01"},
      {"hh:mm:ss of the whole day countdown", KitTime::FormatSecondAsTime_HHMMSS(day - 1), "23:59:59"},
      {"hh:mm:ss of zero", KitTime::FormatSecondAsTime_HHMMSS(0), "00:00:00"},
      {"mm:ss drops the hour", KitTime::FormatSecondAsTime_MMSS(hour + 2 * minute + 5), "02:05"},
      {"mm:ss, 64-bit", KitTime::FormatSecondAsTime_MMSS(int64_t{hour + 2 * minute + 5}), "02:05"},
      {"mm:ss of a large 64-bit count", KitTime::FormatSecondAsTime_MMSS(int64_t{10'000'000'000}), "46:40"},
      {"hhmm of 25 hours", KitTime::FormatSecondAsTime_HHMM(25 * hour), "25H 00M "},
      {"hhmm of 65 minutes", KitTime::FormatSecondAsTime_HHMM(65 * minute), "1H 05M "},
      {"hhmm of a minute less", KitTime::FormatSecondAsTime_HHMM(59), "0H 00M "},
      {"negative counts show as zero", KitTime::FormatSecondAsTime_HHMMSS(-5), "00:00:00"},
      {"negative counts show as zero, mm:ss", KitTime::FormatSecondAsTime_MMSS(int64_t{-5}), "00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, c.expected) << c.what;
  }
}

}  // namespace
