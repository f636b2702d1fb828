/*
 * Turns a screen's short side into dots per inch: 1080 x 1920 counts as a phone and gives 1080 /
 * 411 * 160, about 420.
 */
#include "engine/backend/ScreenDensity.h"

#include <algorithm>

namespace engine {

float ScreenDensity(int width, int height) {
  const int shortSide = std::min(width, height), longSide = std::max(width, height);
  if (shortSide <= 0) return 0;
  const bool phone = static_cast<float>(longSide) >= 1.5f * static_cast<float>(shortSide);
  return static_cast<float>(shortSide) / (phone ? PHONE_WIDTH_DP : TABLET_WIDTH_DP) * 160;
}

}  // namespace engine
