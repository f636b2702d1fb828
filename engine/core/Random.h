#pragma once
// The game's random source, one per run, seedable so tests and replays are
// exact.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  // A uniform int in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A uniform float in [min, max].
  static float Range(float min, float max);
  // A uniform float in [0, 1].
  static float value();
};

}  // namespace engine
