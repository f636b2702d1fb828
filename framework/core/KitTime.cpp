/*
 * Supplies local time from the device or a replacement clock, and derives stamps, day changes and
 * countdown texts. Both sources meet in RealNow, and stamps and day checks read it through Now, so
 * a replaced clock shifts them together. Local time is held as a plain calendar value, which lets
 * day boundaries come from simple flooring without a time zone.
 */
#include "framework/core/KitTime.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <utility>

#include "engine/core/Runtime.h"

namespace KIT {
namespace {

using std::chrono::microseconds;
using std::chrono::seconds;

struct ClockState {
  KitTime::Clock clock;
};

ClockState& State() { return engine::Runtime::Current().Global<ClockState>(); }

DateTime DeviceNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t whole = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  const auto sinceEpoch = std::chrono::floor<microseconds>(now.time_since_epoch());
  // Adding the offset from UTC gives wall time: two hours east, 7200 seconds turn 10:00 into
  // 12:00. The count comes from now, as whole has lost the fraction of a second.
  return DateTime(sinceEpoch + seconds(local.tm_gmtoff));
}

// The calendar's range: 0001-01-01 00:00:00 to 9999-12-31 23:59:59.
constexpr int64_t kFirstSecond = -62135596800;
constexpr int64_t kLastSecond = 253402300799;

// Whole hours, then minutes and seconds of a span; negative spans count as 0.
struct Span {
  long long hours, minutes, seconds;
  // For 3725: 3725 / 3600 is 1 hour, 3725 / 60 is 62 and leaves 2 minutes, and 3725 % 60 is 5
  // seconds.
  explicit Span(int64_t total) {
    total = std::max<int64_t>(total, 0);
    hours = total / 3600;
    minutes = total / 60 % 60;
    seconds = total % 60;
  }
};

}  // namespace

void KitTime::SetClock(Clock clock) { State().clock = std::move(clock); }

DateTime KitTime::RealNow() {
  const Clock& clock = State().clock;
  return clock ? clock() : DeviceNow();
}

DateTime KitTime::Now() { return RealNow(); }

int64_t KitTime::NowUnixTime() { return GetUnixTime(Now()); }

int64_t KitTime::GetUnixTime(DateTime dateTime) {
  const int64_t total = std::chrono::duration_cast<seconds>(dateTime.time_since_epoch()).count();
  return std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

DateTime KitTime::GetDateTime(int64_t unixTime) {
  // Limited before the conversion to microseconds, whose multiplication by 1,000,000 could
  // overflow on a huge stamp.
  return DateTime(seconds(std::clamp(unixTime, kFirstSecond, kLastSecond)));
}

bool KitTime::IsNewDay(int64_t unixTime) {
  const DateTime stamp = GetDateTime(unixTime);
  const DateTime now = Now();
  // Compares calendar days, not elapsed time: 23:59 against 00:01 two minutes later counts as a
  // new day, 00:01 against 23:59 of the same day does not.
  if (std::chrono::floor<std::chrono::days>(stamp) == std::chrono::floor<std::chrono::days>(now)) return false;
  return stamp < now;
}

int32_t KitTime::GetSecondsUntilNextDay() {
  const DateTime now = Now();
  const DateTime midnight = std::chrono::floor<std::chrono::days>(now) + std::chrono::days(1);
  // Exactly at midnight this gives 86,400; the fraction is cut, so within the last second of a day
  // it gives 0.
  return static_cast<int32_t>(std::chrono::duration_cast<seconds>(midnight - now).count());
}

std::string KitTime::FormatSecondAsTime_HHMMSS(int32_t total) {
  const Span span(total);
  char text[16];
  // 90,000 seconds are 25 hours and show as 01:00:00.
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", span.hours % 24, span.minutes, span.seconds);
  return text;
}

// The widening selects the int64_t overload; passing total unchanged would make this function call
// itself without end.
std::string KitTime::FormatSecondAsTime_MMSS(int32_t total) { return FormatSecondAsTime_MMSS(int64_t{total}); }

std::string KitTime::FormatSecondAsTime_MMSS(int64_t total) {
  const Span span(total);
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld", span.minutes, span.seconds);
  return text;
}

std::string KitTime::FormatSecondAsTime_HHMM(int32_t total) {
  const Span span(total);
  char text[32];
  // Hours are not wrapped here; the largest int32_t gives "596523H 14M ", which fits the buffer.
  std::snprintf(text, sizeof text, "%lldH %02lldM ", span.hours, span.minutes);
  return text;
}

}  // namespace KIT
