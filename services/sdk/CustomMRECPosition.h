#pragma once
// The medium rectangle's own places on screen. Center is the mediation
// service's centred position; the others are offsets in dp of its top-left
// corner from the safe area's top-left corner, from the safe area's width W
// and height H in pixels and the density d, with k = d / 160:
//   CenterUp     x = (W/k - 300) / 2   y = (H/k - 250) / 2 - 125
//   CenterDown   x as above            y = (10/k + (H/k) / 2 + (H/k - 180/k) - 250) / 2
//   BottomDown   x as above            y = H/k - 250 - 188/k
#include <optional>

#include "engine/core/Math.h"

namespace VelquorSDK {

enum class CustomMRECPosition { Center = 0, CenterUp = 1, CenterDown = 2, BottomDown = 3 };

// The offset of an offset position; none for Center and any other value.
std::optional<engine::Vector2> MrecOffsetDp(CustomMRECPosition position, const engine::Rect& safeArea, float dpi);

}  // namespace VelquorSDK
