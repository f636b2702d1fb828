#pragma once
// The safe area that a desktop window or an offscreen frame reports, so that
// a phone's notch or rounded corners can be tried without the phone:
// MF_SAFE_AREA="x,y,w,h" in screen pixels, measured like engine::Screen's
// points from the bottom-left corner. On a 1080 x 2340 window,
// "0,90,1080,2160" keeps 90 pixels free at the top and at the bottom.
// Unset, the whole screen is safe.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

inline constexpr const char* SAFE_AREA_VARIABLE = "MF_SAFE_AREA";

// Four finite numbers separated by commas (spaces allowed), none negative,
// width and height above 0; anything else gives nothing.
std::optional<Rect> ParseSafeArea(std::string_view text);
// MF_SAFE_AREA, when set; malformed text is logged and ignored.
std::optional<Rect> SafeAreaFromEnvironment();
// The safe area of a width x height screen: the setting clipped to the
// screen, or the whole screen without one.
Rect SafeAreaFor(const std::optional<Rect>& setting, int width, int height);

}  // namespace engine
