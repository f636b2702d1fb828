#pragma once
// The wait before an advert load is tried again: 2 to the power of the
// failed attempts so far, at most 2 to the power `maxExponent` seconds.
#include <algorithm>
#include <cmath>

namespace VelquorSDK {

inline float BackOffSeconds(int attempts, int maxExponent) {
  return std::pow(2.0f, static_cast<float>(std::min(maxExponent, attempts)));
}

}  // namespace VelquorSDK
