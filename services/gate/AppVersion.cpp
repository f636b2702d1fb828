/*
 * Reads a dotted version text into four numbers in one pass from left to right, giving up at the
 * first character that does not fit.
 */
#include "services/gate/AppVersion.h"

#include <cctype>
#include <limits>

namespace InAppUpdate {

std::optional<AppVersion> AppVersion::Parse(const std::string& text) {
  AppVersion version;
  std::size_t count = 0;
  std::size_t i = 0;
  while (true) {
    // Reached once per number, so the fifth one of "1.2.3.4.5" is refused before it could be
    // written past the array.
    if (count == version.parts.size()) return std::nullopt;
    long long value = 0;
    std::size_t digits = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
      value = value * 10 + (text[i] - '0');
      // Checked after each digit, so the wider type cannot overflow however long the text is.
      if (value > std::numeric_limits<int>::max()) return std::nullopt;
    }
    // Catches an empty text, a doubled dot and a trailing one: "1.2." comes back here with nothing
    // left to read.
    if (digits == 0) return std::nullopt;
    version.parts[count++] = value;
    if (i == text.size()) break;
    if (text[i] != '.') return std::nullopt;
    ++i;
  }
  if (count < 2) return std::nullopt;
  return version;
}

}  // namespace InAppUpdate
