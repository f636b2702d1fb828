/*
 * Turns a named place into a top-left offset in dp for a 300 by 250 rectangle.
 */
#include "services/sdk/CustomMRECPosition.h"

namespace VelquorSDK {

std::optional<engine::Vector2> MrecOffsetDp(CustomMRECPosition position, const engine::Rect& safeArea, float dpi) {
  // For 1080 by 1920 pixels at 480 dpi, k is 3, x is 30 and CenterUp gives y = 70.
  const float k = dpi / 160;
  const float w = safeArea.width / k;
  const float h = safeArea.height / k;
  const float x = (w - 300) * 0.5f;
  switch (position) {
    case CustomMRECPosition::CenterUp: return engine::Vector2{x, (h - 250) * 0.5f - 125};
    case CustomMRECPosition::CenterDown: return engine::Vector2{x, (10 / k + h * 0.5f + (h - 180 / k) - 250) * 0.5f};
    case CustomMRECPosition::BottomDown: return engine::Vector2{x, h - 250 - 188 / k};
    default: return std::nullopt;
  }
}

}  // namespace VelquorSDK
