/*
 * Reduces the width and height stretch of a screen to one canvas scale.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
  if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
  const float logWidth = std::log2(screenWidth / referenceResolution_.x);
  const float logHeight = std::log2(screenHeight / referenceResolution_.y);
  // With width stretched 2 times and height 0.5 times, the logs are 1 and -1; a match of 0.5 gives
  // 2^0 = 1.
  return std::exp2(logWidth + (logHeight - logWidth) * match_);
}

}  // namespace engine
