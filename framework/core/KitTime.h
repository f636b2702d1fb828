#pragma once
// The local clock and its stamps.
//
// A stamp is a signed 64-bit count of seconds on the local wall clock: the
// local date and time minus 1970-01-01 00:00:00, both read as plain calendar
// values without a time zone (so true Unix time plus the local offset from
// UTC). Stamps made here lie within the signed 32-bit range. The save record
// keeps such stamps, and stamps are only ever compared with each other.
//
// Every operation reads the clock through Now(), which a test can replace
// with SetClock.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace KIT {

// A local date and time, as a plain calendar value.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

class KitTime {
 public:
  using Clock = std::function<DateTime()>;
  // Replaces the device clock for the rest of the run; an empty clock goes
  // back to the device's.
  static void SetClock(Clock clock);

  // The device's current local date and time (or the clock set above).
  static DateTime RealNow();
  // The same value; what every other operation reads.
  static DateTime Now();
  static int64_t NowUnixTime();

  // Seconds from 1970-01-01 00:00:00, truncated toward zero and limited to
  // -2,147,483,648 .. 2,147,483,647.
  static int64_t GetUnixTime(DateTime dateTime);
  // 1970-01-01 00:00:00 plus `unixTime` seconds. A stamp beyond the years
  // 1 to 9999 (only a damaged save holds one) is taken as the nearest end.
  static DateTime GetDateTime(int64_t unixTime);

  // The stamp lies on an earlier calendar day than today. A stamp of today,
  // or of a later day (the clock was set back), is no new day.
  static bool IsNewDay(int64_t unixTime);
  // Whole seconds until the next local midnight: 0 to 86,400.
  static int32_t GetSecondsUntilNextDay();

  // Countdown texts. Negative counts show as zero (a finished countdown).
  // "hh:mm:ss", hours 00 to 23 (whole days are dropped).
  static std::string FormatSecondAsTime_HHMMSS(int32_t seconds);
  // "mm:ss", minutes 00 to 59 (hours and days are dropped).
  static std::string FormatSecondAsTime_MMSS(int32_t seconds);
  static std::string FormatSecondAsTime_MMSS(int64_t seconds);
  // "{total hours}H {minutes, two digits}M ", ending in a blank: "25H 00M ".
  static std::string FormatSecondAsTime_HHMM(int32_t seconds);
};

}  // namespace KIT
