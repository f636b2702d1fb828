/*
 * Turns amounts, times and levels into what the screens display, guards label and tween calls, and
 * holds the shuffle generator. The generator lives in the current runtime's global state, so its
 * sequence runs on across shuffles.
 */
#include "screens/views/Extentions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Handle.h"
#include "engine/ui/Text.h"

namespace {

struct ExtentionsState {
  std::mt19937 rng;
};

// Format "0": the nearest whole number, halves away from zero.
std::string WholeNumber(double value) {
  const double rounded = std::round(value);
  char text[32];
  // A value such as -0.4 rounds to negative zero, which would print as "-0"; the test replaces it
  // with plain 0.
  std::snprintf(text, sizeof text, "%.0f", rounded == 0 ? 0.0 : rounded);
  return text;
}

// Format "D2": at least two digits, the sign in front.
std::string TwoDigits(long long value) {
  char text[32];
  // The sign is written apart because %02 counts it in the width: -5 would give "-5" instead of
  // "-05".
  std::snprintf(text, sizeof text, "%s%02lld", value < 0 ? "-" : "", std::llabs(value));
  return text;
}

}  // namespace

std::mt19937& Extentions::rng() { return engine::Runtime::Current().Global<ExtentionsState>().rng; }

std::string Extentions::CoinFormat(double value) {
  if (!std::isfinite(value)) {
    engine::Log::Warning("CoinFormat: " + std::to_string(value) + " is no amount; shown as 0");
    return "0";
  }
  // Negative amounts of every size leave here without a suffix, so log10 below only sees values
  // from 1000 up.
  if (value < 1000) return WholeNumber(value);
  // For 1500, log10 is about 3.18, a third of it truncates to 1, and 1.5 rounds to 2 before the
  // "K".
  const int e = static_cast<int>(std::log10(value) / 3);
  if (e < static_cast<int>(SUFFIXES.size())) return WholeNumber(value / std::pow(1000.0, e)) + SUFFIXES[e];
  // log10 may round up just below a power of ten; the digit must stay 1 to 9.
  int k = static_cast<int>(std::floor(std::log10(value)));
  double digit = std::floor(value / std::pow(10.0, k));
  if (digit < 1) digit = std::floor(value / std::pow(10.0, --k));
  if (digit >= 10) digit = std::floor(value / std::pow(10.0, ++k));
  char text[48];
  std::snprintf(text, sizeof text, "%.0f.e+%d", digit, k);
  return text;
}

std::string Extentions::GemFormat(int value) { return std::to_string(value); }

std::string Extentions::GetHoursBySeconds(int secs) {
  const long long s = secs;
  return TwoDigits(s / 3600) + ":" + TwoDigits((s % 3600) / 60) + ":" + TwoDigits(s % 60);
}

std::pair<int, int> Extentions::ExtentionsGetRangeByLevel(int level) {
  // Subtracting 1 first keeps level 10 in the first band: 9 / 10 is 0, giving (1, 11), while level
  // 11 gives (11, 21).
  const int b = ((level - 1) / 10) * 10;
  return {b + 1, b + 11};
}

bool Extentions::CheckSetString(engine::Text* label, const std::string& content) {
  if (!label || content.empty()) return false;
  label->SetText(content);
  return true;
}

void Extentions::CheckKillTween(const engine::glide::Handle& tween, bool OnComplate) {
  if (tween.IsActive()) tween.Kill(OnComplate);
}
