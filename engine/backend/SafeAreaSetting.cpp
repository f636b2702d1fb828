/*
 * Reads a safe area from an environment variable and fits it to the window. Parsing is all or
 * nothing, and an absent or malformed setting yields no value, for which SafeAreaFor returns the
 * whole window.
 */
#include "engine/backend/SafeAreaSetting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

std::optional<float> Number(std::string_view s) {
  // std::from_chars skips no leading blanks itself. It also stops quietly at the first odd
  // character, so the end check below is what refuses "12px".
  s = Trim(s);
  float value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || error != std::errc{} || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Rect> ParseSafeArea(std::string_view text) {
  float values[4];
  for (int i = 0; i < 4; ++i) {
    const std::size_t comma = text.find(',');
    // The first three numbers need a comma after them and the fourth must have none, so both
    // "1,2,3" and "1,2,3,4,5" fail.
    if ((i < 3) == (comma == std::string_view::npos)) return std::nullopt;
    const auto value = Number(text.substr(0, comma));
    if (!value || *value < 0) return std::nullopt;
    values[i] = *value;
    text = i < 3 ? text.substr(comma + 1) : std::string_view{};
  }
  if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
  return Rect{values[0], values[1], values[2], values[3]};
}

std::optional<Rect> SafeAreaFromEnvironment() {
  const char* text = std::getenv(SAFE_AREA_VARIABLE);
  if (!text || !*text) return std::nullopt;
  auto area = ParseSafeArea(text);
  if (!area) {
    Log::Warning(std::string(SAFE_AREA_VARIABLE) + " should be \"x,y,w,h\" in pixels; ignoring \"" + text + "\"");
  }
  return area;
}

Rect SafeAreaFor(const std::optional<Rect>& setting, int width, int height) {
  const float w = static_cast<float>(std::max(width, 0)), h = static_cast<float>(std::max(height, 0));
  if (!setting) return Rect{0, 0, w, h};
  // Both corners are cut to the window: 100,0,2000,500 in 1280 x 720 becomes 100,0,1180,500. An
  // area wholly outside shrinks to zero size, not below.
  const float x0 = std::min(setting->x, w), y0 = std::min(setting->y, h);
  const float x1 = std::min(setting->x + setting->width, w), y1 = std::min(setting->y + setting->height, h);
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
