/*
 * Turns remote-configuration values into 32-bit integers: text is either accepted whole or
 * refused, while a floating-point number always gives a result.
 */
#include "services/sdk/RemoteNumber.h"

#include <cmath>
#include <limits>

namespace VelquorSDK {
namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

std::optional<int32_t> ParseDecimalInt(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  // At most one sign is taken, so "+-5" fails at the digit test, and a lone "-" fails as empty.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after every digit, so the 64-bit value cannot overflow on long input. The extra 1
    // lets "-2147483648" through; the same digits without the minus are refused after the loop.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(value);
}

int32_t TruncateToInt32(double value, bool& clamped) {
  clamped = true;
  // Tested first because comparisons with NaN are false, and it would reach the cast.
  if (std::isnan(value)) return 0;
  // Cutting the fraction first means 2147483647.9 becomes 2147483647 and does not count as
  // clamped; -3.7 becomes -3.
  const double whole = std::trunc(value);
  if (whole > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (whole < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  clamped = false;
  return static_cast<int32_t>(whole);
}

}  // namespace VelquorSDK
